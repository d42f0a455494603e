pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common

// One month plate (160 x 194): the title, the short weekday names and the day grid. Neighbouring
// months' days are grey, today is white on its marker.
Item {
    id: plate
    required property var plate_
    // Resolved once for the plate, not once per cell.
    readonly property url todayMarker: Qt.resolvedUrl("images/today.svg")
    width: 160
    height: 194

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 8
        color: BlossomTheme.plate
    }
    Text {
        y: 4
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 13
        font.bold: true
        color: BlossomTheme.plateTitle
        text: plate.plate_.title
    }
    Row {
        x: 0.5
        y: 21
        Repeater {
            model: plate.plate_.weekdays
            Text {
                required property var modelData
                required property int index
                width: 159 / 7
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 8
                color: index === 0 ? "#c0392b" : "#7a7a7a"
                text: modelData
            }
        }
    }
    Grid {
        x: 0.5
        y: 34
        columns: 7
        Repeater {
            model: plate.plate_.cells
            Item {
                id: cell
                required property var modelData
                width: 159 / 7
                height: plate.plate_.rowHeight
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 0.5
                    color: cell.modelData.color !== "" ? cell.modelData.color : "transparent"
                }
                Image {
                    anchors.centerIn: parent
                    visible: cell.modelData.isToday
                    width: Math.min(parent.width, parent.height) - 2
                    height: width
                    // Only today's cell loads the marker.
                    source: cell.modelData.isToday ? plate.todayMarker : ""
                    sourceSize.width: Math.round(width * Theme.pictureScale)
                    sourceSize.height: Math.round(height * Theme.pictureScale)
                }
                Text {
                    anchors.centerIn: parent
                    font.pixelSize: 11
                    font.bold: cell.modelData.isToday
                    color: cell.modelData.isToday ? "white" : (cell.modelData.inMonth ? "black" : "#9a9a9a")
                    text: cell.modelData.text
                }
            }
        }
    }
}
