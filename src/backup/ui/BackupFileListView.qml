pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common
import Pocketkit.Backup

// "Select File": the backups in the Documents folder; files that are no backup show grey.
BackupPage {
    id: screen
    objectName: "BackupFileListView"
    BackupFileListViewController { id: ctl }
    property alias controller: ctl
    title: ctl.title
    leftButtonText: ctl.buttonsVisible ? ctl.tr("Back") : ""
    leftButtonBack: true
    rightButtonText: ctl.buttonsVisible ? ctl.editTitle : ""
    onLeftClicked: ctl.back()
    onRightClicked: ctl.toggleEdit()

    ListView {
        id: list
        anchors.fill: parent
        anchors.topMargin: 12
        interactive: ctl.listEnabled
        model: ctl.rows
        delegate: Rectangle {
            id: fileRow
            required property var modelData
            required property int index
            objectName: "file_" + fileRow.index
            Accessible.role: Accessible.ListItem
            Accessible.name: fileRow.modelData.name
            Accessible.onPressAction: ctl.tapRow(fileRow.index)
            width: list.width
            height: Style.rowHeight
            color: rowMouse.pressed ? "#d9d9de" : "white"
            Rectangle { anchors.bottom: parent.bottom; x: 15; width: parent.width - 15; height: 1; color: Style.separator }
            Text {
                x: 15
                width: parent.width - 90
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideMiddle
                font.pixelSize: 13
                font.bold: true
                color: fileRow.modelData.checked ? "#4c566c" : (fileRow.modelData.grey ? "#b8b8bf" : Style.text)
                text: fileRow.modelData.name
            }
            Text {
                visible: fileRow.modelData.checked
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.iconFont
                font.pixelSize: 20
                color: "#4c566c"
                text: "check"
            }
            Rectangle {
                objectName: "delete_" + fileRow.index
                Accessible.role: Accessible.Button
                Accessible.name: ctl.tr("Delete")
                Accessible.onPressAction: ctl.deleteRow(fileRow.index)
                visible: ctl.editing
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 70
                height: 30
                radius: 6
                color: Style.destructive
                Text { anchors.centerIn: parent; color: "white"; font.pixelSize: 14; font.bold: true; text: ctl.tr("Delete") }
                MouseArea { anchors.fill: parent; onClicked: ctl.deleteRow(fileRow.index) }
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                anchors.rightMargin: ctl.editing ? 90 : 0
                enabled: ctl.listEnabled && !ctl.editing
                onClicked: ctl.tapRow(fileRow.index)
            }
        }
    }
}
