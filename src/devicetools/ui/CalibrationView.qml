pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.DeviceTools

// The back of the level: two steps that measure the sensor's own tilt and store an offset.
Rectangle {
    id: view
    required property InclinometerViewController level
    color: "#262a31"

    MouseArea { anchors.fill: parent; onPressed: view.level.showView() }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 22

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: 22
            font.bold: true
            text: view.level.text("Calibration")
        }
        Text {
            objectName: "calibrationMessage"
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: "#d6dbe2"
            font.pixelSize: Style.bodySize
            lineHeight: 1.15
            text: view.level.calibrationMessage
        }
        Repeater {
            model: 2
            delegate: Rectangle {
                id: button
                required property int index
                readonly property bool enabled: index === 0 || view.level.calibrate2Enabled
                objectName: index === 0 ? "calibrate1Button" : "calibrate2Button"
                Accessible.role: Accessible.Button
                Accessible.name: view.level.text(button.index === 0 ? "Calibrate 1" : "Calibrate 2")
                Accessible.onPressAction: button.index === 0 ? view.level.calibrate1Action() : view.level.calibrate2Action()
                width: parent.width
                height: 48
                radius: 10
                color: !enabled ? "#3a3f47" : press.pressed ? "#5a8d22" : "#79b530"
                Text {
                    anchors.centerIn: parent
                    color: button.enabled ? "white" : "#7d838c"
                    font.pixelSize: 17
                    font.bold: true
                    text: view.level.text(button.index === 0 ? "Calibrate 1" : "Calibrate 2")
                }
                MouseArea {
                    id: press
                    anchors.fill: parent
                    enabled: button.enabled
                    onClicked: button.index === 0 ? view.level.calibrate1Action() : view.level.calibrate2Action()
                }
            }
        }
    }
}
