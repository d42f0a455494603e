pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common

// The comparison chart: per quantity a bar for loan A and one for loan B, the larger one 38
// points high. The controller gives one {caption, heightA, heightB} per quantity.
Item {
    id: chart
    property var rows: []
    readonly property real barHeight: 38
    readonly property color colorA: "#f49c12"
    readonly property color colorB: "#4caf50"

    implicitHeight: barHeight + 16

    Rectangle {
        y: chart.barHeight
        width: parent.width
        height: 1
        color: "#c7c7cc"
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: chart.rows
            delegate: Item {
                id: group
                required property var modelData
                width: chart.width / Math.max(1, chart.rows.length)
                height: chart.height
                readonly property real barWidth: Math.min(13, width * 0.3)
                Rectangle {
                    x: group.width / 2 - group.barWidth - 1
                    y: chart.barHeight - height
                    width: group.barWidth
                    height: group.modelData.heightA
                    visible: height > 0
                    radius: 2
                    color: chart.colorA
                }
                Rectangle {
                    x: group.width / 2 + 1
                    y: chart.barHeight - height
                    width: group.barWidth
                    height: group.modelData.heightB
                    visible: height > 0
                    radius: 2
                    color: chart.colorB
                }
                Text {
                    y: chart.barHeight + 2
                    width: group.width
                    horizontalAlignment: Text.AlignHCenter
                    text: group.modelData.caption
                    color: Style.secondaryText
                    font.pixelSize: 9
                    elide: Text.ElideRight
                }
            }
        }
    }
}
