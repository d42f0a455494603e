#include "app/ui/MainViewController.h"

#include "foundation/AppLifecycle.h"

#include "app/StartupDefaults.h"
#include "app/WebApps.h"
#include "foundation/KeyClick.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"
#include "platform/DeviceModel.h"
#include <set>

#include <QVariantMap>
#include <cstdio>

namespace pk {

namespace {
constexpr const char* kLastRunVersionKey = "kLastRunVersion";
constexpr const char* kDefaultAppKey = "kDefaultDefaultAppID";
constexpr const char* kDashboardOnStartupKey = "kDefaultDashboardOnStartup";
constexpr const char* kWhatsNewNoticedKey = "kUpdateInfoV1_7_2Noticed";
constexpr const char* kFirstVersionWithCurrentThemes = "1.7.5";
}  // namespace

MainViewController::MainViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context),
      registry_(std::make_unique<ToolRegistry>(context.dataPath("toolsconf.db"), context.settings)),
      buttons_(std::make_unique<SpringboardButtonModel>()) {
    osVersion_ = ctx_.host.osVersion();
    bundleVersion_ = ctx_.build.bundleVersion;

    // Older versions stored the version as a number.
    auto last = ctx_.settings.objectForKey(kLastRunVersionKey);
    if (last && last->isString()) {
        lastRunVersion_ = last->asString();
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f", last ? last->toDouble(0) : 0.0);
        lastRunVersion_ = buf;
    }
    // Plain character comparison, as the versions were always compared.
    if (lastRunVersion_.compare(kFirstVersionWithCurrentThemes) < 0) {
        ctx_.settings.setString("KeyMRKSpringboardStyle", "ST08");
        ctx_.settings.setString("KeyMRKBackgroundStyle", "ST08");
        ctx_.settings.setString("KeyMRKButtonStyle", "ST08");
    }
    ctx_.settings.setString(kLastRunVersionKey, bundleVersion_);
    ctx_.settings.synchronize();
}

MainViewController::~MainViewController() {
    if (initTimer_) ctx_.host.cancelTimer(initTimer_);
    if (moveStartTimer_) ctx_.host.cancelTimer(moveStartTimer_);
    if (pageTurnTimer_) ctx_.host.cancelTimer(pageTurnTimer_);
}

ToolRegistry::Environment MainViewController::registryEnvironment() const {
    ToolRegistry::Environment env;
    env.hasFrontCamera = ctx_.host.hasFrontCamera();
    env.deviceModelCode = deviceModelCode(ctx_.host.machineIdentifier());
    env.language = Strings::preferredLanguage();
    return env;
}

std::string MainViewController::springboardStyle() const {
    return ctx_.settings.stringForKey("KeyMRKSpringboardStyle").value_or("ST08");
}

// ---- start-up ----------------------------------------------------------------------------------

void MainViewController::viewDidLoad() {
    initTimer_ = ctx_.host.startTimer(0.5, false, lifetime_.guard([this] {
        initTimer_ = 0;
        initInBackground();
    }));
    readFromFile();
    buildSpringBoardView();
    currentToolID_ = -1;
    exitCode_ = ExitNormal;
}

void MainViewController::initInBackground() {
    StartupDefaults::registerSecondGroup(ctx_.settings);
    AppLifecycle::announce(LifecycleStep::DeferredStartup, ctx_);
}

void MainViewController::viewDidAppear() {
    if (isLoading_) isLoading_ = false;

    bool openedNow = false;
    if (!isDefaultAppResolved_) {
        isDefaultAppResolved_ = true;
        checkUserPasscodeStart();
        auto stored = ctx_.settings.objectForKey(kDefaultAppKey);
        const std::int64_t id = stored ? stored->toInteger(-1) : -1;
        currentToolID_ = id;
        if (id >= 0) openedNow = loadToolViewWithToolID(id, false);
    }

    if (exitCode_ == ExitFromSettings || exitCode_ == ExitJustCreated) {
        // Changes made in Settings (tools, names, order, theme) take effect.
        loadToolsconf();
        buildSpringBoardView();
    } else if (!openedNow) {
        releaseActiveTool();
    }

    loadDashboard();
    alertNewFeature();
    exitCode_ = ExitNormal;
    emit currentToolChanged();
}

