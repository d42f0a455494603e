#pragma once
// Ties the process together: the settings store, the desktop host, the application delegate and
// the window's life cycle, and loads the window's QML into an engine.

#include "app/ui/PocketkitAppDelegate.h"
#include "foundation/AppContext.h"
#include "platform/qt/QtHost.h"

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace pk {

class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the shell.")
    Q_PROPERTY(pk::QtHost* host READ hostObject CONSTANT)
    Q_PROPERTY(pk::MainViewController* main READ mainObject CONSTANT)
    // Points to window pixels: as set, or else fitted to the desktop when the window is loaded.
    Q_PROPERTY(double windowScale READ windowScale CONSTANT)
    // The window's size in points when it opens: as set, or the size the user left it at, or
    // the phone's 320 x 480.
    Q_PROPERTY(double startWidth READ startWidth CONSTANT)
    Q_PROPERTY(double startHeight READ startHeight CONSTANT)
    // Views the tools lay over every screen (the alarm's ring panels).
    Q_PROPERTY(QStringList overlayViews READ overlayViews CONSTANT)

public:
    explicit AppShell(AppPaths paths, QObject* parent = nullptr);
    // The program that rings alarms while the window is closed (this one); set before the
    // shell is made. Empty (tests, the screenshot tour): alarms ring only while it runs.
    static void setAlarmProgram(std::string path);
    // Rings an alarm (as a due notification) once the main screen is up.
    // `due`: the alarm's time (seconds since 1970 UTC), 0 when not known.
    void ringAlarmWhenUp(int alarmIndex, bool snoozed, double due = 0);
    // Starts without showing the window (started at login): once the main screen is made, the
    // alarms are re-armed and handed over as on going to the background; the window shows when
    // an alarm rings.
    void startHidden() { hidden_ = true; }
    ~AppShell() override;

    void launch();
    // Installs the theme pictures and the application's screens into the engine and makes the
    // window, which the caller deletes before the engine; nullptr when it could not be made.
    std::unique_ptr<QQuickWindow> load(QQmlEngine& engine);

    QtHost* hostObject() const { return host_.get(); }
    MainViewController* mainObject() const { return delegate_->mainViewController(); }
    PocketkitAppDelegate& delegate() { return *delegate_; }
    MainViewController& main() { return *delegate_->mainViewController(); }
    QtHost& host() { return *host_; }
    AppContext& context() { return *context_; }
    double windowScale() const { return windowScale_; }
    QStringList overlayViews() const;
    // 0 (the default): fit the 320 x 480 point window to the desktop.
    void setWindowScale(double scale) { windowScale_ = scale; }
    double startWidth() const { return startPoints_.width(); }
    double startHeight() const { return startPoints_.height(); }
    // Opens the window at this size in points (the tour's other sizes); a size set so is not
    // remembered.
    void setStartPoints(QSizeF points) {
        startPoints_ = points;
        rememberSize_ = false;
    }
    // The user resized the window: the next start opens it at this size (in points).
    Q_INVOKABLE void windowResized(double widthPoints, double heightPoints);

    // The window's stack is back at the springboard.
    Q_INVOKABLE void mainScreenAppeared();
    // The window was minimised (the application goes to the background) or shown again.
    Q_INVOKABLE void windowMinimizedChanged(bool minimized);
    // The window closes: the background steps run first.
    Q_INVOKABLE void windowClosing();

    // The work the start leaves for after the first frame is done (the other pages' icons, the
    // navigation stack's module): the application waits for nothing but the user.
    bool isSettled() const { return settled_; }

signals:
    void settled();

private:
    static double desktopFit();
    // The start's work behind the first frame: the other pages' icons, the navigation stack's
    // module, the image-format plugins and the click sound's libraries; `settled` when done.
    void settle(QQmlEngine& engine);
    void applicationStateChanged(Qt::ApplicationState state);

    std::unique_ptr<QtHost> host_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<PocketkitAppDelegate> delegate_;
    Qt::ApplicationState lastState_ = Qt::ApplicationInactive;
    bool appeared_ = false;
    bool hidden_ = false;
    int pendingAlarm_ = -1;
    bool pendingSnoozed_ = false;
    double pendingDue_ = 0;
    double windowScale_ = 0;
    QSizeF startPoints_{320, 480};
    bool rememberSize_ = true;  // only a window fitted to the desktop keeps its size
    bool settled_ = false;
    int settling_ = 0;  // steps of settle() still running
};

}  // namespace pk
