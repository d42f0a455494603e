pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.DeviceTools

// One side of the ruler: the ticks of one unit with their numbers, drawn from the controller's
// marks (y in ruler points, level 0 whole units ... 3 the smallest steps). The ticks are one
// item; only the whole units get a number.
Item {
    id: side
    property var marks: []
    property bool mirrored: false  // ticks grow from the right edge
    property bool active: true
    property real viewScale: 1  // how much the view scales the ruler's points
    readonly property color ink: side.active ? "#1b1b1b" : "#5a5a5a"

    RulerTicks {
        id: ticks
        anchors.fill: parent
        marks: side.marks
        mirrored: side.mirrored
        color: side.ink
        viewScale: side.viewScale
    }

    Repeater {
        model: ticks.labelled
        delegate: Item {
            id: mark
            required property var modelData
            y: modelData.y
            width: side.width
            Text {
                x: side.mirrored ? side.width - 46 - width - 8 : 54
                anchors.verticalCenter: parent.top
                font.pixelSize: 30
                font.bold: side.active
                color: side.ink
                text: mark.modelData.label !== undefined ? mark.modelData.label : ""
            }
        }
    }
}
