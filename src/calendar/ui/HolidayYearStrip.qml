pragma ComponentBehavior: Bound

import QtQuick
import Pocketkit.Common
import Pocketkit.Holidays

// Fifteen years, 64 points apart, the shown one in the middle. A drag moves them with the
// finger; on release the controller picks the new year and the strip snaps back to the centre.
Rectangle {
    id: strip
    required property NationalHolidayViewController controller
    readonly property real spacing: 64
    property real offset: 0
    property real startX: 0
    property real lastX: 0
    property real travelled: 0

    height: 40
    color: "#2c3e57"
    clip: true

    Behavior on offset { enabled: !area.pressed; NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

    Repeater {
        model: strip.controller.yearLabels
        delegate: Text {
            id: label
            required property var modelData
            required property int index
            readonly property bool centre: index === 7
            x: strip.width / 2 + (index - 7) * strip.spacing - strip.spacing / 2 + strip.offset
            width: strip.spacing
            height: strip.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: centre ? 19 : 15
            font.bold: centre
            color: centre ? "white" : "#9fb0c8"
            text: String(modelData)
        }
    }
    // The marker under the shown year.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 28
        height: 3
        radius: 1.5
        color: "#ffb340"
    }

    MouseArea {
        id: area
        objectName: "yearStripArea"
        anchors.fill: parent
        // Coordinates on a strip of 320 points whose centre is 160, whatever its width.
        readonly property real shift: 160 - strip.width / 2
        onPressed: mouse => {
            strip.startX = mouse.x
            strip.lastX = mouse.x
            strip.travelled = 0
        }
        onPositionChanged: mouse => {
            strip.travelled += Math.abs(mouse.x - strip.lastX)
            strip.lastX = mouse.x
            strip.offset = mouse.x - strip.startX
        }
        onReleased: mouse => {
            strip.controller.yearStripReleased(strip.startX + shift, mouse.x + shift, strip.travelled)
            strip.offset = 0
        }
        onCanceled: strip.offset = 0
    }
}
