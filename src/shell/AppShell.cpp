#include "AppShell.h"

#include "PrivateImageProvider.h"
#include "PrivatePictures.h"
#include "ResourceImageProvider.h"
#include "Theme.h"
#include "ThemeImageProvider.h"
#include "app/ui/AppScreens.h"
#include "foundation/DesktopHostOptions.h"
#include "foundation/MissingStrings.h"
#include "foundation/OverlayViews.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pk {

namespace {

// The window's size in points as the user left it ("360x720").
constexpr const char* kWindowSizeKey = "kPocketkitWindowSize";
std::string g_alarmProgram;
}  // namespace

void AppShell::setAlarmProgram(std::string path) { g_alarmProgram = std::move(path); }

AppShell::AppShell(AppPaths paths, QObject* parent) : QObject(parent) {
    BuildSettings build = BuildSettings::fromEnvironment();
    paths.ensureFolders();
    QtHostOptions options = desktopHostOptions(paths);
    options.alarmProgramPath = g_alarmProgram;
    host_ = std::make_unique<QtHost>(std::move(options));
    settings_ = std::make_unique<SettingsStore>(paths.preferencesPath(build.applicationId));
    context_ = std::make_unique<AppContext>(AppContext{*host_, *settings_, paths, build, {}});
    AppContext::setCurrent(context_.get());
    delegate_ = std::make_unique<PocketkitAppDelegate>(*context_);
    // The missing-translation report names the screen a text was looked up on.
    MissingStrings::setScreenSource([host = host_.get()] { return host->visibleScreen(); });
}

AppShell::~AppShell() {
    MissingStrings::setScreenSource({});
    delegate_.reset();
    AppContext::setCurrent(nullptr);
}

void AppShell::launch() {
    delegate_->didFinishLaunchingWithOptions();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppShell::applicationStateChanged);
}

std::unique_ptr<QQuickWindow> AppShell::load(QQmlEngine& engine) {
    registerAppScreens();
    // Static QML modules live in the resources; Qt 6.4 does not search there by default. Every
    // import is looked for along the whole path list, and each look into the resources searches
    // all of the application's resource trees: the two default places that never hold a module
    // here (the program's folder and Qt's own resource folder) are left out.
    QStringList importPaths = engine.importPathList();
    importPaths.removeAll(QStringLiteral("qrc:/qt-project.org/imports"));
    importPaths.removeAll(QCoreApplication::applicationDirPath());
    importPaths.prepend(QStringLiteral("qrc:/"));
    engine.setImportPathList(importPaths);
    // Drawn theme pictures are kept beside the data folder, not in it: they are never backed up.
    engine.addImageProvider(QStringLiteral("theme"), new ThemeImageProvider(QString::fromStdString(
                                                         context_->paths.home() + "/Caches")));
    engine.addImageProvider(QStringLiteral("resource"),
                            new ResourceImageProvider(QString::fromStdString(context_->paths.home() +
                                                                             "/Caches/resource-pictures")));
    engine.addImageProvider(QString::fromLatin1(PrivatePictures::kProviderName), new PrivateImageProvider);
    Theme::setPicturesAvailable(true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    double largest = windowScale_;
    if (windowScale_ <= 0) {
        windowScale_ = desktopFit();
        // The size the user left the window at, within the desktop.
        const QRect desktop = screen ? screen->availableVirtualGeometry() : QRect();
        const std::string remembered = context_->settings.stringForKey(kWindowSizeKey).value_or("");
        double w = 0, h = 0;
        if (std::sscanf(remembered.c_str(), "%lfx%lf", &w, &h) == 2 && w >= 320 && h >= 480 &&
            std::isfinite(w) && std::isfinite(h)) {
            if (desktop.isValid()) {
                w = std::min(w, desktop.width() / windowScale_);
                h = std::min(h, desktop.height() / windowScale_);
            }
            startPoints_ = QSizeF(std::max(320.0, w), std::max(480.0, h));
        }
        // The window may grow to the whole desktop: pictures are drawn for the largest scale it
        // can take, so that they stay sharp however it is resized.
        if (desktop.isValid())
            largest = std::max(windowScale_, std::min(desktop.width() / 320.0, desktop.height() / 480.0));
        else
            largest = windowScale_;
    } else {
        rememberSize_ = false;
    }
    Theme::setPictureScale(std::clamp(largest * (screen ? screen->devicePixelRatio() : 1.0), 1.0, 4.0));
    // The first frame makes only the icons of the page it shows; the other pages' icons are made
    // once it is on screen.
    main().buttonModel()->showOnlyPage(main().currentPage());
    // A plain engine and component: QQmlApplicationEngine would add a file selector that looks
    // for "+selector" folders beside every file loaded, each look a search through all the
    // application's resources (it has no such folders).
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Pocketkit/Shell/Main.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        hidden_ ? QVariantMap{{"shell", QVariant::fromValue<QObject*>(this)}, {"visible", false}}
                : QVariantMap{{"shell", QVariant::fromValue<QObject*>(this)}}));
    if (!root) {
        for (const QQmlError& error : component.errors()) qWarning().noquote() << error.toString();
        return nullptr;
    }
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) return nullptr;
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, &engine] {
            // Behind whatever else the first frame set going.
            QTimer::singleShot(0, this, [this, &engine] { settle(engine); });
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    root.release();
    return std::unique_ptr<QQuickWindow>(window);
}

