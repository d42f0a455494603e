import QtQuick
import Pocketkit.Common

// A field of a Date Calc page: its caption and value; the current one carries the marker.
Rectangle {
    id: field
    property string caption: ""
    property string value: ""
    property bool current: false
    signal tapped()
    Accessible.role: Accessible.EditableText
    Accessible.name: field.caption
    Accessible.description: field.value
    Accessible.onPressAction: field.tapped()
    height: 38
    color: current ? "#eef5ff" : Style.groupBackground
    Rectangle {
        visible: field.current
        width: 4
        height: parent.height
        color: Style.tint
    }
    Text {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 14
        color: Style.secondaryText
        text: field.caption
    }
    Text {
        objectName: "fieldValue"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: field.current ? Style.tint : Style.text
        text: field.value
    }
    Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 14; height: 1; color: "#e5e5ea" }
    MouseArea { anchors.fill: parent; onClicked: field.tapped() }
}
