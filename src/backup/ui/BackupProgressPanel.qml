import QtQuick
import QtQuick.Controls
import Pocketkit.Common

// The progress panel: a dark translucent box in the middle of the screen with a spinner, the
// title, optionally the byte counter and a bar, and optionally "Cancel". It swallows taps on
// the screen below while it shows.
Item {
    id: panel
    property bool shown: false
    property string title: ""
    property bool showsProgress: false
    property string counter: ""
    property real progress: 0
    property bool cancelVisible: false
    property string cancelText: ""
    signal cancelClicked()
    visible: shown
    z: 50

    MouseArea { anchors.fill: parent; property bool pressGuard: true }
    GrayRoundRectView {
        objectName: "progressPanel"
        anchors.centerIn: parent
        width: 220
        height: box.implicitHeight + 32
        radius: 10
        Column {
            id: box
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 10
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40
                height: 40
                running: panel.shown
            }
            Text {
                objectName: "panelTitle"
                width: parent.width
                visible: panel.title !== ""
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 16
                font.bold: true
                color: "white"
                text: panel.title
            }
            Text {
                objectName: "panelCounter"
                width: parent.width
                visible: panel.showsProgress
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 13
                color: "#e5e5ea"
                text: panel.counter
            }
            Rectangle {
                visible: panel.showsProgress
                width: parent.width
                height: 6
                radius: 3
                color: Qt.rgba(1, 1, 1, 0.25)
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, panel.progress))
                    height: parent.height
                    radius: 3
                    color: "white"
                }
            }
            Rectangle {
                objectName: "panelCancel"
                Accessible.role: Accessible.Button
                Accessible.name: panel.cancelText
                Accessible.onPressAction: panel.cancelClicked()
                visible: panel.cancelVisible
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 34
                radius: 8
                color: cancelMouse.pressed ? "#c9302c" : Style.destructive
                Text {
                    anchors.centerIn: parent
                    font.pixelSize: 15
                    font.bold: true
                    color: "white"
                    text: panel.cancelText
                }
                MouseArea { id: cancelMouse; anchors.fill: parent; onClicked: panel.cancelClicked() }
            }
        }
    }
}
