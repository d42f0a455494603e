pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common

// A white group of rows with the current one checked.
Column {
    id: list
    property var choices: []
    property int current: -1
    signal chosen(int index)
    Repeater {
        model: list.choices
        Rectangle {
            id: row
            required property string modelData
            required property int index
            width: list.width
            height: Style.rowHeight
            color: rowMouse.pressed ? "#d9d9de" : "white"
            Rectangle { anchors.bottom: parent.bottom; x: 15; width: parent.width - 15; height: 1; color: Style.separator }
            Text { x: 15; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 17; text: row.modelData }
            Text {
                visible: row.index === list.current
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.iconFont
                font.pixelSize: 22
                color: Style.tint
                text: "check"
            }
            MouseArea { Accessible.role: Accessible.RadioButton; Accessible.name: row.modelData; Accessible.onPressAction: list.chosen(row.index); Accessible.checkable: true; Accessible.checked: row.index === list.current; id: rowMouse; anchors.fill: parent; onClicked: list.chosen(row.index) }
        }
    }
}
