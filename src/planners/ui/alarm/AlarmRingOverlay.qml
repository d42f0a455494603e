pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.AlarmClock

// The ring panels over every screen: while an alarm rings nothing behind takes a touch. Each
// ringing alarm has a top band with its name and "STOP Alarm", and a bottom band with "Snooze"
// when it snoozes; the newest panel lies on top.
Item {
    id: overlay
    objectName: "alarmRingOverlay"
    property AlarmRingViewController controller: AlarmRingViewController {}
    visible: overlay.controller.ringing

    // Swallows every touch behind the panels.
    MouseArea { anchors.fill: parent; visible: overlay.controller.ringing; property bool pressGuard: true }

    Repeater {
        model: overlay.controller.panels
        delegate: Item {
            id: panel
            required property var modelData
            objectName: "ringPanel" + modelData.index
            anchors.fill: parent

            Rectangle {
                width: parent.width
                height: 150
                color: "#d9000000"
                Column {
                    anchors.centerIn: parent
                    spacing: 14
                    Text {
                        objectName: "ringName"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: overlay.width - 20
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        color: "white"
                        font.pixelSize: 28
                        font.bold: true
                        text: panel.modelData.name
                    }
                    BandButton {
                        objectName: "stopButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: overlay.controller.stopTitle
                        fill: "#d0302a"
                        onClicked: overlay.controller.stopAction(panel.modelData.index)
                    }
                }
            }
            Rectangle {
                visible: panel.modelData.snooze
                anchors.bottom: parent.bottom
                width: parent.width
                height: 90
                color: "#d9000000"
                BandButton {
                    objectName: "snoozeButton"
                    anchors.centerIn: parent
                    text: overlay.controller.snoozeTitle
                    fill: "#3a7bd5"
                    onClicked: overlay.controller.snoozeAction(panel.modelData.index)
                }
            }
        }
    }

    component BandButton: Rectangle {
        id: button
        property string text: ""
        property color fill: "gray"
        signal clicked()
        Accessible.role: Accessible.Button
        Accessible.name: button.text
        Accessible.onPressAction: button.clicked()
        width: 220
        height: 50
        radius: 10
        color: tap.pressed ? Qt.darker(button.fill, 1.3) : button.fill
        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 20
            font.bold: true
            text: button.text
        }
        MouseArea { id: tap; anchors.fill: parent; onClicked: button.clicked() }
    }
}