void MainViewController::alertNewFeature() {
    if (isAlertNewFeatureResolved_) return;
    isAlertNewFeatureResolved_ = true;
    if (ctx_.settings.boolForKey(kWhatsNewNoticedKey)) return;
    ctx_.settings.setBool(kWhatsNewNoticedKey, true);
    ctx_.settings.synchronize();
    ctx_.host.showAlert(Alert{Strings::tr("common", "What's New"),
                              Strings::tr("common", "UpdateV1_7_2"),
                              {Strings::tr("common", "Done")}});
}

// ---- life cycle --------------------------------------------------------------------------------

void MainViewController::applicationDidBecomeActive() {
    AppLifecycle::didBecomeActive();
    if (isLoading_) return;
    // Notifications scheduled on leaving (the Days Until badge) are only for while we are away.
    ctx_.host.cancelAllLocalNotifications();

    auto stored = ctx_.settings.objectForKey(kDefaultAppKey);
    std::int64_t id = stored ? stored->toInteger(-1) : -1;
    if (id == ToolIds::Mirror && !ctx_.host.hasFrontCamera()) {
        ctx_.settings.setInteger(kDefaultAppKey, -1);
        ctx_.settings.synchronize();
        id = -1;
    }
    bool toolOpened = false;
    if (id >= 0 && id != currentToolID_) {
        ctx_.host.popToRootScreen(false);
        activeScreen_.clear();
        currentToolID_ = id;
        loadToolViewWithToolID(id, false);
        toolOpened = true;
    }
    if (ctx_.settings.boolForKey(kDashboardOnStartupKey)) {
        toolOpened = true;
        if (id < 0) {
            ctx_.host.popToRootScreen(false);
            activeScreen_.clear();
        }
        currentToolID_ = ToolIds::Dashboard;
        currentToolIndex_ = indexForToolID(ToolIds::Dashboard);
        loadToolViewWithToolID(ToolIds::Dashboard, false);
    }

    // The passcode: the start-up check, else the screen in front checks its own area.
    const std::string visible = ctx_.host.visibleScreen();
    const std::string top = ctx_.host.topScreen();
    if (checkUserPasscodeStart()) {
        for (const auto& name : {visible, top})
            if (GuardedScreen* screen = GuardedScreen::find(name)) screen->setNeedSecurityCheck();
    } else if (!toolOpened) {
        if (GuardedScreen* screen = GuardedScreen::find(visible))
            screen->applicationDidBecomeActive();
        else if (GuardedScreen* topScreen = GuardedScreen::find(top))
            topScreen->setNeedSecurityCheck();
    }
    emit currentToolChanged();
}

void MainViewController::applicationWillResignActive() {
    cancelLongPress();
    if (isLayoutEditingMode_) exitEditingMode();
    AppLifecycle::willResignActive();
    // Whatever screen shows: its alerts and sheets end as cancelled, so that on return nothing
    // waits over the screen (or under the passcode prompt).
    ctx_.host.dismissPresented();
}

