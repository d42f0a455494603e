#include "AppShell.h"

#include <QGuiApplication>

namespace pk {

AppShell::AppShell(AppPaths paths, QObject* parent) : QObject(parent) {
    BuildSettings build = BuildSettings::fromEnvironment();
    paths.ensureFolders();
    host_ = std::make_unique<QtHost>(paths);
    settings_ = std::make_unique<SettingsStore>(paths.preferencesPath(build.applicationId));
    context_ = std::make_unique<AppContext>(AppContext{*host_, *settings_, paths, build});
    AppContext::setCurrent(context_.get());
    delegate_ = std::make_unique<PocketkitAppDelegate>(*context_);
}

AppShell::~AppShell() {
    delegate_.reset();
    AppContext::setCurrent(nullptr);
}

void AppShell::launch() {
    delegate_->didFinishLaunchingWithOptions();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppShell::applicationStateChanged);
}

void AppShell::mainScreenAppeared() {
    appeared_ = true;
    delegate_->mainViewController()->viewDidAppear();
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
