pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common

// The legend of a pie chart: a colour swatch, a caption and a value per slice. Set its width:
// captions and values shrink to their columns (long German captions) instead of overlapping.
Column {
    id: legend
    property var colors: []
    property var captions: []
    property var values: []
    property int valueWidth: 80
    readonly property real captionWidth: Math.max(20, legend.width - 14 - 2 * 8 - legend.valueWidth)
    readonly property int numColor: legend.captions.length
    spacing: 6
    Repeater {
        model: legend.numColor
        Row {
            id: entry
            required property int index
            spacing: 8
            Rectangle { width: 14; height: 14; radius: 3; anchors.verticalCenter: parent.verticalCenter; color: legend.colors[entry.index] }
            Text {
                width: legend.captionWidth
                font.pixelSize: Style.captionSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                elide: Text.ElideRight
                color: Style.secondaryText
                text: legend.captions[entry.index]
            }
            Text {
                width: legend.valueWidth
                font.pixelSize: Style.captionSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                font.bold: true
                color: Style.text
                text: legend.values[entry.index] ?? ""
            }
        }
    }
}
