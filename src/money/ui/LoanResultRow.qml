import QtQuick
import Pocketkit.Common

// A caption and a computed value, on one line.
Item {
    id: row
    property string caption: ""
    property string value: ""
    property color valueColor: Style.text
    property bool strong: false
    property bool separator: true
    Accessible.role: Accessible.StaticText
    Accessible.name: row.caption + " " + row.value

    implicitHeight: 27

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.5
        text: row.caption
        color: Style.secondaryText
        font.pixelSize: 13
        elide: Text.ElideRight
    }
    Text {
        objectName: row.objectName + "Value"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.5 - 16
        horizontalAlignment: Text.AlignRight
        text: row.value
        color: row.valueColor
        font.pixelSize: 15
        font.weight: row.strong ? Font.DemiBold : Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
    }
    Rectangle {
        visible: row.separator
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        height: 1
        color: "#e5e5ea"
    }
}
