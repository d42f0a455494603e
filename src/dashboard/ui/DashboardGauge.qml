import QtQuick
import Pocketkit.Common

// A labelled gauge: the caption, a track of the full length filled to `filled` points, and the
// percentage at the track's end. The warning colour replaces the normal one when asked.
Item {
    id: gauge
    property string label: ""
    property string valueText: ""
    property int filled: 0
    property int length: 216
    property bool warning: false
    implicitHeight: 24
    implicitWidth: caption.width + track.width + 6

    Text {
        id: caption
        width: 64
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Style.captionSize + 1
        font.bold: true
        color: "#3a3a3c"
        // Long captions (German words) shrink before they are cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        elide: Text.ElideRight
        text: gauge.label
    }
    Rectangle {
        id: track
        anchors.left: caption.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: gauge.length
        height: 18
        radius: 9
        color: "#22000000"
        Rectangle {
            objectName: "gaugeFill"
            width: gauge.filled
            height: parent.height
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0; color: gauge.warning ? "#ff6b5e" : "#6fdc7a" }
                GradientStop { position: 1; color: gauge.warning ? "#e0241a" : "#2fb344" }
            }
        }
        Text {
            objectName: "gaugeText"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Style.captionSize
            font.bold: true
            color: gauge.filled > gauge.length - 40 ? "white" : "#3a3a3c"
            text: gauge.valueText
        }
    }
}
