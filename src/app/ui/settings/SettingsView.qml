import QtQuick
import QtQuick.Controls
import Pocketkit.App
import Pocketkit.Common

// Settings: the switches and the rows that open the other screens of the Settings area.
SettingsPage {
    id: view
    objectName: "SettingsView"
    SettingsViewController { id: ctl }

    title: ctl.tr("Settings")
    rightButtonText: ctl.tr("Done")
    onRightClicked: ctl.done()
    StackView.onActivating: ctl.viewWillAppear()

    GroupBox {
        TableRow {
            text: ctl.tr("Use Shake To Clear")
            glyph: "vibration"
            glyphColor: "#ff9500"
            accessory: PhoneSwitch {
                name: ctl.tr("Use Shake To Clear")
                objectName: "shakeSwitch"
                checked: ctl.useShakeToClear
                onToggled: (on) => ctl.useShakeToClear = on
            }
        }
        TableRow {
            text: ctl.tr("Use Sound Effects")
            glyph: "volume_up"
            glyphColor: "#ff2d55"
            accessory: PhoneSwitch {
                name: ctl.tr("Use Sound Effects")
                objectName: "soundSwitch"
                checked: ctl.useSoundEffects
                onToggled: (on) => ctl.useSoundEffects = on
            }
        }
        TableRow {
            text: ctl.tr("Dashboard On Startup")
            glyph: "dashboard"
            glyphColor: "#5856d6"
            accessory: PhoneSwitch {
                name: ctl.tr("Dashboard On Startup")
                objectName: "dashboardSwitch"
                checked: ctl.dashboardOnStartup
                onToggled: (on) => ctl.dashboardOnStartup = on
            }
        }
        TableRow {
            text: ctl.tr("Start at Login")
            glyph: "login"
            glyphColor: "#34c759"
            last: !ctl.showsLEDSwitch
            accessory: PhoneSwitch {
                name: ctl.tr("Start at Login")
                objectName: "startAtLoginSwitch"
                checked: ctl.startAtLogin
                onToggled: (on) => ctl.startAtLogin = on
            }
        }
        TableRow {
            visible: ctl.showsLEDSwitch
            height: visible ? implicitHeight : 0
            text: ctl.tr("Use LED in Flashlight")
            glyph: "flashlight_on"
            glyphColor: "#8e8e93"
            last: true
            accessory: PhoneSwitch {
                name: ctl.tr("Use LED in Flashlight")
                checked: ctl.useLEDInFlashlight
                onToggled: (on) => ctl.useLEDInFlashlight = on
            }
        }
    }

    GroupBox {
        TableRow {
            objectName: "securityRow"
            text: ctl.tr("Security")
            glyph: "lock"
            glyphColor: "#8e8e93"
            chevron: true
            onClicked: ctl.openRow("PasscodeSettingViewController")
        }
        TableRow {
            objectName: "appearanceRow"
            text: ctl.tr("Appearance")
            glyph: "palette"
            glyphColor: "#34aadc"
            chevron: true
            onClicked: ctl.openRow("ThemeSettingsViewController")
        }
        TableRow {
            objectName: "customizeAppsRow"
            text: ctl.tr("Customize Apps")
            glyph: "apps"
            glyphColor: "#4cd964"
            chevron: true
            onClicked: ctl.openRow("ToolBuilderViewController")
        }
        TableRow {
            objectName: "webAppsRow"
            text: ctl.tr("Web Apps")
            glyph: "public"
            glyphColor: "#007aff"
            chevron: true
            onClicked: ctl.openRow("WebToolAddViewController")
        }
        TableRow {
            objectName: "defaultAppRow"
            text: ctl.defaultAppLabel
            glyph: "star"
            glyphColor: "#ffcc00"
            chevron: true
            last: true
            onClicked: ctl.openRow("DefAppSelectViewController")
        }
    }
}
