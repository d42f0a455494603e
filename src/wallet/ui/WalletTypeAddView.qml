pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Wallet

// The category editor: name ("Description"), icon, fields (tap to edit, arrows to move, the red
// button removes), "Add New Field", and "Delete Category" for an existing category.
ToolScreen {
    id: screen
    objectName: "WalletTypeAddView"
    WalletTypeAddViewController { id: ctl }
    property alias controller: ctl
    title: ctl.title
    backButtonText: ctl.tr("Cancel")
    rightButtonText: ctl.tr("Save")
    onRightButtonClicked: ctl.save()
    StackView.onActivating: ctl.viewWillAppear()

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 30
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 0
            Item { width: 1; height: 16 }
            Rectangle {
                width: parent.width
                height: 56
                color: "white"
                Rectangle {
                    objectName: "iconButton"
                    Accessible.role: Accessible.Button
                    Accessible.name: Texts.tr("Icon")
                    Accessible.onPressAction: ctl.chooseIcon()
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    radius: 10
                    color: "#f2f4f7"
                    WalletIcon { anchors.centerIn: parent; number: ctl.icon }
                    MouseArea { Accessible.role: Accessible.Button; Accessible.name: Texts.tr("Icon"); Accessible.onPressAction: ctl.chooseIcon(); anchors.fill: parent; onClicked: ctl.chooseIcon() }
                }
                TextInput {
                    id: nameField
                    objectName: "nameField"
                    x: 68
                    width: parent.width - 80
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 18
                    clip: true
                    text: ctl.name
                    onTextEdited: ctl.name = nameField.text
                    Text { visible: nameField.text === ""; font.pixelSize: 18; color: "#b8b8bf"; text: ctl.tr("Description") }
                }
            }
            Text { x: 15; topPadding: 18; bottomPadding: 6; font.pixelSize: 13; color: Style.secondaryText; text: ctl.tr("Fields") }
            Repeater {
                model: ctl.fields
                Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    width: column.width
                    height: 50
                    color: rowMouse.pressed ? "#d9d9de" : "white"
                    Rectangle { anchors.bottom: parent.bottom; x: 15; width: parent.width - 15; height: 1; color: Style.separator }
                    Text {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: Style.iconFont
                        font.pixelSize: 22
                        color: Style.destructive
                        text: "remove_circle"
                        MouseArea { Accessible.role: Accessible.Button; Accessible.name: Texts.tr("Delete"); Accessible.onPressAction: ctl.removeField(row.index); anchors.fill: parent; anchors.margins: -6; onClicked: ctl.removeField(row.index) }
                    }
                    Column {
                        x: 42
                        width: parent.width - 120
                        anchors.verticalCenter: parent.verticalCenter
                        Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: 16; text: row.modelData.name !== "" ? row.modelData.name : "—" }
                        Text { font.pixelSize: 12; color: Style.secondaryText; text: row.modelData.type + " · " + row.modelData.style }
                    }
                    MouseArea { Accessible.role: Accessible.ListItem; Accessible.name: row.modelData.name + ", " + row.modelData.type + " · " + row.modelData.style; Accessible.onPressAction: ctl.editField(row.index); id: rowMouse; anchors.fill: parent; anchors.leftMargin: 40; anchors.rightMargin: 70; onClicked: ctl.editField(row.index) }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Text {
                            font.family: Style.iconFont; font.pixelSize: 24; color: "#9aa3b0"; text: "keyboard_arrow_up"
                            MouseArea { Accessible.role: Accessible.Button; Accessible.name: Texts.tr("Up"); Accessible.onPressAction: ctl.moveField(row.index, row.index - 1); anchors.fill: parent; onClicked: ctl.moveField(row.index, row.index - 1) }
                        }
                        Text {
                            font.family: Style.iconFont; font.pixelSize: 24; color: "#9aa3b0"; text: "keyboard_arrow_down"
                            MouseArea { Accessible.role: Accessible.Button; Accessible.name: Texts.tr("Down"); Accessible.onPressAction: ctl.moveField(row.index, row.index + 1); anchors.fill: parent; onClicked: ctl.moveField(row.index, row.index + 1) }
                        }
                    }
                }
            }
            Rectangle {
                objectName: "addField"
                width: column.width
                height: 46
                color: addMouse.pressed ? "#d9d9de" : "white"
                Text { x: 15; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 16; color: Style.tint; text: ctl.tr("Add New Field") }
                MouseArea { Accessible.role: Accessible.Button; Accessible.name: ctl.tr("Add New Field"); Accessible.onPressAction: ctl.addField(); id: addMouse; anchors.fill: parent; onClicked: ctl.addField() }
            }
            Item { width: 1; height: 24 }
            Rectangle {
                objectName: "deleteCategory"
                visible: ctl.existing
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                height: 44
                radius: 8
                color: Style.destructive
                Text { anchors.centerIn: parent; color: "white"; font.pixelSize: 17; font.bold: true; text: ctl.tr("Delete Category") }
                MouseArea { anchors.fill: parent; onClicked: ctl.deleteItem() }
            }
        }
    }
}
