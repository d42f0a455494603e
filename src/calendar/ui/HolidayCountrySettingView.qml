pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Holidays

// The reorder screen: the chosen countries in order; the handle at the right drags a row to
// another place, the red button deletes it (while more than one remains). "Done" saves.
ToolScreen {
    id: screen
    property HolidayCountrySettingViewController controller: HolidayCountrySettingViewController {}

    title: controller.title
    showAppsButton: false
    rightButtonText: controller.doneButtonTitle
    onRightButtonClicked: controller.doneButton()

    readonly property int rowHeight: 48

    Item {
        id: header
        width: parent.width
        height: 20
    }

    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: rows.height + 20
        clip: true
        interactive: !dragging
        property bool dragging: false

        Rectangle {
            id: rows
            width: parent.width
            height: screen.controller.rows.length * screen.rowHeight
            color: Style.groupBackground

            Repeater {
                model: screen.controller.rows
                delegate: Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "holidaySettingRow_" + modelData.code
                    width: rows.width
                    height: screen.rowHeight
                    y: index * screen.rowHeight
                    z: handleArea.drag.active ? 2 : 1
                    color: handleArea.drag.active ? "#f4f8ff" : Style.groupBackground

                    Item {
                        id: deleteButton
                        Accessible.role: Accessible.Button
                        Accessible.name: Texts.tr("Delete")
                        Accessible.onPressAction: screen.controller.deleteRow(row.index)
                        objectName: "holidayDelete_" + row.modelData.code
                        x: 8
                        width: 36
                        height: parent.height
                        opacity: screen.controller.canDelete ? 1 : 0.3
                        Rectangle {
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            radius: 11
                            color: Style.destructive
                            Rectangle { anchors.centerIn: parent; width: 11; height: 2.5; radius: 1; color: "white" }
                        }
                        MouseArea { anchors.fill: parent; onClicked: screen.controller.deleteRow(row.index) }
                    }
                    Image {
                        id: flag
                        anchors.left: deleteButton.right
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        height: 20
                        source: row.modelData.flagSource
                        fillMode: Image.PreserveAspectCrop
                        smooth: true
                    }
                    Text {
                        anchors.left: flag.right
                        anchors.leftMargin: 10
                        anchors.right: handle.left
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        font.pixelSize: Style.bodySize
                        text: row.modelData.name
                    }
                    Text {
                        id: handle
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: Style.iconFont
                        font.pixelSize: 24
                        color: "#a0a0a8"
                        text: "drag_handle"
                        MouseArea {
                            id: handleArea
                            anchors.fill: parent
                            anchors.margins: -10
                            drag.target: row
                            drag.axis: Drag.YAxis
                            drag.minimumY: 0
                            drag.maximumY: rows.height - screen.rowHeight
                            onPressed: flick.dragging = true
                            onReleased: {
                                flick.dragging = false
                                const to = Math.max(0, Math.min(screen.controller.rows.length - 1,
                                                                Math.round(row.y / screen.rowHeight)))
                                row.y = Qt.binding(() => row.index * screen.rowHeight)
                                screen.controller.moveRow(row.index, to)
                            }
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; x: 48; width: parent.width - 48; height: 1; color: Style.separator }
                }
            }
        }
    }
}
