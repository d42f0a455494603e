pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Wallet

// The item list: a search bar, the items under their index letters on shaded rows (picture or
// icon, bold name, masked second line), the index down the side. Holding a row shows "Delete".
ToolScreen {
    id: screen
    objectName: "WalletItemsView"
    WalletItemsViewController { id: ctl }
    property alias controller: ctl
    property int deleteRow: -1
    title: ctl.title
    backButtonText: ctl.tr("Back")
    rightButtonText: ctl.tr("Add")
    onRightButtonClicked: ctl.addItem()
    onBackButtonClicked: screen.deleteRow = -1
    StackView.onActivating: ctl.viewWillAppear()

    Rectangle {
        id: searchBar
        width: parent.width
        height: 44
        color: "#c9c9ce"
        Rectangle {
            x: 8
            width: parent.width - (cancelSearch.visible ? cancelSearch.width + 24 : 16)
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            radius: 8
            color: "white"
            Text {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.iconFont
                font.pixelSize: 18
                color: Style.secondaryText
                text: "search"
            }
            TextInput {
                id: search
                objectName: "searchField"
                x: 30
                width: parent.width - 38
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 15
                clip: true
                inputMethodHints: Qt.ImhNoPredictiveText
                onActiveFocusChanged: if (activeFocus) ctl.beginSearch()
                onTextEdited: ctl.setSearchText(search.text)
                onAccepted: search.focus = false
            }
        }
        NavButton {
            id: cancelSearch
            objectName: "cancelSearch"
            visible: search.activeFocus || search.text !== ""
            anchors.right: parent.right
            anchors.rightMargin: 8
            fontSize: 15
            text: ctl.tr("Cancel")
            onClicked: {
                search.text = ""
                search.focus = false
                ctl.cancelSearch()
            }
        }
    }

    ListView {
        id: list
        objectName: "itemList"
        anchors.top: searchBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width - (ctl.searching ? 0 : 18)
        clip: true
        model: ctl.rows
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            readonly property bool header: row.modelData.header !== ""
            width: list.width
            height: row.header ? 22 : 60
            Rectangle {
                visible: row.header
                anchors.fill: parent
                color: "#f0f0f5"
                Text { x: 12; anchors.verticalCenter: parent.verticalCenter; font.bold: true; font.pixelSize: 14; color: "#555a63"; text: row.modelData.header }
            }
            Rectangle {
                visible: !row.header
                anchors.fill: parent
                color: Qt.rgba(row.modelData.shade === undefined ? 0 : row.modelData.shade,
                               row.modelData.shade === undefined ? 0 : row.modelData.shade,
                               row.modelData.shade === undefined ? 0 : row.modelData.shade, 0.6)
                Image {
                    id: thumb
                    visible: row.modelData.picture !== ""
                    x: 6
                    width: 48
                    height: 48
                    anchors.verticalCenter: parent.verticalCenter
                    source: row.modelData.picture !== undefined ? row.modelData.picture : ""
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 96; sourceSize.height: 96
                    clip: true
                }
                WalletIcon {
                    visible: row.modelData.picture === ""
                    x: 10
                    width: 40
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                    number: row.modelData.icon !== undefined ? row.modelData.icon : 1
                }
                Column {
                    x: 62
                    width: parent.width - 70 - (deleteButton.visible ? deleteButton.width : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: 20; font.bold: true; color: "white"; text: row.modelData.name !== undefined ? row.modelData.name : "" }
                    Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: 16; color: "#eef1f6"; text: row.modelData.detail !== undefined ? row.modelData.detail : "" }
                }
                MouseArea {
                    Accessible.role: Accessible.ListItem
                    Accessible.name: (row.modelData.name !== undefined ? row.modelData.name : "") + (row.modelData.detail ? ", " + row.modelData.detail : "")
                    Accessible.onPressAction: ctl.selectRow(row.index)
                    anchors.fill: parent
                    onClicked: screen.deleteRow === row.index ? ctl.editRow(row.index) : ctl.selectRow(row.index)
                    onPressAndHold: screen.deleteRow = row.index
                }
                Rectangle {
                    id: deleteButton
                    objectName: "deleteItem"
                    visible: screen.deleteRow === row.index
                    anchors.right: parent.right
                    height: parent.height
                    width: 80
                    color: Style.destructive
                    Text { anchors.centerIn: parent; color: "white"; font.pixelSize: 16; text: ctl.tr("Delete") }
                    MouseArea {
                        Accessible.role: Accessible.Button
                        Accessible.name: ctl.tr("Delete")
                        Accessible.onPressAction: {
                            screen.deleteRow = -1
                            ctl.deleteRow(row.index)
                        }
                        anchors.fill: parent
                        onClicked: {
                            screen.deleteRow = -1
                            ctl.deleteRow(row.index)
                        }
                    }
                }
            }
        }
        Text {
            anchors.centerIn: parent
            visible: list.count === 0
            font.pixelSize: 15
            color: Style.secondaryText
            text: ctl.searching ? ctl.tr("No Results") : ctl.tr("No Items")
        }
    }

    // The index down the side: a tap scrolls to that letter's section.
    Column {
        visible: !ctl.searching
        anchors.right: parent.right
        anchors.top: searchBar.bottom
        anchors.bottom: parent.bottom
        width: 18
        Repeater {
            model: ctl.indexTitles
            Text {
                required property string modelData
                width: 18
                height: Math.max(8, (screen.height - 44 - 44) / Math.max(1, ctl.indexTitles.length))
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 9
                font.bold: true
                color: Style.tint
                text: modelData
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        const r = ctl.rowForIndexTitle(parent.modelData)
                        if (r >= 0) list.positionViewAtIndex(r, ListView.Beginning)
                    }
                }
            }
        }
    }
}
