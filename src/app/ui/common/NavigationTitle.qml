import QtQuick
import Pocketkit.Common

// A navigation bar's title: centred on the bar while it fits beside the buttons, moved aside
// when a wide button leaves more room on the other side, and shrunk only when the whole space
// between the buttons is too narrow (long German words).
Text {
    id: title
    // The part of the bar the buttons leave free, in the bar's coordinates.
    property real leftEdge: 0
    property real rightEdge: barWidth
    property real barWidth: 0
    readonly property real room: Math.max(0, title.rightEdge - title.leftEdge)
    TextMetrics {
        id: natural
        font: title.font
        text: title.text
    }
    width: Math.min(Math.ceil(natural.width) + 2, title.room)
    x: Math.max(title.leftEdge, Math.min((title.barWidth - title.width) / 2, title.rightEdge - title.width))
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideRight
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 11
    font.pixelSize: Style.titleSize
    font.bold: true
    color: Style.text
}
