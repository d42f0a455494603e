#include "app/ui/settings/SettingsViewController.h"

#include "app/PasscodeLock.h"
#include "app/ToolRegistry.h"
#include "foundation/AppContext.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"
#include "platform/AutostartEntry.h"
#include "platform/DeviceModel.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pk {

namespace {
constexpr const char* kShakeKey = "kDefaultUseShakeToAllClear";
constexpr const char* kSoundKey = "kDefaultSoundEffectOn";
constexpr const char* kDashboardKey = "kDefaultDashboardOnStartup";
constexpr const char* kLEDKey = "kTurnLEDOnInFlashlight";
constexpr const char* kDefaultAppKey = "kDefaultDefaultAppID";
constexpr int kModelWithFlashLED = 9;

// The entry starts this program when it is pocketkit itself, else the one on the PATH.
AutostartEntry autostartEntry() {
    std::string program = "pocketkit";
    if (QCoreApplication::instance()) {
        const QString self = QCoreApplication::applicationFilePath();
        if (QFileInfo(self).fileName() == QLatin1String("pocketkit")) program = self.toStdString();
    }
    return AutostartEntry(AutostartEntry::defaultDirectory(), program);
}
}  // namespace

SettingsViewController::SettingsViewController(QObject* parent)
    : SettingsViewController(AppContext::require("SettingsViewController"), parent) {}

SettingsViewController::SettingsViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context),
      guard_(context.host, context.settings, context.build.passphrase, "SettingsViewController") {
    guard_.viewWillAppear();  // first showing: the area may ask for the passcode
}

bool SettingsViewController::readBool(const char* key) const { return ctx_.settings.boolForKey(key); }

void SettingsViewController::storeBool(const char* key, bool on) {
    ctx_.settings.setString(key, on ? "YES" : "NO");
    ctx_.settings.synchronize();
    emit switchesChanged();
}

bool SettingsViewController::useShakeToClear() const { return readBool(kShakeKey); }
bool SettingsViewController::useSoundEffects() const { return readBool(kSoundKey); }
bool SettingsViewController::dashboardOnStartup() const { return readBool(kDashboardKey); }
bool SettingsViewController::useLEDInFlashlight() const { return readBool(kLEDKey); }
void SettingsViewController::setUseShakeToClear(bool on) { storeBool(kShakeKey, on); }
void SettingsViewController::setUseSoundEffects(bool on) { storeBool(kSoundKey, on); }
void SettingsViewController::setDashboardOnStartup(bool on) { storeBool(kDashboardKey, on); }
void SettingsViewController::setUseLEDInFlashlight(bool on) { storeBool(kLEDKey, on); }

bool SettingsViewController::startAtLogin() const { return autostartEntry().exists(); }

void SettingsViewController::setStartAtLogin(bool on) {
    const AutostartEntry entry = autostartEntry();
    if (on)
        entry.write();
    else
        entry.remove();
    emit switchesChanged();
}

bool SettingsViewController::showsLEDSwitch() const {
    return deviceModelCode(ctx_.host.machineIdentifier()) == kModelWithFlashLED;
}

QString SettingsViewController::defaultAppLabel() const {
    const auto stored = ctx_.settings.objectForKey(kDefaultAppKey);
    const std::int64_t id = stored ? stored->toInteger(-1) : -1;
    if (id < 0) return QString::fromStdString(Strings::tr("common", "Default App [ None ]"));
    // The name the user gave the tool, hidden entries included, else its default name.
    std::string name = ToolRegistry::defaultName(id).value_or("");
    ToolRegistry registry(ctx_.dataPath("toolsconf.db"), ctx_.settings);
    if (auto list = registry.readFile())
        for (const auto& e : *list)
            if (e.toolId == id) {
                name = e.name;
                break;
            }
    return QString::fromStdString(TextPattern::format("common", "Default App [ {app} ]", {{"app", name}}));
}

void SettingsViewController::viewWillAppear() {
    emit switchesChanged();
    guard_.viewWillAppear();
}

bool SettingsViewController::rowAvailable(const QString& screenName) const {
    return ScreenCatalog::contains(screenName.toStdString());
}

bool SettingsViewController::openRow(const QString& screenName) {
    if (!rowAvailable(screenName)) return false;
    const std::string screen = screenName.toStdString();
    PasscodeLock lock(ctx_.settings, ctx_.host, ctx_.build.passphrase);
    if (screen == SecurityScreen && lock.enabled()) {
        // A failed or cancelled check leaves the user here.
        return PasscodeCheck::presentPasscodeCheck(
            ctx_.host, ctx_.settings, ctx_.build.passphrase, &guard_, PasscodeTag::Check, true,
            lifetime_.guard([this, screen](bool valid) {
                if (!valid) return;
                PasscodeGuard::markUnlocked(PasscodeAreaCode::Settings);
                ctx_.host.pushScreen(screen, true);
            }));
    }
    ctx_.host.pushScreen(screen, true);
    return true;
}

void SettingsViewController::done() {
    PasscodeLock(ctx_.settings, ctx_.host, ctx_.build.passphrase).recordAreaLeft(PasscodeAreaCode::Settings);
    ctx_.host.popToRootScreen(true);
}

QString SettingsViewController::tr(const QString& text) const {
    return QString::fromStdString(Strings::tr("common", text.toStdString()));
}

}  // namespace pk
