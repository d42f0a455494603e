pragma Singleton
import QtQuick

// The shared look of every screen: colours, sizes and fonts of a polished phone app.
QtObject {
    readonly property color background: "#efeff4"
    readonly property color groupBackground: "#ffffff"
    readonly property color separator: "#c8c7cc"
    readonly property color text: "#000000"
    readonly property color secondaryText: "#8e8e93"
    readonly property color tint: "#007aff"
    readonly property color destructive: "#ff3b30"
    readonly property color navigationBar: "#f7f7f7"
    readonly property int navigationBarHeight: 44
    // A screen's height in the 320 x 480 layout (below the status bar).
    readonly property int baseScreenHeight: 460
    readonly property int rowHeight: 44
    readonly property int titleSize: 17
    readonly property int bodySize: 15
    readonly property int captionSize: 12
    readonly property string iconFont: "Material Icons"
}
