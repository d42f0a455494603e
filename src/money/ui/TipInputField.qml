import QtQuick
import Pocketkit.Common

// A value the user taps to type a new one on the number pad. White on the dark panel; the
// current field turns amber and wears a frame with an arrow at each end that blinks.
Item {
    id: field
    property string text: ""
    property bool current: false
    property bool markerVisible: true
    property int pixelSize: 19
    property int horizontalAlignment: Text.AlignRight
    readonly property color highlight: Qt.rgba(0.992, 0.737, 0.353, 1)

    implicitWidth: 150
    implicitHeight: 30

    Text {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        horizontalAlignment: field.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        text: field.text
        color: field.current ? field.highlight : "white"
        font.pixelSize: field.pixelSize
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        elide: Text.ElideLeft
    }
    // The blinking frame with its arrows.
    Rectangle {
        anchors.fill: parent
        radius: 7
        color: "#1afdbc5a"
        border.width: 1.5
        border.color: field.highlight
        visible: field.current
        opacity: field.markerVisible ? 1 : 0.15
        Behavior on opacity { NumberAnimation { duration: 150 } }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: -3
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.iconFont
            font.pixelSize: 18
            color: field.highlight
            text: "arrow_right"
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: -3
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.iconFont
            font.pixelSize: 18
            color: field.highlight
            text: "arrow_left"
        }
    }
}
