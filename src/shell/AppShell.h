#pragma once
// Ties the process together: the settings store, the desktop host, the application delegate and
// the window's life cycle.

#include "app/AppContext.h"
#include "app/ui/PocketkitAppDelegate.h"
#include "platform/qt/QtHost.h"

#include <QObject>
#include <memory>

namespace pk {

class AppShell : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* host READ hostObject CONSTANT)
    Q_PROPERTY(QObject* main READ mainObject CONSTANT)

public:
    explicit AppShell(AppPaths paths, QObject* parent = nullptr);
    ~AppShell() override;

    void launch();
    QObject* hostObject() const { return host_.get(); }
    QObject* mainObject() const { return delegate_->mainViewController(); }
    PocketkitAppDelegate& delegate() { return *delegate_; }

    // The window's stack is back at the springboard.
    Q_INVOKABLE void mainScreenAppeared();

private:
    void applicationStateChanged(Qt::ApplicationState state);

    std::unique_ptr<QtHost> host_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<PocketkitAppDelegate> delegate_;
    Qt::ApplicationState lastState_ = Qt::ApplicationInactive;
    bool appeared_ = false;
};

}  // namespace pk
