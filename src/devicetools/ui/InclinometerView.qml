import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.DeviceTools

// The level's screen: the surface or bar level (turned over to its calibration view), the
// readouts, and the toolbar that a touch brings up.
Rectangle {
    id: screen
    color: "#1c1f24"

    InclinometerViewController {
        id: level
        onModeChanged: flipIn.restart()
    }

    StackView.onActivated: level.viewDidAppear()
    StackView.onDeactivating: level.viewWillDisappear()
    Component.onCompleted: if (!StackView.view) level.viewDidAppear()
    Component.onDestruction: level.viewWillDisappear()

    MouseArea {
        anchors.fill: parent
        onPressed: level.showView()
    }

    Flipable {
        id: card
        objectName: "levelCard"
        anchors.fill: parent
        anchors.bottomMargin: 0
        property real angle: level.calibrating ? 180 : 0
        Behavior on angle { NumberAnimation { duration: 750; easing.type: Easing.InOutQuad } }
        transform: Rotation {
            origin.x: card.width / 2
            origin.y: card.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: card.angle + card.modeTurn
        }
        property real modeTurn: 0
        NumberAnimation {
            id: flipIn
            target: card
            property: "modeTurn"
            from: -180
            to: 0
            duration: 750
            easing.type: Easing.OutQuad
        }

        front: Item {
            anchors.fill: parent
            visible: Math.abs(card.modeTurn) < 90
            // Without a sensor the gauge stays in sight, dimmed, under the message's own panel:
            // the message never runs over the bubble or a reading.
            SurfaceLevelView {
                anchors.fill: parent
                visible: level.inclinometerMode === InclinometerViewController.Surface
                opacity: level.sensorAvailable ? 1 : 0.25
                level: level
            }
            BarLevelView {
                anchors.fill: parent
                visible: level.inclinometerMode === InclinometerViewController.Bar
                opacity: level.sensorAvailable ? 1 : 0.25
                level: level
            }
            Rectangle {
                objectName: "noSensorPanel"
                visible: !level.sensorAvailable
                anchors.centerIn: parent
                width: parent.width - 40
                height: noSensorText.implicitHeight + 32
                radius: 12
                color: "#e61c1f24"
                border.color: "#ffcc66"
                border.width: 1
                Text {
                    id: noSensorText
                    objectName: "noSensorMessage"
                    anchors.centerIn: parent
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: "#ffcc66"
                    font.pixelSize: Style.bodySize
                    text: level.noSensorMessage
                }
            }
        }
        back: CalibrationView {
            anchors.fill: parent
            level: level
        }
    }

    ClinometerToolbar {
        id: toolbar
        anchors.left: parent.left
        anchors.right: parent.right
        y: level.toolbarVisible || toolbarHover.hovered ? parent.height - height : parent.height
        Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        level: level
    }

    // With a mouse, the pointer over the band where the toolbar lies brings it up and keeps it
    // there: it never slides away under a pointer about to click (the click would only bring
    // it back), and the idle time starts again when the pointer leaves.
    Item {
        objectName: "toolbarBand"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: toolbar.height
        HoverHandler {
            id: toolbarHover
            onHoveredChanged: level.showView()
        }
    }
}
