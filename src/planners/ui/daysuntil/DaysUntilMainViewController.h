#pragma once
// The Days Until main screen: "Apps", "Add", the settings button and the three view buttons
// (list, photo list, photo pages) over the chosen view. Every appearance (and the application
// becoming active while it shows) checks the passcode, rebuilds the events and restarts the
// one-second countdown timer.

#include "DaysUntilDocument.h"
#include "app/PasscodeGuard.h"
#include "foundation/Lifetime.h"
#include "foundation/ToolIds.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pk {

// The area's guard, which also rebuilds the screen when the application becomes active.
class DaysUntilGuard : public PasscodeGuard {
public:
    using PasscodeGuard::PasscodeGuard;
    std::function<void()> becameActive;
    void applicationDidBecomeActive() override {
        PasscodeGuard::applicationDidBecomeActive();
        if (becameActive) becameActive();
    }
};

class DaysUntilMainViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString addTitle READ addTitle CONSTANT)
    // 0 list, 1 photo list, 2 photo pages.
    Q_PROPERTY(int viewIndex READ viewIndex NOTIFY viewIndexChanged)
    Q_PROPERTY(bool timerRunning READ timerRunning NOTIFY timerRunningChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY contentChanged)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)

public:
    static constexpr int kToolId = ToolIds::DaysUntil;

    explicit DaysUntilMainViewController(QObject* parent = nullptr);
    explicit DaysUntilMainViewController(AppContext& context, QObject* parent = nullptr);
    ~DaysUntilMainViewController() override;

    QString title() const;
    QString addTitle() const;
    QString emptyText() const;
    int viewIndex() const { return viewIndex_; }
    bool timerRunning() const { return timer_ != 0; }
    bool empty() const;

    // Each time the screen shows (the first time included).
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void viewDidDisappear();
    Q_INVOKABLE void selectView(int index);
    Q_INVOKABLE void addEvent();
    Q_INVOKABLE void openSettings();
    // Hands every event to the mail composer as one iCalendar file (without the photos); only
    // while the passcode, when it guards the area, has been given. Without mail, "NoEmail".
    Q_INVOKABLE void exportButton();
    // "Apps": the area is left.
    Q_INVOKABLE void leaveArea();

    DaysUntilDocument& document() { return *doc_; }
    DaysUntilGuard& guard() { return guard_; }

signals:
    void viewIndexChanged();
    void timerRunningChanged();
    void contentChanged();

private:
    void stopTimer();
    void rebuild();

    AppContext& ctx_;
    std::shared_ptr<DaysUntilDocument> doc_;
    DaysUntilGuard guard_;
    TimerId timer_ = 0;
    int viewIndex_ = 0;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
