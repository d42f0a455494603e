pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Currency

// The Edit screen: the favourites in order; the handle at the right drags a row to another
// place, the red button deletes it (while more than two remain).
ToolScreen {
    id: screen
    property CurrencySettingViewController controller: CurrencySettingViewController {}

    title: controller.title
    showAppsButton: false
    rightButtonText: controller.doneButtonTitle
    onRightButtonClicked: controller.doneButton()

    readonly property int rowHeight: 48

    Text {
        id: header
        x: 16
        width: parent.width - 32
        height: 40
        verticalAlignment: Text.AlignBottom
        bottomPadding: 6
        font.pixelSize: 13
        font.capitalization: Font.AllUppercase
        color: Style.secondaryText
        text: screen.controller.header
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
                    objectName: "currencySettingRow_" + modelData.code
                    width: rows.width
                    height: screen.rowHeight
                    y: index * screen.rowHeight
                    z: handleArea.drag.active ? 2 : 1
                    color: handleArea.drag.active ? "#f4f8ff" : Style.groupBackground

                    Item {
                        id: deleteButton
                        objectName: "currencyDelete_" + row.modelData.code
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
                    CurrencyFlag {
                        id: flag
                        anchors.left: deleteButton.right
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        source: row.modelData.flagSource
                    }
                    Text {
                        id: rowText
                        anchors.left: flag.right
                        anchors.leftMargin: 10
                        anchors.right: rateField.left
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: row.modelData.setByUserText === "" ? 0 : -7
                        elide: Text.ElideRight
                        font.pixelSize: Style.bodySize
                        text: row.modelData.text
                    }
                    Text {
                        objectName: "currencySetByUser_" + row.modelData.code
                        visible: text !== ""
                        anchors.left: rowText.left
                        anchors.top: rowText.bottom
                        font.pixelSize: Style.captionSize
                        color: Style.secondaryText
                        text: row.modelData.setByUserText
                    }
                    // The rate per US dollar; typing one and pressing Enter sets it by hand.
                    TextField {
                        id: rateField
                        objectName: "currencyRate_" + row.modelData.code
                        anchors.right: handle.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 84
                        enabled: row.modelData.editable
                        horizontalAlignment: TextInput.AlignRight
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        font.pixelSize: Style.captionSize + 1
                        text: row.modelData.rateText
                        onAccepted: {
                            screen.controller.setRate(row.index, text)
                            focus = false
                        }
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
