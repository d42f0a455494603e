pragma ComponentBehavior: Bound

import QtQuick
import Pocketkit.Common
import Pocketkit.Translator

// The Favorites tab: one 55-point row per saved translation, source line over target line.
// A tap reopens it on the Translate tab; in editing mode each row has a delete control and a
// handle to drag it to another place.
Item {
    id: view
    property TranslatorFavoriteViewController controller

    Rectangle { anchors.fill: parent; color: "#ffffff" }

    ListView {
        id: list
        objectName: "translatorFavoritesList"
        anchors.fill: parent
        clip: true
        model: view.controller.rows
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "favoriteRow" + index
            Accessible.role: Accessible.ListItem
            Accessible.name: row.modelData.sourceLine + ", " + row.modelData.targetLine
            Accessible.onPressAction: view.controller.selectRow(row.index)
            width: list.width
            height: 55

            Rectangle {
                anchors.fill: parent
                color: rowArea.pressed ? "#e5effa" : (row.index % 2 ? "#f7f9fc" : "#ffffff")
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }

            Text {
                id: deleteControl
                objectName: "deleteControl" + row.index
                Accessible.role: Accessible.Button
                Accessible.name: Texts.tr("Delete")
                Accessible.onPressAction: view.controller.deleteRow(row.index)
                visible: view.controller.editing
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.iconFont
                font.pixelSize: 24
                color: Style.destructive
                text: "\ue15c"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: view.controller.deleteRow(row.index)
                }
            }

            Column {
                anchors.left: view.controller.editing ? deleteControl.right : parent.left
                anchors.leftMargin: 10
                anchors.right: accessory.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Repeater {
                    model: [
                        { "icon": "\ue8e2", "line": row.modelData.sourceLine, "color": "#1f2d3d" },
                        { "icon": "\ue5c8", "line": row.modelData.targetLine, "color": "#2d6a4f" }
                    ]
                    delegate: Row {
                        id: line
                        required property var modelData
                        spacing: 6
                        Text {
                            font.family: Style.iconFont
                            font.pixelSize: 15
                            color: "#8795a8"
                            text: line.modelData.icon
                        }
                        Text {
                            width: row.width - 110
                            elide: Text.ElideRight
                            font.pixelSize: 14
                            color: line.modelData.color
                            text: line.modelData.line
                        }
                    }
                }
            }

            Text {
                id: accessory
                objectName: "moveHandle" + row.index
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.iconFont
                font.pixelSize: 22
                color: "#b0b8c4"
                text: view.controller.editing ? "\ue25d" : "\ue5cc"
            }

            MouseArea {
                id: rowArea
                anchors.fill: parent
                anchors.leftMargin: view.controller.editing ? 44 : 0
                anchors.rightMargin: view.controller.editing ? 44 : 0
                enabled: !view.controller.editing
                onClicked: view.controller.selectRow(row.index)
            }
            // In editing mode the handle drags the row to the place where it is let go.
            MouseArea {
                anchors.right: parent.right
                width: 44
                height: parent.height
                enabled: view.controller.editing
                onReleased: mouse => {
                    const y = mapToItem(list.contentItem, mouse.x, mouse.y).y
                    const to = Math.max(0, Math.min(view.controller.count - 1, Math.floor(y / 55)))
                    view.controller.moveRow(row.index, to)
                }
            }
        }
    }
}
