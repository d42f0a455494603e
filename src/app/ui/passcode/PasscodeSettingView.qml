import QtQuick
import QtQuick.Controls
import Pocketkit.App
import Pocketkit.Common

// "Security": the passcode lock's switches and lists.
SettingsPage {
    id: view
    objectName: "PasscodeSettingView"
    PasscodeSettingViewController { id: ctl }

    title: ctl.tr("Security")
    rightButtonText: ctl.tr("Done")
    onRightClicked: ctl.done()
    StackView.onActivating: ctl.viewWillAppear()

    GroupBox {
        header: ctl.tr("Passcode Lock")
        TableRow {
            objectName: "toggleRow"
            text: ctl.toggleRowTitle
            textColor: Style.tint
            onClicked: ctl.togglePasscode()
        }
        TableRow {
            objectName: "changeRow"
            text: ctl.tr("Change Passcode")
            textColor: ctl.passcodeOn ? Style.tint : Style.secondaryText
            onClicked: ctl.changePasscode()
        }
        TableRow {
            objectName: "simpleRow"
            text: ctl.tr("Simple Passcode")
            last: !ctl.passcodeOn
            accessory: PhoneSwitch {
                name: ctl.tr("Simple Passcode")
                checked: ctl.simplePasscode
                onToggled: (on) => ctl.setSimplePasscode(on)
            }
        }
        DetailRow {
            objectName: "requireForRow"
            visible: ctl.passcodeOn
            height: visible ? 54 : 0
            text: ctl.tr("Require Passcode for")
            detailText: ctl.requireForDetail
            onClicked: ctl.openAreaList()
        }
        DetailRow {
            objectName: "requireAfterRow"
            visible: ctl.passcodeOn
            height: visible ? 54 : 0
            text: ctl.tr("Require Passcode")
            detailText: ctl.requireAfterDetail
            last: true
            onClicked: ctl.openGraceList()
        }
    }

    GroupBox {
        visible: ctl.walletRowVisible || ctl.dataManagementRowVisible
        height: visible ? implicitHeight : 0
        TableRow {
            visible: ctl.walletRowVisible
            height: visible ? Style.rowHeight : 0
            text: ctl.tr("Wallet")
            chevron: true
            onClicked: ctl.openWallet()
        }
        TableRow {
            visible: ctl.dataManagementRowVisible
            height: visible ? Style.rowHeight : 0
            text: ctl.tr("Data Management")
            chevron: true
            last: true
            onClicked: ctl.openDataManagement()
        }
    }
}
