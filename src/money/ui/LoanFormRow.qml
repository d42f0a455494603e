import QtQuick
import Pocketkit.Common

// A caption on the left and the row's content (an input) on the right.
Item {
    id: row
    property string caption: ""
    property bool separator: true
    default property alias content: slot.data
    property real contentWidth: 156

    implicitHeight: 34

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: slot.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: row.caption
        color: Style.text
        font.pixelSize: 14
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Item {
        id: slot
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: row.contentWidth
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
