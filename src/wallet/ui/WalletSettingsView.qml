pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Wallet

// "Wallet Settings": the reset rows, the key rows and the KeePass rows, grouped by section.
ToolScreen {
    id: screen
    objectName: "WalletSettingsView"
    WalletSettingsViewController { id: ctl }
    property alias controller: ctl
    title: ctl.tr("Wallet Settings")
    showAppsButton: false
    rightButtonText: ctl.tr("Done")
    onRightButtonClicked: ctl.done()
    StackView.onActivating: ctl.viewWillAppear()

    // With a key set the rows can be taller than a small window: they scroll.
    Flickable {
        anchors.fill: parent
        contentHeight: rowsColumn.height + 20
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: rowsColumn
            width: parent.width
            Repeater {
                model: ctl.rows
                Column {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property bool firstOfSection: row.index === 0 || ctl.rows[row.index - 1].section !== row.modelData.section
                    width: parent.width
                    Text { visible: row.firstOfSection; x: 15; topPadding: 20; bottomPadding: 6; font.pixelSize: 13; color: Style.secondaryText; text: row.modelData.section }
                    Rectangle {
                        objectName: "row_" + row.modelData.action
                        Accessible.role: Accessible.Button
                        Accessible.name: row.modelData.detail ? row.modelData.title + ", " + row.modelData.detail : row.modelData.title
                        Accessible.onPressAction: if (row.modelData.enabled) ctl.selectAction(row.modelData.action)
                        width: parent.width
                        height: Style.rowHeight
                        color: rowMouse.pressed && row.modelData.enabled ? "#d9d9de" : "white"
                        Rectangle { anchors.bottom: parent.bottom; x: 15; width: parent.width - 15; height: 1; color: Style.separator }
                        Text { x: 15; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 17; color: row.modelData.enabled ? Style.text : "#b8b8bf"; text: row.modelData.title }
                        Text { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 15; color: Style.secondaryText; text: row.modelData.detail }
                        MouseArea { id: rowMouse; anchors.fill: parent; enabled: row.modelData.enabled; onClicked: ctl.selectAction(row.modelData.action) }
                    }
                    Text { visible: row.modelData.action === "require"; x: 15; topPadding: 8; font.pixelSize: 12; color: Style.secondaryText; text: ctl.tr("Shorter times are more secure") }
                }
            }
        }
    }
}
