pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Units

// The favourites editor: one grouped row per category with "<units> / <favourites>"; a row
// opens the category's unit list.
ToolScreen {
    id: screen
    property UnitFavoriteSetViewController controller: UnitFavoriteSetViewController {}

    title: controller.title
    showAppsButton: false
    backButtonText: controller.doneButtonTitle
    onBackButtonClicked: screen.controller.doneButton()

    StackView.onActivating: controller.viewWillAppear()

    readonly property int rowHeight: 46

    Flickable {
        anchors.fill: parent
        contentHeight: group.y + group.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Rectangle {
            id: group
            objectName: "unitFavoriteCategories"
            y: 20
            x: 10
            width: parent.width - 20
            height: screen.controller.rows.length * screen.rowHeight
            radius: 10
            color: Style.groupBackground
            border.color: "#e0e0e5"
            clip: true

            Repeater {
                model: screen.controller.rows
                delegate: Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "unitFavoriteCategory" + index
                    Accessible.role: Accessible.ListItem
                    Accessible.name: row.modelData.detail ? row.modelData.name + ", " + row.modelData.detail : row.modelData.name
                    Accessible.onPressAction: screen.controller.selectRow(row.index)
                    y: index * screen.rowHeight
                    width: group.width
                    height: screen.rowHeight
                    radius: 10
                    color: area.pressed ? "#e5e5ea" : "transparent"

                    Rectangle {
                        id: badge
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 29
                        height: 29
                        radius: 7
                        color: row.modelData.color
                        Text {
                            anchors.centerIn: parent
                            font.family: Style.iconFont
                            font.pixelSize: 19
                            color: "white"
                            text: row.modelData.icon
                        }
                    }
                    Text {
                        anchors.left: badge.right
                        anchors.leftMargin: 12
                        anchors.right: detail.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        font.pixelSize: Style.bodySize
                        color: Style.text
                        text: row.modelData.name
                    }
                    Text {
                        id: detail
                        anchors.right: chevron.left
                        anchors.rightMargin: 2
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: Style.bodySize
                        color: Style.secondaryText
                        text: row.modelData.detail
                    }
                    Text {
                        id: chevron
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: Style.iconFont
                        font.pixelSize: 22
                        color: "#c4c4c9"
                        text: "chevron_right"
                    }
                    Rectangle {
                        visible: row.index > 0
                        x: 53
                        width: parent.width - 53
                        height: 1
                        color: Style.separator
                    }
                    MouseArea { id: area; anchors.fill: parent; onClicked: screen.controller.selectRow(row.index) }
                }
            }
        }
    }
}
