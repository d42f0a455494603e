pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common

// One month plate (160 x 194): the title, the short weekday names and the day grid. Neighbouring
// months' days are grey, today is white on its marker.
Item {
    id: plate
    required property var plate_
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
        id: grid
        x: 0.5
        y: 34
        columns: 7
        // A cell is its day's number with its fill drawn under it; today's marker is laid over
        // its cell once per plate.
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
                Text {
                    anchors.centerIn: parent
                    font.pixelSize: 11
                    color: cell.modelData.isToday ? "transparent" : (cell.modelData.inMonth ? "black" : "#9a9a9a")
                    text: cell.modelData.text
                }
            }
        }
    }
    Item {
        id: today
        readonly property int index: plate.plate_.today
        visible: today.index >= 0
        x: grid.x + (today.index % 7) * 159 / 7
        y: grid.y + Math.floor(today.index / 7) * plate.plate_.rowHeight
        width: 159 / 7
        height: plate.plate_.rowHeight
        Image {
            anchors.centerIn: parent
            width: Math.min(today.width, today.height) - 2
            height: width
            // Only a plate showing today loads the marker.
            source: today.visible ? Qt.resolvedUrl("images/today.svg") : ""
            sourceSize.width: Math.round(width * Theme.pictureScale)
            sourceSize.height: Math.round(height * Theme.pictureScale)
        }
        Text {
            anchors.centerIn: parent
            font.pixelSize: 11
            font.bold: true
            color: "white"
            text: today.visible ? plate.plate_.cells[today.index].text : ""
        }
    }
}
