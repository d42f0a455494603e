import QtQuick
import Pocketkit.Common

// A toolbar button: a Material icon over a short caption, highlighted when selected.
Item {
    id: button
    property string icon: ""
    property string caption: ""
    property bool selected: false
    signal clicked()
    Accessible.role: Accessible.Button
    Accessible.name: button.caption
    Accessible.checkable: button.selected
    Accessible.checked: button.selected
    Accessible.onPressAction: button.clicked()
    width: 40
    height: 46

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 6
        color: mouse.pressed ? "#4a505a" : button.selected ? "#3b4a2a" : "transparent"
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 3
        font.family: Style.iconFont
        font.pixelSize: 22
        color: button.selected ? "#b5e06a" : "white"
        text: button.icon
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        font.pixelSize: 9
        color: button.selected ? "#b5e06a" : "#c9ced6"
        text: button.caption
    }
    MouseArea { id: mouse; anchors.fill: parent; onClicked: button.clicked() }
}
