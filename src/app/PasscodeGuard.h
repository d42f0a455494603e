#pragma once
// How a screen asks for the application passcode before it shows something private.
//
// Three pieces:
//  - CheckPasscodeDelegate: what a passcode screen asks its opener ("is this the passcode?",
//    "may the passcode change to this?").
//  - PasscodeCheck: opens a passcode screen of the stored form (simple or full) as a modal screen
//    and reports when it closes. Passcode screens never stack: a request over a passcode screen is
//    refused.
//  - PasscodeGuard: the state of a guarded screen (needSecurityCheck, passcodeCheckInProgress,
//    passcodeValid) and the steps it runs on becoming active and on (re)appearing. It registers
//    itself under its screen name so that the main controller can reach the visible and the top
//    screen when the application comes back to the front.
//
// Using it in a guarded screen (Days Until, pCalendar, the Settings area, the Wallet's key type):
//
//     class DaysUntilMainViewController : public QObject {
//         ...
//         PasscodeGuard guard_{ctx_.host, ctx_.settings, ctx_.build.passphrase,
//                              "DaysUntilMainViewController"};
//     };
//     // Each time the screen is shown (the first time included), e.g. from the view's
//     // StackView.onActivating or Component.onCompleted:
//     void DaysUntilMainViewController::viewWillAppear() { guard_.viewWillAppear(); }
//
// The guard finds the screen's area (and so its switch and last-left date) in the area table of
// PasscodeLock; a Security-family screen is checked whenever the passcode is on and the Settings
// grace time has run out. When the check is cancelled, abandoned, or closed because the
// application went to the background, the guard returns to the main screen. To ask once before
// opening something (the Settings screen's "Security" row), call PasscodeCheck::present with a
// completion instead.
//
// Leaving an area through its own button back to the launcher records the time:
//     PasscodeLock(ctx_.settings, ctx_.host,
//     ctx_.build.passphrase).recordAreaLeft(PasscodeAreaCode::DaysUntil);

#include "app/PasscodeLock.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pk {

class HostServices;
class SettingsStore;

// What a check is for.
namespace PasscodeTag {
constexpr int Check = 0, Change = 1, SwitchForm = 2, SecurityBecameActive = 3, WalletSettings = 6,
              StartUp = 7;
}

// Modes of both passcode screens.
namespace PasscodeMode {
constexpr int Check = 0, Set = 1, Change = 2, StartUp = 3;
}

class CheckPasscodeDelegate {
public:
    virtual ~CheckPasscodeDelegate();
    // Whether `text` is accepted (checks, and the first step of a change on the simple screen).
    virtual bool verifyPasscode(const std::string& text, int tag) = 0;
    // Whether the new passcode was stored (setting and changing).
    virtual bool canPasscodeChangeFrom(const std::optional<std::string>& oldPasscode,
                                       const std::string& newPasscode, const std::string& hint, int tag) {
        (void)oldPasscode, (void)newPasscode, (void)hint, (void)tag;
        return false;
    }
};

// One opened passcode screen: what it was opened for and whom it answers.
struct PasscodeRequest {
    int mode = PasscodeMode::Check;
    int tag = PasscodeTag::Check;
    bool showCancelButton = true;
    std::string hint;                           // the full form offers it
    CheckPasscodeDelegate* delegate = nullptr;  // cleared when the delegate goes away
    // The result flag: false when the screen opens, then each answer the delegate gives.
    bool result = false;
    // Called once when the screen closes, with the result flag.
    std::function<void(bool)> finished;
    // Seconds until entry opens again; unset: the application passcode's own lock.
    std::function<double()> lockoutRemaining;
    // "Help" of the key screen: unset hides the button.
    std::function<void()> help;
};

class PasscodeCheck {
public:
    static constexpr const char* SimpleScreen = "PasscodeViewController";
    static constexpr const char* FullScreen = "PasswordViewController";

