pragma ComponentBehavior: Bound

import QtQuick
import Pocketkit.Common
import Pocketkit.Units

// One category's units in the favourites editor: a check mark and blue text on each favourite;
// a tap adds or removes it.
ToolScreen {
    id: screen
    property UnitFavoritesItemSetViewController controller: UnitFavoritesItemSetViewController {}

    title: controller.title
    showAppsButton: false
    backButtonText: controller.doneButtonTitle
    onBackButtonClicked: screen.controller.doneButton()

    readonly property int rowHeight: 44

    ListView {
        id: list
        objectName: "unitFavoriteUnits"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        topMargin: 20
        bottomMargin: 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.controller.rows
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            readonly property bool first: index === 0
            readonly property bool last: index === list.count - 1
            objectName: "unitFavoriteUnit" + index
            Accessible.role: Accessible.ListItem
            Accessible.name: row.modelData.name
            Accessible.checkable: true
            Accessible.checked: row.modelData.checked === true
            Accessible.onPressAction: screen.controller.selectRow(row.index)
            width: list.width
            height: screen.rowHeight
            color: area.pressed ? "#e5e5ea" : Style.groupBackground
            // Rounded ends of the group.
            radius: first || last ? 10 : 0
            Rectangle {
                visible: !row.first && !row.last
                anchors.fill: parent
                color: row.color
            }
            Rectangle {
                visible: row.first && !row.last
                anchors.bottom: parent.bottom
                width: parent.width
                height: 12
                color: row.color
            }
            Rectangle {
                visible: row.last && !row.first
                width: parent.width
                height: 12
                color: row.color
            }
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: mark.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: Style.bodySize
                color: row.modelData.checked ? Style.tint : Style.text
                text: row.modelData.name
            }
            Text {
                id: mark
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.iconFont
                font.pixelSize: 22
                color: Style.tint
                visible: row.modelData.checked
                text: "check"
            }
            Rectangle {
                visible: !row.first
                x: 16
                width: parent.width - 16
                height: 1
                color: Style.separator
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: screen.controller.selectRow(row.index) }
        }
    }
}
