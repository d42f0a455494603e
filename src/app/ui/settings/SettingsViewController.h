#pragma once
// The Settings screen: the application-wide switches, the rows that open the other screens of
// the Settings area, and "Done", which returns to the springboard.

#include "app/PasscodeGuard.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pk {

struct AppContext;

class SettingsViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useShakeToClear READ useShakeToClear WRITE setUseShakeToClear NOTIFY switchesChanged)
    Q_PROPERTY(bool useSoundEffects READ useSoundEffects WRITE setUseSoundEffects NOTIFY switchesChanged)
    Q_PROPERTY(
        bool dashboardOnStartup READ dashboardOnStartup WRITE setDashboardOnStartup NOTIFY switchesChanged)
    Q_PROPERTY(
        bool useLEDInFlashlight READ useLEDInFlashlight WRITE setUseLEDInFlashlight NOTIFY switchesChanged)
    // The LED switch exists only on the one device model with a flash LED for the torch.
    Q_PROPERTY(bool showsLEDSwitch READ showsLEDSwitch CONSTANT)
    Q_PROPERTY(QString defaultAppLabel READ defaultAppLabel NOTIFY switchesChanged)
    // Whether the session starts Pocketkit hidden at login (an autostart entry), so that alarms
    // ring where no user service manager keeps them.
    Q_PROPERTY(bool startAtLogin READ startAtLogin WRITE setStartAtLogin NOTIFY switchesChanged)

public:
    // Screen names of the rows.
    static constexpr const char* SecurityScreen = "PasscodeSettingViewController";
    static constexpr const char* AppearanceScreen = "ThemeSettingsViewController";
    static constexpr const char* CustomizeAppsScreen = "ToolBuilderViewController";
    static constexpr const char* WebAppsScreen = "WebToolAddViewController";
    static constexpr const char* DefaultAppScreen = "DefAppSelectViewController";

    explicit SettingsViewController(QObject* parent = nullptr);  // context: AppContext::current()
    explicit SettingsViewController(AppContext& context, QObject* parent = nullptr);

    bool useShakeToClear() const;
    bool useSoundEffects() const;
    bool dashboardOnStartup() const;
    bool useLEDInFlashlight() const;
    bool showsLEDSwitch() const;
    QString defaultAppLabel() const;
    bool startAtLogin() const;

    // Each switch is stored and flushed as it is flipped.
    void setUseShakeToClear(bool on);
    void setUseSoundEffects(bool on);
    void setDashboardOnStartup(bool on);
    void setUseLEDInFlashlight(bool on);
    // Writes or removes the autostart entry; the switch shows what is on disk afterwards.
    void setStartAtLogin(bool on);

    // The screen is shown (again): the switches and labels show the stored values.
    Q_INVOKABLE void viewWillAppear();
    // Opens the screen behind a row; a screen that is not part of the application yet opens nothing.
    // With the passcode on, "Security" opens only after the passcode is given.
    Q_INVOKABLE bool openRow(const QString& screenName);
    Q_INVOKABLE bool rowAvailable(const QString& screenName) const;
    // Stores when the Settings area was left, then returns to the springboard.
    Q_INVOKABLE void done();
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void switchesChanged();

private:
    bool readBool(const char* key) const;
    void storeBool(const char* key, bool on);
    AppContext& ctx_;
    PasscodeGuard guard_;
    // Host callbacks (alerts, sheets, timers, passcode checks) run only while this lives.
    Lifetime lifetime_;
};

}  // namespace pk
