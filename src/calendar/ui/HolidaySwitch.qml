import QtQuick
import QtQuick.Controls
import Pocketkit.Common

// A settings row with a label and a switch.
Rectangle {
    id: row
    property string text: ""
    property bool checked: false
    signal toggled(bool on)
    height: 42
    color: Style.groupBackground
    Text {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Style.bodySize
        color: Style.text
        text: row.text
    }
    Switch {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        checked: row.checked
        onToggled: row.toggled(checked)
    }
    Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Style.separator }
}
