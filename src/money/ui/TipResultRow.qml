import QtQuick

// A caption and a computed amount, on the dark panel.
Item {
    id: row
    property string caption: ""
    property string value: ""
    property bool strong: false
    property bool separator: true
    Accessible.role: Accessible.StaticText
    Accessible.name: row.caption + " " + row.value

    implicitHeight: 33

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        text: row.caption
        color: "#b8c4d0"
        font.pixelSize: 14
        elide: Text.ElideRight
    }
    Text {
        objectName: row.objectName + "Value"
        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.55 - 26
        horizontalAlignment: Text.AlignRight
        text: row.value
        color: row.strong ? "#7ee2a8" : "white"
        font.pixelSize: row.strong ? 21 : 18
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
    Rectangle {
        visible: row.separator
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: parent.right
        height: 1
        color: "#33ffffff"
    }
}
