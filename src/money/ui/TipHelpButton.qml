import QtQuick
import Pocketkit.Common

// The round help button that shows a tool's "How To Use" text.
Rectangle {
    id: button
    property color tint: Style.tint
    signal clicked()

    width: 28
    height: 28
    radius: 14
    color: area.pressed ? Qt.darker(button.tint, 1.3) : button.tint
    Accessible.role: Accessible.Button
    Accessible.name: "?"
    Text {
        anchors.centerIn: parent
        font.family: Style.iconFont
        font.pixelSize: 20
        color: "white"
        text: "help_outline"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -6
        onClicked: button.clicked()
    }
}
