#include "app/ui/passcode/PasscodeSettingViewController.h"

#include "app/ui/passcode/PasscodeTimingViewController.h"
#include "foundation/AppContext.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"

namespace pk {

namespace {
// A text of the "common" table (a plain `tr` here would be Qt's own).
QString text(const char* key) { return QString::fromStdString(Strings::tr("common", key)); }
}  // namespace

namespace K = PasscodeKeys;

PasscodeSettingViewController::PasscodeSettingViewController(QObject* parent)
    : PasscodeSettingViewController(AppContext::require("PasscodeSettingViewController"), parent) {}

PasscodeSettingViewController::PasscodeSettingViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context),
      guard_(context.host, context.settings, context.build.passphrase, "PasscodeSettingViewController") {}

PasscodeLock PasscodeSettingViewController::lock() const {
    return PasscodeLock(ctx_.settings, ctx_.host, ctx_.build.passphrase);
}

bool PasscodeSettingViewController::passcodeOn() const { return lock().enabled(); }
bool PasscodeSettingViewController::simplePasscode() const { return lock().useSimple(); }

QString PasscodeSettingViewController::toggleRowTitle() const {
    return text(passcodeOn() ? "Turn Passcode Off" : "Turn Passcode On");
}

QString PasscodeSettingViewController::requireForDetail() const {
    const std::pair<const char*, const char*> rows[] = {{K::RequireApp, "Entire App"},
                                                        {K::RequireSettings, "Settings"},
                                                        {K::RequireDaysUntil, "Days Until"},
                                                        {K::RequirePCalendar, "pCalendar"}};
    QStringList names;
    for (const auto& [key, name] : rows)
        if (ctx_.settings.boolForKey(key)) names << text(name);
    return names.join(QStringLiteral(", "));
}

QString PasscodeSettingViewController::requireAfterDetail() const {
    return PasscodeTimingViewController::graceTitle(lock().graceMinutes());
}

bool PasscodeSettingViewController::walletRowVisible() const { return ScreenCatalog::contains(WalletScreen); }
bool PasscodeSettingViewController::dataManagementRowVisible() const {
    return ScreenCatalog::contains(DataManagementScreen);
}

void PasscodeSettingViewController::viewWillAppear() {
    emit changed();
    guard_.viewWillAppear();
}

bool PasscodeSettingViewController::open(bool fullForm, int mode, int tag) {
    PasscodeRequest r;
    r.mode = mode;
    r.tag = tag;
    r.showCancelButton = true;
    r.delegate = this;
    if (fullForm) r.hint = lock().storedHint();
    r.finished = lifetime_.guard([this](bool) { emit changed(); });
    return PasscodeCheck::present(ctx_.host, fullForm, std::move(r));
}

void PasscodeSettingViewController::togglePasscode() {
    const bool full = !simplePasscode();
    if (passcodeOn())
        open(full, PasscodeMode::Check, PasscodeTag::Check);
    else
        open(full, PasscodeMode::Set, PasscodeTag::Check);
}

void PasscodeSettingViewController::changePasscode() {
    if (!passcodeOn()) return;
    open(!simplePasscode(), PasscodeMode::Change, PasscodeTag::Change);
}

void PasscodeSettingViewController::setSimplePasscode(bool on) {
    if (!passcodeOn()) {
        ctx_.settings.setBool(K::UseSimple, on);
        ctx_.settings.synchronize();
        emit changed();
        return;
    }
    // The switch follows only once a passcode of the other form is set.
    emit changed();
    if (on == simplePasscode()) return;
    open(!on, PasscodeMode::Set, PasscodeTag::SwitchForm);
}

void PasscodeSettingViewController::openAreaList() {
    if (!passcodeOn()) return;
    PasscodeTimingViewController::prepareAreas();
    ctx_.host.pushScreen(AreaListScreen, true);
}

void PasscodeSettingViewController::openGraceList() {
    if (!passcodeOn()) return;
    PasscodeTimingViewController::prepareGrace(text("Require Passcode"), K::AfterMinutes);
    ctx_.host.pushScreen(AreaListScreen, true);
}

void PasscodeSettingViewController::openWallet() {
    if (walletRowVisible()) ctx_.host.pushScreen(WalletScreen, true);
}

void PasscodeSettingViewController::openDataManagement() {
    if (dataManagementRowVisible()) ctx_.host.pushScreen(DataManagementScreen, true);
}

void PasscodeSettingViewController::done() { ctx_.host.popScreen(true); }

bool PasscodeSettingViewController::verifyPasscode(const std::string& text, int tag) {
    PasscodeLock l = lock();
    if (!l.verifyStoredPasscode(text)) return false;
    if (tag == PasscodeTag::Check) {
        l.turnOff();
        emit changed();
    }
    return true;
}

bool PasscodeSettingViewController::canPasscodeChangeFrom(const std::optional<std::string>& oldPasscode,
                                                          const std::string& newPasscode,
                                                          const std::string& hint, int tag) {
    PasscodeLock l = lock();
    bool stored = false;
    if (tag == PasscodeTag::SwitchForm) {
        stored = l.storePasscode(newPasscode, hint);
        if (stored) {
            ctx_.settings.setBool(K::UseSimple, !l.useSimple());
            ctx_.settings.synchronize();
        }
    } else if (tag == PasscodeTag::Check || tag == PasscodeTag::Change) {
        if (!oldPasscode || l.verifyStoredPasscode(*oldPasscode)) stored = l.storePasscode(newPasscode, hint);
    }
    if (stored) emit changed();
    return stored;
}

QString PasscodeSettingViewController::tr(const QString& text) const {
    return QString::fromStdString(Strings::tr("common", text.toStdString()));
}

}  // namespace pk
