#pragma once
// "Wallet Settings": "Reset Wallet Data" and "Reset Category"; the key switch ("Turn Encryption
// On" / "Off"), "Change Encryption Key" and, with a key, "Require Encryption Key"; "Export to
// KeePass…" and "Import from KeePass…". Also the handler of the key screens these rows open.

#include "WalletSessionUi.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

// Answers the key screens for setting, changing and turning off the key. Tags: 3 set, 4 and
// 10000 turn off, 5 change.
class WalletKeyChanges : public CheckPasscodeDelegate {
public:
    explicit WalletKeyChanges(WalletDocument& doc) : doc_(doc) {}
    bool verifyPasscode(const std::string& text, int tag) override;
    bool canPasscodeChangeFrom(const std::optional<std::string>& oldKey, const std::string& newKey,
                               const std::string& hint, int tag) override;
    // Opens the key screen for turning the key on (set mode) or off (verify mode).
    bool toggle(int tag, std::function<void(bool)> finished);
    bool change(std::function<void(bool)> finished);

private:
    bool present(int mode, int tag, std::function<void(bool)> finished);
    WalletDocument& doc_;
};

class WalletSettingsViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Maps {section, title, detail, enabled, action}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit WalletSettingsViewController(QObject* parent = nullptr);
    WalletSettingsViewController(AppContext& context, QObject* parent = nullptr);

    QVariantList rows() const;

    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void selectAction(const QString& action);
    Q_INVOKABLE void done();
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void changed();

private:
    void resetCategory();
    void resetWalletData();
    // Runs `then` at once without a user key, else after the key is given again.
    void unlocked(std::function<void()> then);
    void exportKeePass();
    void importKeePass();
    void openKdbxPassword(bool exporting, const std::string& path, bool replace);

    WalletDocument& doc_;
    WalletKeyChanges changes_;
    PasscodeGuard passcodeGuard_;
    bool keySet_ = false;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
