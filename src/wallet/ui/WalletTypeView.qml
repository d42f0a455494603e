pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Wallet

// The category list: "All Categories" (or "Add Catetory"), then each category with its icon and
// count; "Edit" turns on editing (tap to edit, the red button deletes, "Add" adds).
ToolScreen {
    id: screen
    objectName: "WalletTypeView"
    WalletTypeViewController { id: ctl }
    property alias controller: ctl
    title: ctl.title
    rightButtonText: ctl.editing ? ctl.tr("Done") : ctl.tr("Edit")
    onRightButtonClicked: ctl.toggleEditing()
    onAppsButtonClicked: ctl.leave()
    StackView.onActivating: ctl.viewWillAppear()

    ListView {
        id: list
        objectName: "categoryList"
        anchors.top: parent.top
        anchors.bottom: toolbar.top
        width: parent.width
        clip: true
        model: ctl.rows
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            width: list.width
            height: 52
            color: rowMouse.pressed ? "#d9d9de" : "white"
            Rectangle { anchors.bottom: parent.bottom; x: 56; width: parent.width - 56; height: 1; color: Style.separator }
            Text {
                visible: ctl.editing && row.modelData.kind === "category"
                objectName: "deleteCategory" + row.index
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.iconFont
                font.pixelSize: 22
                color: Style.destructive
                text: "remove_circle"
                MouseArea { Accessible.role: Accessible.Button; Accessible.name: ctl.tr("Delete") + ", " + row.modelData.name; Accessible.onPressAction: ctl.deleteRow(row.index); anchors.fill: parent; anchors.margins: -6; onClicked: ctl.deleteRow(row.index) }
            }
            WalletIcon {
                visible: row.modelData.kind === "category"
                x: ctl.editing ? 40 : 14
                anchors.verticalCenter: parent.verticalCenter
                number: row.modelData.icon
            }
            Text {
                visible: row.modelData.kind !== "category"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.iconFont
                font.pixelSize: 30
                color: Style.tint
                text: row.modelData.kind === "add" ? "add_circle_outline" : "folder_special"
            }
            Text {
                x: ctl.editing && row.modelData.kind === "category" ? 82 : 56
                width: parent.width - x - 70
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: 17
                font.bold: row.modelData.kind === "all"
                color: row.modelData.kind === "add" ? Style.tint : Style.text
                text: row.modelData.name
            }
            Text {
                anchors.right: chevron.left
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 15
                color: Style.secondaryText
                text: row.modelData.count > 0 ? row.modelData.count : ""
            }
            Text {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.iconFont
                font.pixelSize: 22
                color: "#c7c7cc"
                text: "chevron_right"
            }
            MouseArea {
                Accessible.role: Accessible.ListItem
                Accessible.name: row.modelData.name
                Accessible.onPressAction: ctl.selectRow(row.index)
                id: rowMouse
                anchors.fill: parent
                anchors.leftMargin: ctl.editing ? 40 : 0
                onClicked: ctl.selectRow(row.index)
            }
        }
    }

    Rectangle {
        id: toolbar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 44
        color: Style.navigationBar
        Rectangle { width: parent.width; height: 1; color: Style.separator }
        NavButton {
            objectName: "encryptionSetting"
            anchors.left: parent.left
            anchors.leftMargin: 12
            fontSize: 15
            text: ctl.tr("Encryption Setting")
            onClicked: ctl.encryptionSetting()
        }
        NavButton {
            objectName: "addCategory"
            visible: ctl.editing
            anchors.right: parent.right
            anchors.rightMargin: 12
            fontSize: 15
            text: ctl.tr("Add")
            onClicked: ctl.addCategory()
        }
    }
}
