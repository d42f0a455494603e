// pocketkit: the application window.
//
//   pocketkit                      the application
//   pocketkit --screenshots DIR    off screen: saves a picture of every screen of the tour in DIR
//   pocketkit --size WxH           opens the window W x H points large (with --screenshots: the
//                                  tour at that size)
//   pocketkit --screenshots DIR --stops PREFIX
//                                  only the tour's stops whose names start with PREFIX ("tool-")
//   pocketkit --text-tour          off screen: the same tour without pictures and with shorter
//                                  pauses (with POCKETKIT_MISSING_STRINGS: a language's texts)
//   pocketkit --text-tour --check-accessibility
//                                  the tour also walks every stop's accessibility tree and prints
//                                  the controls a screen reader could not name ("Accessibility ...")
//   pocketkit --first-frame        exits as soon as the springboard's first frame is drawn, printing
//                                  the window's size ("first-frame WxH")
//   pocketkit --open-tool ID       once the springboard is up, taps the tool ID as a finger would
//                                  and prints the milliseconds from the tap to the tool screen's
//                                  first frame, wall and processor time ("open-tool ID SCREEN MS
//                                  CPU-MS"), then exits
//   pocketkit --tool NAME          opens the tool NAME (currency, alarm, daysuntil, wallet, ...)
//                                  once the springboard is up
//   pocketkit --list-tools         prints the tools whose screens this build has ("ID\tSCREEN")
//   pocketkit --ring-alarm N [--snoozed] [--due SECONDS]
//                                  rings alarm N once the main screen is up (the user's service
//                                  manager starts this for alarms due while Pocketkit is closed);
//                                  --due is its time (seconds since 1970 UTC), so that a ring that
//                                  comes long after it is shown as missed
//   pocketkit --background         starts without a window (the session's autostart entry):
//                                  re-arms the alarms and keeps running to ring them, showing
//                                  the window when one rings
//   pocketkit --days-until-alert N --due SECONDS [--badge COUNT] [--text ALERT]
//                                  shows a Days Until notification and sets the badge, then
//                                  exits (the user's service manager starts this while Pocketkit
//                                  is closed; a running Pocketkit shows its own)
// One Pocketkit runs per application home: a second start on the same home hands the running one
// its request (bring the window to the front, open the tool asked for) and exits.
#include "AccessibilityCheck.h"
#include "AppFontSet.h"
#include "AppShell.h"
#include "HangulFont.h"
#include "InstanceChannel.h"
#include "ScreenshotTour.h"
#include "ToolModules.h"
#include "app/ToolRegistry.h"
#include "app/ui/MainViewController.h"
#include "foundation/ScreenCatalog.h"
#include "platform/DesktopEntry.h"
#include "platform/qt/QtHost.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

// The shell's own QML modules; the tools' modules come with registerToolModules().
Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_AppPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_NumPadPlugin)

namespace {

struct Options {
    QString screenshotDir;
    QSizeF windowPoints;  // --size WxH: the window's size in points
    QString tourStops;    // --stops PREFIX: the tour's stops whose names start with it
    bool textTour = false;
    bool checkAccessibility = false;  // --check-accessibility: the tour walks every stop's tree
    bool firstFrame = false;
    bool listTools = false;
    int openTool = -1;
    QString toolName;
    int ringAlarm = -1;
    bool snoozed = false;
    bool background = false;
    int daysUntilAlert = -1;
    int badge = -1;
    QString text;
    double due = 0;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--screenshots") && i + 1 < argc)
            o.screenshotDir = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
            double w = 0, h = 0;
            if (std::sscanf(argv[++i], "%lfx%lf", &w, &h) == 2 && w >= 320 && h >= 480 && w <= 4000 &&
                h <= 4000)
                o.windowPoints = QSizeF(w, h);
            else
                std::fprintf(stderr, "--size takes WIDTHxHEIGHT in points, at least 320x480\n");
        } else if (!std::strcmp(argv[i], "--stops") && i + 1 < argc)
            o.tourStops = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--text-tour"))
            o.textTour = true;
        else if (!std::strcmp(argv[i], "--check-accessibility"))
            o.checkAccessibility = true;
        else if (!std::strcmp(argv[i], "--first-frame"))
            o.firstFrame = true;
        else if (!std::strcmp(argv[i], "--tool") && i + 1 < argc)
            o.toolName = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--list-tools"))
            o.listTools = true;
        else if (!std::strcmp(argv[i], "--open-tool") && i + 1 < argc)
            o.openTool = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--ring-alarm") && i + 1 < argc)
            o.ringAlarm = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--days-until-alert") && i + 1 < argc)
            o.daysUntilAlert = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--badge") && i + 1 < argc)
            o.badge = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--text") && i + 1 < argc)
            o.text = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--background"))
            o.background = true;
        else if (!std::strcmp(argv[i], "--snoozed"))
            o.snoozed = true;
        else if (!std::strcmp(argv[i], "--due") && i + 1 < argc)
            o.due = std::strtod(argv[++i], nullptr);
    }
    return o;
}