void MainViewController::applicationDidEnterBackground() {
    ctx_.settings.setObject("kDefaultLastTimeEnterBackground", PlistValue(PlistDate{ctx_.host.now()}));
    AppLifecycle::announce(LifecycleStep::DidEnterBackground, ctx_);
    PasscodeGuard::lockAreas();
    // A passcode screen closes unanswered; an unanswered start-up check stays owed.
    if (PasscodeLock::isPasscodeScreen(ctx_.host.visibleScreen())) {
        ctx_.host.dismissScreen(false);
        PasscodeCheck::finishAll();
        ctx_.settings.synchronize();
        return;
    }
    if (const PasscodeArea* area = PasscodeLock::areaOfScreen(ctx_.host.topScreen(), true))
        ctx_.settings.setObject(area->lastLeftKey, PlistValue(PlistDate{ctx_.host.now()}));
    // The Wallet's key counts time away from its screens the same way.
    static const std::set<std::string> walletScreens = {
        "WalletTypeViewController",      "WalletTypeAddViewController",    "EditWalletFieldViewController",
        "WalletFieldTypeViewController", "WalletFieldStyleViewController", "WalletItemsViewController",
        "WalletItemViewController",      "WalletEditItemViewController",   "WalletIconSelectViewController",
        "SecuritySaleViewController",    "WalletSettingsViewController",   "PictureViewController"};
    if (walletScreens.count(ctx_.host.topScreen()))
        ctx_.settings.setObject("kWalletLastTimeKeyActive", PlistValue(PlistDate{ctx_.host.now()}));
    ctx_.settings.synchronize();
}

bool MainViewController::checkUserPasscodeStart() {
    PasscodeLock lock(ctx_.settings, ctx_.host, ctx_.build.passphrase);
    if (!lock.startPasscodeOwed()) return false;
    passcodeValid_ = false;
    PasscodeRequest r;
    r.mode = PasscodeMode::StartUp;
    r.tag = PasscodeTag::StartUp;
    r.showCancelButton = false;
    r.delegate = this;
    const bool full = !lock.useSimple();
    if (full) r.hint = lock.storedHint();
    r.finished = lifetime_.guard([this](bool valid) { startUpCheckClosed(valid); });
    if (!PasscodeCheck::present(ctx_.host, full, std::move(r), false)) return false;
    lock.setStartupOwed(true);
    exitCode_ = ExitPasscodeShown;
    return true;
}

bool MainViewController::verifyPasscode(const std::string& text, int tag) {
    if (tag != PasscodeTag::StartUp) return false;
    PasscodeLock lock(ctx_.settings, ctx_.host, ctx_.build.passphrase);
    passcodeValid_ = lock.verifyStoredPasscode(text);
    if (passcodeValid_) lock.setStartupOwed(false);
    return passcodeValid_;
}

void MainViewController::startUpCheckClosed(bool valid) {
    if (!valid) return;  // closed by the background: still owed
    // The screens under the check look at their own areas now.
    for (const auto& name : {ctx_.host.visibleScreen(), ctx_.host.topScreen()})
        if (GuardedScreen* screen = GuardedScreen::find(name)) screen->viewWillAppear();
}

// ---- registry ----------------------------------------------------------------------------------

void MainViewController::readFromFile() {
    registry_->readFromFile(registryEnvironment());
    currentToolIndex_ = -1;
    currentToolID_ = -1;
    emit toolsChanged();
}

void MainViewController::loadToolsconf() {
    // The registry reload resets the current tool; a tool opened in this appearance stays current.
    const auto id = currentToolID_;
    const auto index = currentToolIndex_;
    readFromFile();
    if (!activeScreen_.empty()) {
        currentToolID_ = id;
        currentToolIndex_ = index;
    }
}

std::string MainViewController::getDataPath() const { return registry_->filePath(); }

int MainViewController::indexForToolID(std::int64_t toolId) const {
    return registry_->indexForToolID(toolId);
}

std::optional<std::string> MainViewController::nameForToolID(std::int64_t toolId) const {
    const auto& tools = registry_->toolsconf();
    if (toolId == ToolIds::WebApp) {
        const auto& list = springboardStyle() == "ST03" ? webAppsArray : tools;
        if (currentToolIndex_ >= 0 && currentToolIndex_ < static_cast<int>(list.size()))
            return list[static_cast<size_t>(currentToolIndex_)].name;
        return std::nullopt;
    }
    int index = registry_->indexForToolID(toolId);
    if (index >= 0) return tools[static_cast<size_t>(index)].name;
    return ToolRegistry::defaultName(toolId);
}

