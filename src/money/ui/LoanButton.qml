import QtQuick
import Pocketkit.Common

// A rounded button with an icon and an optional title; filled in the tint colour or outlined.
Rectangle {
    id: button
    property string text: ""
    property string icon: ""
    property bool filled: false
    signal clicked()
    Accessible.onPressAction: button.clicked()

    implicitWidth: 64
    implicitHeight: 34
    radius: 9
    color: filled ? (area.pressed ? Qt.darker(Style.tint, 1.25) : Style.tint)
                  : (area.pressed ? "#dcdce2" : Style.groupBackground)
    border.width: filled ? 0 : 1
    border.color: "#d1d1d6"
    Accessible.role: Accessible.Button
    property string name: text  // for screen readers, when the button shows only its icon
    Accessible.name: name

    Row {
        anchors.centerIn: parent
        spacing: 6
        Text {
            visible: button.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.iconFont
            font.pixelSize: 20
            color: button.filled ? "white" : Style.tint
            text: button.icon
        }
        Text {
            visible: button.text !== ""
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: button.filled ? "white" : Style.tint
            text: button.text
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