void AppShell::windowResized(double widthPoints, double heightPoints) {
    if (!rememberSize_ || !(widthPoints >= 320) || !(heightPoints >= 480)) return;
    char text[64];
    std::snprintf(text, sizeof text, "%.0fx%.0f", widthPoints, heightPoints);
    if (context_->settings.stringForKey(kWindowSizeKey).value_or("") == text) return;
    context_->settings.setString(kWindowSizeKey, text);
    context_->settings.synchronize();
}

double AppShell::desktopFit() {
    // As large as 85 % of the desktop's height and 90 % of its width allow, a quarter step at a
    // time, never below 1.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableVirtualGeometry() : QRect();
    const double height = desktop.height() > 0 ? desktop.height() : 600;
    const double width = desktop.width() > 0 ? desktop.width() : 800;
    return std::max(1.0, std::floor(std::min(height * 0.85 / 480, width * 0.9 / 320) * 4) / 4);
}

QStringList AppShell::overlayViews() const {
    QStringList out;
    for (const auto& view : OverlayViews::all()) out << QString::fromStdString(view);
    return out;
}

void AppShell::ringAlarmWhenUp(int alarmIndex, bool snoozed, double due) {
    pendingAlarm_ = alarmIndex;
    pendingSnoozed_ = snoozed;
    pendingDue_ = std::isfinite(due) && due > 0 ? due : 0;
}

void AppShell::settle(QQmlEngine& engine) {
    main().buttonModel()->showAllPages();
    const auto stepDone = [this] {
        if (--settling_ == 0) {
            settled_ = true;
            emit settled();
        }
    };
    settling_ = 2;
    // The navigation stack (and the controls module it imports, the largest of the application's)
    // is compiled on the QML loader's thread while the springboard is on screen; the first screen
    // pushed then finds it ready.
    auto* stack = new QQmlComponent(&engine, QUrl(QStringLiteral("qrc:/Pocketkit/Shell/NavigationStack.qml")),
                                    QQmlComponent::Asynchronous, &engine);
    const auto compiled = [this, stack, stepDone] {
        if (stack->isLoading()) return;
        disconnect(stack, nullptr, this, nullptr);
        for (const QQmlError& error : stack->errors()) qWarning().noquote() << error.toString();
        stepDone();
    };
    connect(stack, &QQmlComponent::statusChanged, this, compiled);
    compiled();
    // Most tools show pictures, and the first tap on the springboard clicks.
    host_->prepareFirstUse(settings_->boolForKey("kDefaultSoundEffectOn"), stepDone);
}

void AppShell::mainScreenAppeared() {
    const bool first = !appeared_;
    appeared_ = true;
    if (first && pendingAlarm_ >= 0) {
        // Started by the service manager for an alarm: it rings before the becoming-active
        // housekeeping switches past one-time alarms off.
        LocalNotification n;
        n.userInfo["AlarmID"] = pendingAlarm_;
        if (pendingSnoozed_) n.userInfo["Snoozed"] = 1;
        n.fireDate = pendingDue_;
        pendingAlarm_ = -1;
        host_->deliverDueNotification(n);
    }
    delegate_->mainViewController()->viewDidAppear();
    if (first && hidden_) {
        // No window to become active: the alarms are re-armed (which cancels what an earlier run
        // scheduled) and scheduled in this process, as when the window goes to the background.
        lastState_ = Qt::ApplicationActive;
        delegate_->applicationDidBecomeActive();
        applicationStateChanged(Qt::ApplicationHidden);
    }
}

void AppShell::windowMinimizedChanged(bool minimized) {
    if (minimized)
        applicationStateChanged(Qt::ApplicationHidden);
    else if (lastState_ == Qt::ApplicationHidden)
        applicationStateChanged(Qt::ApplicationActive);
}

void AppShell::windowClosing() {
    if (lastState_ == Qt::ApplicationHidden) return;
    applicationStateChanged(Qt::ApplicationHidden);
}

void AppShell::applicationStateChanged(Qt::ApplicationState state) {
    if (state == lastState_) return;
    const Qt::ApplicationState previous = lastState_;
    lastState_ = state;
    switch (state) {
    case Qt::ApplicationActive:
        if (appeared_) delegate_->applicationDidBecomeActive();
        break;
    case Qt::ApplicationInactive:
        if (previous == Qt::ApplicationActive) delegate_->applicationWillResignActive();
        break;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        if (previous == Qt::ApplicationActive) delegate_->applicationWillResignActive();
        delegate_->applicationDidEnterBackground();
        break;
    }
}

}  // namespace pk
