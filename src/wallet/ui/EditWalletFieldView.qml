import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Wallet

// The field editor: "Field Name", "Field Type" and (not for pictures) "Style".
ToolScreen {
    id: screen
    objectName: "EditWalletFieldView"
    EditWalletFieldViewController { id: ctl }
    property alias controller: ctl
    title: ctl.title
    backButtonText: ctl.tr("Cancel")
    rightButtonText: ctl.tr("Save")
    onRightButtonClicked: ctl.save()
    StackView.onActivating: ctl.viewWillAppear()

    Column {
        width: parent.width
        Text { x: 15; topPadding: 18; bottomPadding: 6; font.pixelSize: 13; color: Style.secondaryText; text: ctl.tr("Field Name") }
        Rectangle {
            width: parent.width
            height: Style.rowHeight
            color: "white"
            TextInput {
                id: nameField
                objectName: "nameField"
                x: 15
                width: parent.width - 30
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 17
                clip: true
                focus: true
                text: ctl.name
                onTextEdited: ctl.name = nameField.text
            }
        }
        Text { x: 15; topPadding: 18; bottomPadding: 6; font.pixelSize: 13; color: Style.secondaryText; text: ctl.tr("Field Type") }
        Rectangle {
            objectName: "typeRow"
            Accessible.role: Accessible.Button
            Accessible.name: ctl.tr("Field Type") + ", " + ctl.type
            Accessible.onPressAction: ctl.chooseType()
            width: parent.width
            height: Style.rowHeight
            color: typeMouse.pressed ? "#d9d9de" : "white"
            Text { x: 15; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 17; text: ctl.type }
            Text { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; font.family: Style.iconFont; font.pixelSize: 22; color: "#c7c7cc"; text: "chevron_right" }
            MouseArea { id: typeMouse; anchors.fill: parent; onClicked: ctl.chooseType() }
        }
        Text { visible: ctl.styleShown; x: 15; topPadding: 18; bottomPadding: 6; font.pixelSize: 13; color: Style.secondaryText; text: ctl.tr("Style") }
        Rectangle {
            objectName: "styleRow"
            Accessible.role: Accessible.Button
            Accessible.name: ctl.tr("Style") + ", " + ctl.style
            Accessible.onPressAction: ctl.chooseStyle()
            visible: ctl.styleShown
            width: parent.width
            height: Style.rowHeight
            color: styleMouse.pressed ? "#d9d9de" : "white"
            Text { x: 15; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 17; text: ctl.style }
            Text { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; font.family: Style.iconFont; font.pixelSize: 22; color: "#c7c7cc"; text: "chevron_right" }
            MouseArea { id: styleMouse; anchors.fill: parent; onClicked: ctl.chooseStyle() }
        }
    }
}
