import QtQuick
import Pocketkit.Common

// One row of the alarm screens' grouped lists: a title, an optional subtitle, a value on the
// right, an optional check mark and a disclosure arrow.
Rectangle {
    id: row
    property string title: ""
    property string subtitle: ""
    property string value: ""
    property bool checked: false
    property bool disclosure: false
    property bool dimmed: false
    signal clicked()
    Accessible.role: Accessible.ListItem
    Accessible.name: {
        let said = row.title
        if (row.subtitle !== "")
            said += ", " + row.subtitle
        if (!row.checked && row.value !== "")
            said += ", " + row.value
        return said
    }
    Accessible.checkable: row.checked
    Accessible.checked: row.checked
    Accessible.onPressAction: row.clicked()

    width: parent ? parent.width : 320
    height: row.subtitle === "" ? Style.rowHeight : 54
    color: tap.pressed ? "#d9d9d9" : Style.groupBackground

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: valueText.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: Style.bodySize + 1
            font.bold: row.subtitle !== ""
            color: row.dimmed ? Style.secondaryText : Style.text
            text: row.title
        }
        Text {
            width: parent.width
            visible: row.subtitle !== ""
            elide: Text.ElideRight
            font.pixelSize: Style.captionSize
            color: Style.secondaryText
            text: row.subtitle
        }
    }
    Text {
        id: valueText
        anchors.right: parent.right
        anchors.rightMargin: row.disclosure ? 28 : 14
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Style.bodySize
        color: row.checked ? Style.tint : Style.secondaryText
        text: row.checked ? "\u2713" : row.value
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: row.disclosure
        font.pixelSize: Style.bodySize
        color: Style.separator
        text: "\u203A"
    }
    Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 14; height: 1; color: Style.separator }
    MouseArea { id: tap; anchors.fill: parent; onClicked: row.clicked() }
}
