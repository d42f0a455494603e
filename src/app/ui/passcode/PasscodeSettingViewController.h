#pragma once
// "Security": turns the passcode on and off, changes it, switches between the simple (four
// digits) and full (text) forms, and opens the lists of guarded areas and of grace times.
// Every change is confirmed on a passcode screen that answers to this screen.

#include "app/PasscodeGuard.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pk {

struct AppContext;

class PasscodeSettingViewController : public QObject, public CheckPasscodeDelegate {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool passcodeOn READ passcodeOn NOTIFY changed)
    Q_PROPERTY(bool simplePasscode READ simplePasscode NOTIFY changed)
    Q_PROPERTY(QString toggleRowTitle READ toggleRowTitle NOTIFY changed)
    Q_PROPERTY(QString requireForDetail READ requireForDetail NOTIFY changed)
    Q_PROPERTY(QString requireAfterDetail READ requireAfterDetail NOTIFY changed)
    Q_PROPERTY(bool walletRowVisible READ walletRowVisible CONSTANT)
    Q_PROPERTY(bool dataManagementRowVisible READ dataManagementRowVisible CONSTANT)

public:
    static constexpr const char* AreaListScreen = "PasscodeTimingViewController";
    static constexpr const char* WalletScreen = "WalletSettingsViewController";
    static constexpr const char* DataManagementScreen = "DMMenuViewController";

    explicit PasscodeSettingViewController(QObject* parent = nullptr);  // context: AppContext::current()
    explicit PasscodeSettingViewController(AppContext& context, QObject* parent = nullptr);

    bool passcodeOn() const;
    bool simplePasscode() const;
    QString toggleRowTitle() const;
    QString requireForDetail() const;
    QString requireAfterDetail() const;
    bool walletRowVisible() const;
    bool dataManagementRowVisible() const;

    // The screen shows (again): rows follow the stored settings; a check may be owed.
    Q_INVOKABLE void viewWillAppear();
    // "Turn Passcode On" / "Turn Passcode Off".
    Q_INVOKABLE void togglePasscode();
    // "Change Passcode"; inert while the passcode is off.
    Q_INVOKABLE void changePasscode();
    // The "Simple Passcode" switch was flipped by the user.
    Q_INVOKABLE void setSimplePasscode(bool on);
    Q_INVOKABLE void openAreaList();
    Q_INVOKABLE void openGraceList();
    Q_INVOKABLE void openWallet();
    Q_INVOKABLE void openDataManagement();
    Q_INVOKABLE void done();
    Q_INVOKABLE QString tr(const QString& text) const;

    // CheckPasscodeDelegate
    bool verifyPasscode(const std::string& text, int tag) override;
    bool canPasscodeChangeFrom(const std::optional<std::string>& oldPasscode, const std::string& newPasscode,
                               const std::string& hint, int tag) override;

    PasscodeGuard& guard() { return guard_; }

signals:
    void changed();

private:
    PasscodeLock lock() const;
    bool open(bool fullForm, int mode, int tag);
    AppContext& ctx_;
    PasscodeGuard guard_;
    // Host callbacks (alerts, sheets, timers, passcode checks) run only while this lives.
    Lifetime lifetime_;
};

}  // namespace pk