// The processor time of all the process's threads, in milliseconds: unlike the wall time, it hardly
// moves when other programs keep the machine busy.
double processCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
double tapCpuMs = 0;

// Taps the tool once the springboard is on screen and the start's work behind its first frame is
// done (a finger is never quicker), and reports the time from the tap to the tool's first frame.
void measureToolOpen(pk::AppShell& shell, QQuickWindow& window, int toolId) {
    auto* timer = new QElapsedTimer;
    const auto tap = [&shell, &window, toolId, timer] {
        // The QML shell creates the tool's page when the host asks for the push; the next frame
        // drawn after that is the tool's first.
        QObject::connect(&shell.host(), &pk::QtHost::pushRequested, &window,
                         [&window, toolId, timer](const QString& screen) {
                             // Timed as the frame is swapped, not behind what is queued after it.
                             QObject::connect(
                                 &window, &QQuickWindow::frameSwapped, &window,
                                 [toolId, timer, screen] {
                                     // Under callgrind (--instr-atstart=no) only the span from
                                     // the tap to this frame is counted; elsewhere a no-op.
                                     CALLGRIND_STOP_INSTRUMENTATION;
                                     const double ms = timer->nsecsElapsed() / 1e6,
                                                  cpuMs = processCpuMs() - tapCpuMs;
                                     QMetaObject::invokeMethod(
                                         qApp,
                                         [toolId, screen, ms, cpuMs] {
                                             std::printf("open-tool %d %s %.2f %.2f\n", toolId,
                                                         qPrintable(screen), ms, cpuMs);
                                             std::fflush(stdout);
                                             QCoreApplication::exit(0);
                                         },
                                         Qt::QueuedConnection);
                                 },
                                 Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
                             window.update();
                         });
        QTimer::singleShot(0, &window, [&shell, toolId, timer] {
            CALLGRIND_START_INSTRUMENTATION;
            timer->start();
            tapCpuMs = processCpuMs();
            const int position = shell.main().indexForToolID(toolId);
            if (position >= 0)
                shell.main().touchUpInside(shell.main().buttonIdAt(position));
            else
                shell.main().switchToolWithToolID(toolId);
            if (shell.main().activeScreen().empty()) {
                std::fprintf(stderr, "tool %d has no screen in this build\n", toolId);
                QCoreApplication::exit(3);
            }
        });
    };
    QObject::connect(&shell, &pk::AppShell::settled, &window, tap,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// Opens a tool the way a tap on its springboard icon does (its passcode guard included), once the
// start has settled; a tool already in front is first closed back to the springboard.
void openToolWhenSettled(pk::AppShell& shell, int toolId) {
    const auto open = [&shell, toolId] {
        if (!shell.host().topScreen().empty()) shell.host().popToRootScreen(false);
        const int position = shell.main().indexForToolID(toolId);
        if (position >= 0)
            shell.main().touchUpInside(shell.main().buttonIdAt(position));
        else
            shell.main().switchToolWithToolID(toolId);
        const std::string screen = shell.main().activeScreen();
        if (screen.empty())
            std::fprintf(stderr, "tool %d has no screen in this build\n", toolId);
        else
            std::fprintf(stderr, "Opened %s\n", screen.c_str());
    };
    if (shell.isSettled())
        QTimer::singleShot(0, &shell, open);
    else
        QObject::connect(&shell, &pk::AppShell::settled, &shell, open,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void raise(QQuickWindow& window) {
    if (window.windowStates() & Qt::WindowMinimized)
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    if (options.listTools) {
        pk::registerToolModules();
        for (const auto& kind : pk::ToolRegistry::kinds())
            if (kind.toolId != pk::ToolIds::WebApp && pk::ScreenCatalog::contains(kind.screenName))
                std::printf("%d\t%s\n", kind.toolId, kind.screenName);
        return 0;
    }
    const bool tour = !options.screenshotDir.isEmpty() || options.textTour;
    if (tour && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QUICK_BACKEND", "software");
    pk::AppFontSet::install();
    QGuiApplication app(argc, argv);
    // Qt's raster painting splits each fill taller than about a hundred lines over the global
    // thread pool, one thread per core: for a phone-sized window that wakes a dozen threads at
    // every frame (a ticking clock face) to save microseconds. One pool thread keeps the pixels
    // the same and the wake-ups few.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    if (options.checkAccessibility) pk::AccessibilityCheck::activate();
    QGuiApplication::setApplicationName("Pocketkit");
    // The installed desktop entry's name: Wayland's app id, and the entry the launcher badge names.
    // Under X11 the window's class is the application name, "Pocketkit" (the entry's
    // StartupWMClass).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(pk::kDesktopId));
    pk::HangulFont::install();

    int toolId = options.openTool >= 0 ? options.openTool : -1;
    if (!options.toolName.isEmpty()) {
        toolId = pk::InstanceChannel::toolIdForName(options.toolName);
        if (toolId < 0) {
            std::fprintf(stderr, "No tool named %s\n", qPrintable(options.toolName));
            return 2;
        }
    }

    const pk::AppPaths paths = pk::AppPaths::fromEnvironment();
    paths.ensureFolders();
    // The lock lives as long as the process; the kernel drops it when the process ends.
    const int lock = ::open((paths.home() + "/.pocketkit.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // A ring or a reminder started by the service manager, or a second hidden start, needs
        // nothing of the running window, which rings and reminds itself.
        QByteArray request = "raise";
        if (toolId >= 0) request = "open-tool " + QByteArray::number(toolId);
        const bool handed = options.ringAlarm >= 0 || options.daysUntilAlert >= 0 || options.background ||
                            pk::InstanceChannel::send(QString::fromStdString(paths.home()), request);
        std::fprintf(stderr, "Pocketkit is already running for %s%s\n", paths.home().c_str(),
                     handed ? "" : " (it did not answer)");
        return 0;
    }
    if (options.daysUntilAlert >= 0) {
        // No window: the notification server and the launcher show the alert and the badge.
        pk::QtHost host{pk::QtHostOptions{}};
        pk::LocalNotification n;
        n.fireDate = options.due;
        n.alertBody = options.text.toStdString();
        if (options.badge >= 0) n.badgeNumber = options.badge;
        host.presentLocalNotificationNow(n);
        // The launcher's badge signal is queued on the bus: it goes out before the process ends.
        QTimer::singleShot(250, &app, &QCoreApplication::quit);
        return app.exec();
    }
    if (!tour) pk::AppShell::setAlarmProgram(QCoreApplication::applicationFilePath().toStdString());
    pk::AppShell shell(paths);
    if (options.ringAlarm >= 0) shell.ringAlarmWhenUp(options.ringAlarm, options.snoozed, options.due);
    if (!options.screenshotDir.isEmpty()) shell.setWindowScale(2);
    if (options.windowPoints.isValid()) shell.setStartPoints(options.windowPoints);
    if (options.background && !tour) {
        shell.startHidden();
        // Closing the window an alarm showed leaves the process running for the next alarm.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    pk::registerToolModules();
    shell.launch();

    QQmlEngine engine;
    QObject::connect(&engine, &QQmlEngine::quit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&engine, &QQmlEngine::exit, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    const std::unique_ptr<QQuickWindow> owned = shell.load(engine);  // goes before the engine
    QQuickWindow* window = owned.get();
    if (!window) return 1;

    if (options.firstFrame) {
        // The window's size goes to standard output, so a benchmark can compare it with a window
        // of the same size.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [window] {
                std::printf("first-frame %dx%d\n", window->width(), window->height());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }
    if (options.openTool >= 0)
        measureToolOpen(shell, *window, options.openTool);
    else if (toolId >= 0)
        openToolWhenSettled(shell, toolId);
    pk::InstanceChannel channel(QString::fromStdString(paths.home()));
    QObject::connect(&channel, &pk::InstanceChannel::raiseRequested, window, [window] { raise(*window); });
    QObject::connect(&channel, &pk::InstanceChannel::openToolRequested, &shell,
                     [&shell](int id) { openToolWhenSettled(shell, id); });
    channel.listen();
    if (tour) {
        auto* screenshots = new pk::ScreenshotTour(shell, *window, options.screenshotDir, &app);
        screenshots->setTextsOnly(options.screenshotDir.isEmpty());
        screenshots->setCheckAccessibility(options.checkAccessibility);
        screenshots->onlyStopsStartingWith(options.tourStops);
        screenshots->start();
    }
    return app.exec();
}
