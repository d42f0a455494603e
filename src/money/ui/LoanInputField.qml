import QtQuick
import Pocketkit.Common

// An input of the loan calculator: a value the user taps to type a new one on the number pad.
// The current input is highlighted and carries the blinking marker.
Item {
    id: field
    property string text: ""
    property bool current: false
    property bool markerVisible: true
    property int pixelSize: 16
    signal tapped()
    property string name: ""  // its caption, for screen readers
    Accessible.role: Accessible.EditableText
    Accessible.name: name !== "" ? name : text
    Accessible.description: text
    Accessible.onPressAction: field.tapped()

    implicitWidth: 120
    implicitHeight: 30

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: field.current ? "#e3eeff" : "#f2f2f7"
        border.width: 1
        border.color: field.current ? Style.tint : "#e0e0e6"
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 9
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: field.text
        color: field.current ? Style.tint : Style.text
        font.pixelSize: field.pixelSize
        font.weight: field.current ? Font.DemiBold : Font.Normal
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        elide: Text.ElideLeft
    }
    // The blinking marker.
    Rectangle {
        id: marker
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        width: 2
        height: field.pixelSize + 2
        radius: 1
        color: Style.tint
        opacity: field.current && field.markerVisible ? 1 : 0
    }
    // Touches a little outside the frame count too.
    MouseArea {
        anchors.fill: parent
        anchors.margins: -4
        onClicked: field.tapped()
    }
}
