pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Wallet

// "Export to KeePass" / "Import from KeePass": the file, its password (twice for an export) and,
// for an export, the cipher. While the file is written or read the buttons are gone.
ToolScreen {
    id: screen
    objectName: "WalletKdbxPasswordView"
    WalletKdbxPasswordViewController { id: ctl }
    property alias controller: ctl
    title: ctl.title
    showAppsButton: false
    backButtonText: ctl.busy ? "" : ctl.tr("Cancel")
    rightButtonText: ctl.busy ? "" : ctl.tr(ctl.exporting ? "Export" : "Import")
    onRightButtonClicked: ctl.go(passwordField.text, verifyField.text)

    Connections {
        target: ctl
        function onFieldsCleared() {
            passwordField.text = ""
            verifyField.text = ""
            passwordField.forceActiveFocus()
        }
    }

    component Label: Text {
        x: 15
        topPadding: 18
        bottomPadding: 6
        font.pixelSize: 13
        color: Style.secondaryText
    }
    Column {
        width: parent.width
        Text {
            objectName: "kdbxMessage"
            x: 15
            width: parent.width - 30
            topPadding: 16
            wrapMode: Text.Wrap
            font.pixelSize: 15
            color: Style.text
            text: ctl.message
        }
        Text {
            objectName: "kdbxFileName"
            x: 15
            width: parent.width - 30
            topPadding: 8
            elide: Text.ElideMiddle
            font.pixelSize: 15
            font.bold: true
            color: Style.text
            text: ctl.fileName
        }
        Label { text: ctl.tr("Password") }
        Rectangle {
            objectName: "passwordRow"
            width: parent.width
            height: Style.rowHeight
            color: "white"
            TextInput {
                id: passwordField
                objectName: "passwordField"
                x: 15
                width: parent.width - 30
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 17
                echoMode: TextInput.Password
                clip: true
                enabled: !ctl.busy
                focus: true
                onAccepted: ctl.go(passwordField.text, verifyField.text)
            }
        }
        Label { visible: ctl.exporting; text: ctl.tr("Verify Password") }
        Rectangle {
            objectName: "verifyRow"
            visible: ctl.exporting
            width: parent.width
            height: Style.rowHeight
            color: "white"
            TextInput {
                id: verifyField
                objectName: "verifyField"
                x: 15
                width: parent.width - 30
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 17
                echoMode: TextInput.Password
                clip: true
                enabled: !ctl.busy
                onAccepted: ctl.go(passwordField.text, verifyField.text)
            }
        }
        Label { visible: ctl.exporting; text: ctl.tr("Encryption") }
        Repeater {
            model: ctl.exporting ? ctl.ciphers : []
            Rectangle {
                id: cipherRow
                required property string modelData
                required property int index
                objectName: "cipher_" + cipherRow.index
                Accessible.role: Accessible.RadioButton
                Accessible.name: cipherRow.modelData
                Accessible.onPressAction: if (!ctl.busy) ctl.cipher = cipherRow.index
                Accessible.checkable: true
                Accessible.checked: ctl.cipher === cipherRow.index
                width: parent.width
                height: Style.rowHeight
                color: cipherMouse.pressed ? "#d9d9de" : "white"
                Rectangle { anchors.bottom: parent.bottom; x: 15; width: parent.width - 15; height: 1; color: Style.separator }
                Text { x: 15; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 17; color: Style.text; text: cipherRow.modelData }
                Text { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; visible: ctl.cipher === cipherRow.index; font.family: Style.iconFont; font.pixelSize: 22; color: Style.tint; text: "check" }
                MouseArea { id: cipherMouse; anchors.fill: parent; enabled: !ctl.busy; onClicked: ctl.cipher = cipherRow.index }
            }
        }
        Text {
            objectName: "kdbxBusy"
            visible: ctl.busy
            x: 15
            topPadding: 18
            font.pixelSize: 15
            color: Style.secondaryText
            text: ctl.tr(ctl.exporting ? "Exporting…" : "Importing…")
        }
    }
}
