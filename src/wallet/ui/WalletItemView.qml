pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Wallet

// One item: icon and name under "Description", the fields (pictures as previews, phone, web and
// mail rows with their buttons), the memo, and "Delete" at the foot.
ToolScreen {
    id: screen
    objectName: "WalletItemView"
    WalletItemViewController { id: ctl }
    property alias controller: ctl
    title: ctl.tr("Info")
    backButtonText: ctl.tr("Back")
    rightButtonText: ctl.tr("Edit")
    onRightButtonClicked: ctl.edit()
    StackView.onActivating: ctl.viewWillAppear()

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 20
        clip: true
        Column {
            id: column
            width: parent.width
            Rectangle {
                width: parent.width
                height: 76
                color: "#e9edf3"
                Rectangle {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    height: 56
                    radius: 12
                    color: "white"
                    border.color: "#d3d8e0"
                    WalletIcon { anchors.centerIn: parent; width: 40; height: 40; number: ctl.icon }
                }
                Column {
                    x: 80
                    width: parent.width - 90
                    anchors.verticalCenter: parent.verticalCenter
                    Text { font.pixelSize: 12; color: Style.secondaryText; text: ctl.tr("Description") }
                    Text { objectName: "itemName"; width: parent.width; elide: Text.ElideRight; font.pixelSize: 20; font.bold: true; text: ctl.itemName }
                }
            }
            Repeater {
                model: ctl.rows
                Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    width: column.width
                    height: row.modelData.height
                    color: rowMouse.pressed && row.modelData.selectable ? "#d9d9de" : "white"
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
                    Text {
                        x: 6
                        y: 10
                        width: 90
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        font.pixelSize: 13
                        font.bold: true
                        color: "#4f6b91"
                        text: row.modelData.name
                    }
                    Text {
                        visible: row.modelData.kind === "text" || (row.modelData.kind === "image" && row.modelData.picture === "")
                        x: 104
                        width: parent.width - x - 40
                        height: 40
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        font.pixelSize: 16
                        elide: Text.ElideRight
                        color: row.modelData.kind === "image" ? "#b0b0b5" : Style.text
                        text: row.modelData.value
                    }
                    Rectangle {
                        visible: row.modelData.kind === "image" && row.modelData.picture !== ""
                        x: 104
                        y: 5
                        width: 150
                        height: 150
                        radius: 5
                        clip: true
                        color: "#eeeeee"
                        Image {
                            anchors.fill: parent
                            source: row.modelData.picture
                            fillMode: Image.PreserveAspectCrop
                            sourceSize.width: 300; sourceSize.height: 300
                        }
                    }
                    Rectangle {
                        visible: row.modelData.kind === "memo"
                        x: 104
                        y: 8
                        width: parent.width - x - 10
                        height: parent.height - 16
                        radius: 6
                        color: "#f7f7f9"
                        Text {
                            anchors.fill: parent
                            anchors.margins: 6
                            wrapMode: Text.Wrap
                            font.pixelSize: 15
                            text: row.modelData.value
                        }
                    }
                    Text {
                        visible: row.modelData.accessory !== ""
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        y: 8
                        font.family: Style.iconFont
                        font.pixelSize: 22
                        color: Style.tint
                        text: row.modelData.accessory === "phone" ? "phone" : row.modelData.accessory === "web" ? "public" : "mail_outline"
                    }
                    MouseArea { Accessible.role: Accessible.ListItem; Accessible.name: row.modelData.value ? row.modelData.name + ", " + row.modelData.value : row.modelData.name; Accessible.onPressAction: ctl.selectRow(row.index); id: rowMouse; anchors.fill: parent; onClicked: ctl.selectRow(row.index) }
                }
            }
            Item { width: 1; height: 16 }
            Rectangle {
                objectName: "deleteButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                height: 44
                radius: 8
                color: deleteMouse.pressed ? Qt.darker(Style.destructive, 1.2) : Style.destructive
                Text { anchors.centerIn: parent; color: "white"; font.pixelSize: 17; font.bold: true; text: ctl.tr("Delete") }
                MouseArea { Accessible.role: Accessible.Button; Accessible.name: ctl.tr("Delete"); Accessible.onPressAction: ctl.deleteItem(); id: deleteMouse; anchors.fill: parent; onClicked: ctl.deleteItem() }
            }
        }
    }
}
