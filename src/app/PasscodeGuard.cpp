#include "app/PasscodeGuard.h"

#include "foundation/SettingsStore.h"
#include "platform/HostServices.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace pk {

namespace {

struct Requests {
    std::shared_ptr<PasscodeRequest> pending;            // presented, its screen not created yet
    std::vector<std::weak_ptr<PasscodeRequest>> active;  // taken by a live passcode screen
};

Requests& requests() {
    static Requests r;
    return r;
}

std::vector<std::pair<std::string, GuardedScreen*>>& guards() {
    static std::vector<std::pair<std::string, GuardedScreen*>> list;
    return list;
}

std::set<int>& unlockedAreas() {
    static std::set<int> areas;
    return areas;
}

}  // namespace

// ---- delegate ----------------------------------------------------------------------------------

CheckPasscodeDelegate::~CheckPasscodeDelegate() { PasscodeCheck::delegateGone(this); }

// ---- opening a passcode screen -----------------------------------------------------------------

bool PasscodeCheck::present(HostServices& host, bool fullForm, PasscodeRequest request, bool animated) {
    if (requests().pending || PasscodeLock::isPasscodeScreen(host.visibleScreen())) return false;
    request.result = false;
    requests().pending = std::make_shared<PasscodeRequest>(std::move(request));
    host.presentScreen(fullForm ? FullScreen : SimpleScreen, animated);
    return true;
}

bool PasscodeCheck::presentPasscodeCheck(HostServices& host, SettingsStore& settings,
                                         const std::string& passphrase, CheckPasscodeDelegate* delegate,
                                         int tag, bool showCancelButton, std::function<void(bool)> finished) {
    PasscodeLock lock(settings, host, passphrase);
    PasscodeRequest r;
    r.mode = PasscodeMode::Check;
    r.tag = tag;
    r.showCancelButton = showCancelButton;
    r.delegate = delegate;
    r.finished = std::move(finished);
    const bool full = !lock.useSimple();
    if (full) r.hint = lock.storedHint();
    return present(host, full, std::move(r));
}

std::shared_ptr<PasscodeRequest> PasscodeCheck::takePending() {
    auto r = std::move(requests().pending);
    requests().pending.reset();
    if (r) {
        auto& active = requests().active;
        active.erase(std::remove_if(active.begin(), active.end(), [](const auto& w) { return w.expired(); }),
                     active.end());
        active.push_back(r);
    }
    return r;
}

void PasscodeCheck::finish(const std::shared_ptr<PasscodeRequest>& request) {
    if (!request) return;
    auto finished = std::move(request->finished);
    request->finished = nullptr;
    request->delegate = nullptr;
    if (finished) finished(request->result);
}

void PasscodeCheck::finishAll() {
    auto pendingRequest = std::move(requests().pending);
    requests().pending.reset();
    finish(pendingRequest);
    for (auto& w : requests().active)
        if (auto r = w.lock()) finish(r);
}

bool PasscodeCheck::pending() { return static_cast<bool>(requests().pending); }

void PasscodeCheck::delegateGone(CheckPasscodeDelegate* delegate) {
    auto forget = [delegate](PasscodeRequest& r) {
        if (r.delegate != delegate) return;
        r.delegate = nullptr;
        r.finished = nullptr;  // it reported to the delegate's owner
    };
    if (requests().pending) forget(*requests().pending);
    for (auto& w : requests().active)
        if (auto r = w.lock()) forget(*r);
}

void PasscodeCheck::reset() { requests() = Requests{}; }

// ---- the guarded screens ---------------------------------------------------------------------

GuardedScreen* GuardedScreen::find(const std::string& screenName) {
    if (screenName.empty()) return nullptr;
    auto& list = guards();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->first == screenName) return it->second;
    return nullptr;
}

void GuardedScreen::add(const std::string& screenName, GuardedScreen* screen) {
    guards().emplace_back(screenName, screen);
}

