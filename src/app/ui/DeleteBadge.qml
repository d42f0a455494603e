import QtQuick
import Pocketkit.Common

// The delete badge on a springboard icon in editing mode.
Rectangle {
    id: badge
    objectName: "deleteBadge"
    signal clicked()
    Accessible.role: Accessible.Button
    Accessible.name: Texts.tr("Delete")
    Accessible.onPressAction: badge.clicked()
    width: 24
    height: 24
    radius: 12
    color: "#1c1c1e"
    border.color: "white"
    border.width: 2
    Text {
        anchors.centerIn: parent
        font.family: "Material Icons"
        font.pixelSize: 16
        color: "white"
        text: "close"
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        onClicked: badge.clicked()
    }
}