    // Opens the passcode screen of the stored form in `mode` (check: with "Cancel" as asked).
    // Refused (false) when a passcode screen is already showing or about to show.
    static bool present(HostServices& host, bool fullForm, PasscodeRequest request, bool animated = true);
    // `presentPasscodeCheck`: a plain check (mode 0) of the stored form, animated.
    static bool presentPasscodeCheck(HostServices& host, SettingsStore& settings,
                                     const std::string& passphrase, CheckPasscodeDelegate* delegate, int tag,
                                     bool showCancelButton, std::function<void(bool)> finished);

    // The passcode screen being created takes its request (nullptr when none waits).
    static std::shared_ptr<PasscodeRequest> takePending();
    // A passcode screen closed (answered, cancelled, or closed by the background): reports it.
    static void finish(const std::shared_ptr<PasscodeRequest>& request);
    static bool pending();
    // Every open passcode screen ends unanswered (the application went to the background);
    // each opener learns it now, with the result flag as it stands.
    static void finishAll();
    static void delegateGone(CheckPasscodeDelegate* delegate);
    static void reset();  // for tests
};

// Reached by the main controller through the screen's name.
class GuardedScreen {
public:
    virtual ~GuardedScreen() = default;
    virtual void applicationDidBecomeActive() = 0;
    virtual void setNeedSecurityCheck() = 0;
    // The screen shows again (after the start-up check closed over it).
    virtual void viewWillAppear() = 0;

    // The live guard of a screen (the newest when one name shows twice); nullptr when none.
    static GuardedScreen* find(const std::string& screenName);
    static void add(const std::string& screenName, GuardedScreen* screen);
    static void remove(GuardedScreen* screen);
};

class PasscodeGuard : public GuardedScreen, public CheckPasscodeDelegate {
public:
    // A screen of an area (from the area table) or of the Security family; any other screen
    // name makes a guard that never asks.
    PasscodeGuard(HostServices& host, SettingsStore& settings, std::string passphrase,
                  std::string screenName);
    ~PasscodeGuard() override;
    PasscodeGuard(const PasscodeGuard&) = delete;
    PasscodeGuard& operator=(const PasscodeGuard&) = delete;

    // Each time the screen shows, the first time included.
    void viewWillAppear() override;

    // A successful check opens its area until the application goes to the background or the
    // area is left, so the other screens of the area do not ask again.
    static void markUnlocked(int areaCode);
    static void lockAreas();
    static void lockArea(int areaCode);
    static bool unlocked(int areaCode);
    // Whether an area's private content must not show now: the passcode is on and the area's
    // check is owed and not answered in this session, or the start-up passcode is owed. Screens
    // outside an area that show its content (the Dashboard) ask this too.
    static bool areaLocked(HostServices& host, SettingsStore& settings, const std::string& passphrase,
                           int areaCode);
    // The tag a check of this screen carries (the Security screen uses its own).
    void setCheckTag(int tag) { checkTag_ = tag; }
    // Called instead of returning to the main screen (tests and screens with their own way back).
    std::function<void()> onReturnToMain;
    // Called after a check of this screen closed, with whether the passcode was accepted (the
    // area is open by then); screens that hide their content while locked show it again here.
    std::function<void(bool valid)> onCheckClosed;

    // GuardedScreen
    void applicationDidBecomeActive() override;
    void setNeedSecurityCheck() override { needSecurityCheck_ = true; }
    // CheckPasscodeDelegate: the stored passcode.
    bool verifyPasscode(const std::string& text, int tag) override;

    bool needSecurityCheck() const { return needSecurityCheck_; }
    bool passcodeCheckInProgress() const { return passcodeCheckInProgress_; }
    bool passcodeValid() const { return passcodeValid_; }
    // The screen has given way to the main screen after a failed check.
    bool returnedToMain() const { return returnedToMain_; }

private:
    bool owed() const;
    bool openCheck();
    void checkClosed(bool valid);

    HostServices& host_;
    SettingsStore& settings_;
    std::string passphrase_;
    std::string screenName_;
    int checkTag_ = PasscodeTag::Check;
    bool shownBefore_ = false;
    bool needSecurityCheck_ = false;
    bool passcodeCheckInProgress_ = false;
    bool passcodeValid_ = false;
    bool returnedToMain_ = false;
};

}  // namespace pk
