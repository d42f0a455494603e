#pragma once
// What the Wallet's screens share: the wallet dictionary the category list loaded (the other
// screens hold positions into it, not copies), the store and the key; and the key guard every
// Wallet screen runs when it shows and when the application becomes active.

#include "app/PasscodeGuard.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "wallet/WalletKey.h"
#include "wallet/WalletStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pk {

class WalletDocument {
public:
    explicit WalletDocument(AppContext& context);
    // The document of this process (created on first use).
    static WalletDocument& shared(AppContext& context);
    static void resetShared();  // tests

    AppContext& context() { return ctx_; }
    WalletStore& store() { return store_; }
    WalletKey& key() { return key_; }
    // The loaded wallet; nullopt when it could not be loaded (or before the first load).
    std::optional<PlistDict>& wallet() { return wallet_; }
    // Loads with the current key (a user key the session does not know yet loads nothing).
    bool reload();
    bool save();
    // Starts deriving the current key's keys on a worker thread when they are not in memory yet,
    // and calls `ready` on this thread when they are, unless `receiver` is gone by then. False
    // (and no call) when there is nothing to derive.
    bool prepareKey(QObject* receiver, std::function<void()> ready);
    // An alert "Info" with one "OK".
    void info(const std::string& message);
    // The URL QML shows a sealed item picture by (opened under the current key when shown).
    QString pictureUrl(const std::string& name);
    static constexpr const char* kPictureSource = "wallet";

    // Where the next pushed screen looks (category and item position; -1 for none/new).
    int pendingType = -1;
    int pendingItem = -1;
    bool pendingAllCategories = false;
    // The icon picker writes here for whichever editor opened it.
    std::function<void(const std::string&)> iconChosen;
    std::string iconShown;  // the icon the picker opens with
    // The field editor's target: the editing category's field array, and the field edited (-1: new).
    PlistArray* editingFields = nullptr;
    int pendingField = -1;
    std::function<void()> fieldsChanged;
    // The KeePass password screen's file and direction (the settings choose them), and whether
    // the user agreed to replace the file there.
    std::string kdbxPath;
    bool kdbxExporting = true;
    bool kdbxReplace = false;
    // The type and style lists' target.
    std::function<void(const std::string&)> choiceMade;
    std::string choiceShown;

private:
    AppContext& ctx_;
    WalletStore store_;
    WalletKey key_;
    std::optional<PlistDict> wallet_;
};

// The key guard of one Wallet screen.
class WalletGuard : public GuardedScreen, public CheckPasscodeDelegate {
public:
    // `entry`: the Wallet's first screen, which asks whenever the key is required as it opens;
    // the others ask on their first showing only while the session knows no key. Every screen
    // asks after the application became active. `registerScreen` false: a screen that forwards
    // to this guard itself (the picture viewer).
    WalletGuard(WalletDocument& doc, std::string screenName, bool entry = false, bool registerScreen = true);
    ~WalletGuard() override;

    void viewWillAppear() override;
    void applicationDidBecomeActive() override;
    void setNeedSecurityCheck() override { needCheck_ = true; }
    bool verifyPasscode(const std::string& text, int tag) override;

    bool checkInProgress() const { return inProgress_; }
    // Called after a right key (screens reload what they show).
    std::function<void()> onUnlocked;
    // Asks for the key once for an action (the settings' "Reset Category", turning the key off):
    // `done` learns whether the right key was given.
    static void askOnce(WalletDocument& doc, int tag, std::function<void(bool)> done);

private:
    void openCheck();

    WalletDocument& doc_;
    std::string name_;
    bool entry_ = false;
    bool registered_ = true;
    bool shownBefore_ = false;
    bool needCheck_ = false;
    bool inProgress_ = false;
    Lifetime lifetime_;
};

QString qs(const std::string& s);
QString walletText(const char* key);
// The picture URL of a stored icon name ("icon_wallet_07.png" → its glyph and colour in QML).
int iconNumber(const std::string& iconPath);

}  // namespace pk
