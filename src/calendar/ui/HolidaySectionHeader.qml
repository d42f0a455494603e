import QtQuick
import Pocketkit.Common

// A country's header: its flag, its name and how many entries its list has.
Rectangle {
    id: header
    property string text: ""
    property string flagSource: ""
    height: 30
    color: "#e9edf3"
    Image {
        id: flag
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 16
        source: header.flagSource
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }
    Text {
        anchors.left: flag.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.pixelSize: 14
        font.bold: true
        color: "#2c3e57"
        text: header.text
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
}