std::string MainViewController::getToolName() const { return nameForToolID(currentToolID_).value_or(""); }

QVariantList MainViewController::tools() const {
    QVariantList out;
    for (const auto& e : registry_->toolsconf()) {
        QVariantMap m;
        m["toolId"] = static_cast<qlonglong>(e.toolId);
        m["name"] = QString::fromStdString(e.name);
        m["icon"] = QString::fromStdString(ToolRegistry::iconName(e.toolId));
        out.push_back(m);
    }
    return out;
}

// ---- opening tools -----------------------------------------------------------------------------

void MainViewController::switchTool(int buttonIndex) {
    // In editing mode a tap only ends the drag.
    if (isLayoutEditingMode_) {
        releaseButton();
        return;
    }
    cancelLongPress();
    const auto& tools = registry_->toolsconf();
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(tools.size())) return;
    playKeyClick(ctx_.host, ctx_.settings);
    currentToolIndex_ = buttonIndex;
    currentToolID_ = tools[static_cast<size_t>(buttonIndex)].toolId;
    loadToolViewWithToolID(currentToolID_, true);
    emit currentToolChanged();
}

void MainViewController::switchToolWithToolID(int toolId) {
    playKeyClick(ctx_.host, ctx_.settings);
    currentToolID_ = toolId;
    loadToolViewWithToolID(toolId, true);
    emit currentToolChanged();
}

bool MainViewController::loadToolViewWithToolID(std::int64_t toolId, bool animated) {
    currentToolID_ = toolId;
    // Every tool starts from a clean state.
    ctx_.host.setIdleTimerDisabled(false);
    ctx_.host.stopAccelerometerUpdates();

    if (toolId == ToolIds::Flashlight) ctx_.host.setIdleTimerDisabled(true);

    if ((toolId >= 0 && toolId <= 21 && toolId != ToolIds::WebApp)) return openTool(toolId, animated);

    const ToolEntry* entry = nullptr;
    if (toolId == ToolIds::WebApp) {
        if (currentToolIndex_ < 0) return false;
        const auto& list = springboardStyle() == "ST03" ? webAppsArray : registry_->toolsconf();
        if (currentToolIndex_ < static_cast<int>(list.size()))
            entry = &list[static_cast<size_t>(currentToolIndex_)];
    } else if (ToolRegistry::isBuiltInWeb(toolId)) {
        currentToolIndex_ = registry_->indexForToolID(toolId);
        if (currentToolIndex_ >= 0) entry = &registry_->toolsconf()[static_cast<size_t>(currentToolIndex_)];
    }
    if (!entry || !entry->address) return false;
    WebApps::prepareOpen({entry->name, *entry->address});
    return openTool(ToolIds::WebApp, animated);
}

bool MainViewController::openTool(std::int64_t toolId, bool animated) {
    const ToolKind* kind = ToolRegistry::kind(toolId);
    if (!kind || !ScreenCatalog::contains(kind->screenName)) return false;  // screen not available
    ctx_.host.pushScreen(kind->screenName, animated);
    activeScreen_ = kind->screenName;
    return true;
}

void MainViewController::releaseActiveTool() {
    currentToolID_ = -1;
    activeScreen_.clear();
}

void MainViewController::loadDashboard() {
    if (isDashboardResolved_) return;
    isDashboardResolved_ = true;
    if (!ctx_.settings.boolForKey(kDashboardOnStartupKey)) return;
    currentToolID_ = ToolIds::Dashboard;
    currentToolIndex_ = indexForToolID(ToolIds::Dashboard);  // may be -1 when hidden; it opens all the same
    loadToolViewWithToolID(ToolIds::Dashboard, false);
}

void MainViewController::enterSettings() {
    if (ScreenCatalog::contains("SettingsViewController"))
        ctx_.host.pushScreen("SettingsViewController", true);
    exitCode_ = ExitFromSettings;
}

void MainViewController::toolScreenClosed() { viewDidAppear(); }

}  // namespace pk
