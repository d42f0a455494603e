import QtQuick
import Pocketkit.Common

// A row whose detail line sits under its title (the detail can be long: a list of areas).
Item {
    id: row
    property string text: ""
    property string detailText: ""
    property bool last: false
    signal clicked()
    Accessible.role: Accessible.ListItem
    Accessible.name: row.detailText !== "" ? row.text + ", " + row.detailText : row.text
    Accessible.onPressAction: row.clicked()

    width: parent ? parent.width : 300
    height: 54

    Rectangle { anchors.fill: parent; color: mouse.pressed ? "#d9d9de" : "transparent" }
    Column {
        x: 15
        width: row.width - 45
        anchors.verticalCenter: parent.verticalCenter
        Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: 16; color: Style.text; text: row.text }
        Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: 13; color: Style.secondaryText; text: row.detailText }
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        font.family: Style.iconFont
        font.pixelSize: 22
        color: "#c7c7cc"
        text: "chevron_right"
    }
    Rectangle { visible: !row.last; x: 15; anchors.bottom: parent.bottom; width: parent.width - 15; height: 1; color: Style.separator }
    MouseArea { id: mouse; anchors.fill: parent; onClicked: row.clicked() }
}
