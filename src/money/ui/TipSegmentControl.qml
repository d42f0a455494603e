pragma ComponentBehavior: Bound
import QtQuick

// Four segments, 70 points each, with a highlight under the chosen one. Touches are handled by
// the screen's controller: the highlight follows the finger while it drags (no animation) and
// slides onto the chosen segment when it lifts.
Item {
    id: control
    property var titles: []
    property real highlightX: 0
    property bool dragging: false
    property int chosen: 0
    property int fontSize: 19
    signal readerChose(int index)  // a screen reader pressed a segment

    width: 280
    height: 36

    // "bg_seg"
    Rectangle {
        anchors.fill: parent
        radius: 9
        color: "#1e2a36"
        border.width: 1
        border.color: "#3b4b5c"
    }
    // "bg_seg_on"
    Rectangle {
        x: control.highlightX + 2
        y: 2
        width: 66
        height: control.height - 4
        radius: 7
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffd08a" }
            GradientStop { position: 1; color: "#f5a623" }
        }
        Behavior on x {
            enabled: !control.dragging
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: control.titles
            delegate: Text {
                id: segment
                required property string modelData
                required property int index
                Accessible.role: Accessible.RadioButton
                Accessible.name: segment.modelData
                Accessible.checkable: true
                Accessible.checked: segment.index === control.chosen
                Accessible.onPressAction: control.readerChose(segment.index)
                width: 70
                height: control.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData
                color: index === control.chosen && !control.dragging ? "#1e2a36" : "white"
                font.pixelSize: control.fontSize
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                leftPadding: 3
                rightPadding: 3
            }
        }
    }
}