void GuardedScreen::remove(GuardedScreen* screen) {
    auto& list = guards();
    list.erase(
        std::remove_if(list.begin(), list.end(), [screen](const auto& e) { return e.second == screen; }),
        list.end());
}

PasscodeGuard::PasscodeGuard(HostServices& host, SettingsStore& settings, std::string passphrase,
                             std::string screenName)
    : host_(host), settings_(settings), passphrase_(std::move(passphrase)),
      screenName_(std::move(screenName)) {
    if (screenName_ == "PasscodeSettingViewController") checkTag_ = PasscodeTag::SecurityBecameActive;
    GuardedScreen::add(screenName_, this);
}

PasscodeGuard::~PasscodeGuard() { GuardedScreen::remove(this); }

void PasscodeGuard::markUnlocked(int areaCode) { unlockedAreas().insert(areaCode); }
void PasscodeGuard::lockAreas() { unlockedAreas().clear(); }
void PasscodeGuard::lockArea(int areaCode) { unlockedAreas().erase(areaCode); }
bool PasscodeGuard::unlocked(int areaCode) { return unlockedAreas().count(areaCode) > 0; }

bool PasscodeGuard::areaLocked(HostServices& host, SettingsStore& settings, const std::string& passphrase,
                               int areaCode) {
    PasscodeLock lock(settings, host, passphrase);
    if (!lock.enabled()) return false;
    if (settings.boolForKey(PasscodeKeys::StartupOwed)) return true;  // the whole application waits
    return !unlocked(areaCode) && lock.areaPasscodeOwed(areaCode);
}

bool PasscodeGuard::owed() const {
    PasscodeLock lock(settings_, host_, passphrase_);
    if (PasscodeLock::isSecurityFamily(screenName_))
        return !unlocked(PasscodeAreaCode::Settings) && lock.securityFamilyCheckOwed();
    const PasscodeArea* area = PasscodeLock::areaOfScreen(screenName_);
    return area && !unlocked(area->code) && lock.areaPasscodeOwed(area->code);
}

bool PasscodeGuard::openCheck() {
    return PasscodeCheck::presentPasscodeCheck(host_, settings_, passphrase_, this, checkTag_, true,
                                               [this](bool valid) { checkClosed(valid); });
}

void PasscodeGuard::applicationDidBecomeActive() {
    // The start-up check covers the whole application.
    if (PasscodeLock(settings_, host_, passphrase_).startPasscodeOwed()) return;
    if (!owed()) return;
    if (openCheck()) {
        passcodeValid_ = false;
        passcodeCheckInProgress_ = true;
    }
}

void PasscodeGuard::viewWillAppear() {
    if (passcodeCheckInProgress_) return;  // the check reports when it closes
    if (!shownBefore_ || needSecurityCheck_) {
        // While another passcode screen is up (the start-up check over a tool opened at start)
        // the check waits for the next showing: the start-up check's close brings it.
        needSecurityCheck_ = false;
        if (owed()) {
            if (openCheck()) {
                passcodeCheckInProgress_ = true;
                passcodeValid_ = false;
            } else {
                needSecurityCheck_ = true;
            }
        }
    }
    shownBefore_ = true;
}

bool PasscodeGuard::verifyPasscode(const std::string& text, int) {
    return PasscodeLock(settings_, host_, passphrase_).verifyStoredPasscode(text);
}

void PasscodeGuard::checkClosed(bool valid) {
    passcodeValid_ = valid;
    if (!valid) {
        passcodeCheckInProgress_ = false;
        returnedToMain_ = true;
        if (onCheckClosed) onCheckClosed(false);  // before the screen may go
        if (onReturnToMain)
            onReturnToMain();
        else
            host_.popToRootScreen(true);
        return;
    }
    passcodeCheckInProgress_ = false;
    passcodeValid_ = false;
    if (const PasscodeArea* area = PasscodeLock::areaOfScreen(screenName_, true)) markUnlocked(area->code);
    if (onCheckClosed) onCheckClosed(true);
}

}  // namespace pk
