pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.PCalendar

// The list of periods: a red heart for a recorded period, a blue one for a predicted one. Tap a
// row to edit it; swipe a recorded row to the left (or right-click it) to delete it. While the
// area is locked the list is empty.
ToolScreen {
    id: screen
    property BlossomViewController controller: BlossomViewController {}

    title: controller.title
    showAppsButton: false
    backButtonText: controller.doneTitle
    rightButtonText: controller.unlocked ? controller.addTitle : ""
    onRightButtonClicked: controller.addButton()
    StackView.onActivating: controller.viewWillAppear()

    BlossomBackdrop {}

    Text {
        id: header
        objectName: "listHeader"
        x: 16
        width: parent.width - 60
        height: 36
        verticalAlignment: Text.AlignBottom
        bottomPadding: 6
        font.pixelSize: 13
        color: BlossomTheme.softText
        text: screen.controller.header
    }

    // The recorded periods as a spreadsheet file, by mail (only while the list is unlocked).
    Rectangle {
        objectName: "periodExportButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 4
        width: 28
        height: 28
        radius: 14
        visible: screen.controller.unlocked
        color: exportArea.pressed ? Qt.darker(Style.tint, 1.2) : Style.tint
        Accessible.role: Accessible.Button
        Accessible.name: Texts.tr("Email")
        Text {
            anchors.centerIn: parent
            font.family: Style.iconFont
            font.pixelSize: 18
            color: "white"
            text: "share"
        }
        MouseArea {
            Accessible.role: Accessible.Button
            Accessible.name: Texts.tr("Share")
            Accessible.onPressAction: screen.controller.exportButton()
            id: exportArea
            anchors.fill: parent
            anchors.margins: -6
            onClicked: screen.controller.exportButton()
        }
    }

    ListView {
        id: list
        objectName: "periodList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: screen.controller.rows
        Component.onCompleted: if (screen.controller.scrollToRow >= 0) positionViewAtIndex(screen.controller.scrollToRow, ListView.End)

        delegate: Item {
            id: row
            required property var modelData
            required property int index
            width: list.width
            height: 50
            property bool revealed: false
            clip: true

            Rectangle {
                objectName: "deleteButton"
                anchors.right: parent.right
                width: 84
                height: parent.height
                color: Style.destructive
                visible: row.revealed || face.x < 0
                Text { anchors.centerIn: parent; color: "white"; font.pixelSize: 15; font.bold: true; text: screen.controller.deleteTitle }
                MouseArea { Accessible.role: Accessible.Button; Accessible.name: screen.controller.deleteTitle; Accessible.onPressAction: screen.controller.deleteRow(row.index); anchors.fill: parent; onClicked: { row.revealed = false; screen.controller.deleteRow(row.index) } }
            }

            Rectangle {
                id: face
                width: parent.width
                height: parent.height
                color: row.modelData.background
                x: row.revealed ? -84 : 0
                Behavior on x { enabled: !swipe.drag.active; NumberAnimation { duration: 150 } }
                Image {
                    id: heart
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    height: 24
                    source: row.modelData.recorded ? "images/heart-red.svg" : "images/heart-blue.svg"
                    sourceSize.width: 52
                    sourceSize.height: 48
                }
                Text {
                    anchors.left: heart.right
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 17
                    font.bold: row.modelData.recorded
                    color: "white"
                    text: row.modelData.dateText
                }
                Text {
                    anchors.right: chevron.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    color: BlossomTheme.softText
                    text: row.modelData.durationText
                }
                Text {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: Style.iconFont
                    font.pixelSize: 20
                    color: "#80ffffff"
                    text: "chevron_right"
                }
                MouseArea {
                    Accessible.role: Accessible.ListItem
                    Accessible.name: row.modelData.dateText + ", " + row.modelData.durationText
                    Accessible.onPressAction: screen.controller.selectRow(row.index)
                    id: swipe
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    drag.target: screen.controller.canDeleteRow(row.index) ? face : null
                    drag.axis: Drag.XAxis
                    drag.minimumX: -84
                    drag.maximumX: 0
                    onReleased: {
                        if (drag.active || face.x < 0)
                            row.revealed = face.x < -40
                    }
                    onClicked: (mouse) => {
                        if (mouse.button === Qt.RightButton) {
                            row.revealed = screen.controller.canDeleteRow(row.index) && !row.revealed
                        } else if (row.revealed) {
                            row.revealed = false
                        } else if (!drag.active) {
                            screen.controller.selectRow(row.index)
                        }
                    }
                }
            }
        }
    }
}
