pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common

// A segmented control: one tinted outline, the chosen segment filled.
Rectangle {
    id: control
    property var titles: []
    property int current: 0
    signal chosen(int index)
    height: 30
    radius: 6
    color: "white"
    border.color: Style.tint
    clip: true

    // Each segment is as wide as its label needs, and the room left over is shared evenly, so a
    // long label ("This Computer") is not squeezed into a third beside two short ones. Only
    // when the labels together are too wide do all shrink in proportion.
    FontMetrics {
        id: labelMetrics
        font.pixelSize: 13
        font.bold: true
    }
    readonly property var segmentWidths: {
        const n = Math.max(1, titles.length)
        const natural = titles.map(t => labelMetrics.advanceWidth(t) + 16)
        const total = natural.reduce((a, b) => a + b, 0)
        if (total <= width) return natural.map(w => w + (width - total) / n)
        return natural.map(w => w * width / total)
    }

    Row {
        anchors.fill: parent
        Repeater {
            model: control.titles
            Rectangle {
                id: segment
                required property string modelData
                required property int index
                objectName: "segment" + segment.index
                Accessible.role: Accessible.PageTab
                Accessible.name: segment.modelData
                Accessible.selected: segment.index === control.current
                Accessible.onPressAction: control.chosen(segment.index)
                width: control.segmentWidths[segment.index] ?? control.width / Math.max(1, control.titles.length)
                height: control.height
                color: segment.index === control.current ? Style.tint : (mouse.pressed ? "#e5f0ff" : "transparent")
                radius: 6
                Rectangle {
                    visible: segment.index > 0
                    width: 1
                    height: parent.height
                    color: Style.tint
                }
                // A long label (German words) shrinks to its segment before it is cut.
                Text {
                    anchors.centerIn: parent
                    width: segment.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    font.pixelSize: 13
                    font.bold: true
                    color: segment.index === control.current ? "white" : Style.tint
                    text: segment.modelData
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    enabled: control.enabled
                    onClicked: control.chosen(segment.index)
                }
            }
        }
    }
}
