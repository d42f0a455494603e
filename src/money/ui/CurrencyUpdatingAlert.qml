import QtQuick
import QtQuick.Controls

// The "Updating..." alert: no title and no buttons, a spinning activity indicator; it blocks
// the view while the rates download.
Item {
    id: alert
    property string text: ""
    property bool shown: false
    visible: shown
    z: 50

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.35)
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        objectName: "currencyUpdatingAlert"
        anchors.centerIn: parent
        width: 180
        height: 110
        radius: 12
        color: "#f2f2f7"
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 40
            height: 40
            running: alert.shown
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            font.pixelSize: 15
            font.bold: true
            text: alert.text
        }
    }
}
