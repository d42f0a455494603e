import QtQuick
import Pocketkit.Common
import Pocketkit.DeviceTools

// The bar level: the phone stands on its long edge; a bubble travels along an upright vial and
// one readout, turned to read with the phone on its side, shows the tilt.
Item {
    id: view
    required property InclinometerViewController level

    Rectangle {
        id: vial
        width: 64
        height: 2 * 94 + 64
        anchors.verticalCenter: parent.verticalCenter
        x: 58
        radius: 32
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#8fc43a" }
            GradientStop { position: 0.5; color: "#e3f7a8" }
            GradientStop { position: 1; color: "#8fc43a" }
        }
        border.color: "#3d4a2a"
        border.width: 4
        Rectangle { anchors.centerIn: parent; anchors.verticalCenterOffset: -30; width: parent.width; height: 2; color: "#2f3a1f" }
        Rectangle { anchors.centerIn: parent; anchors.verticalCenterOffset: 30; width: parent.width; height: 2; color: "#2f3a1f" }
        Rectangle {
            objectName: "barBubble"
            width: 40; height: 54; radius: 20
            anchors.horizontalCenter: parent.horizontalCenter
            y: vial.height / 2 + view.level.barBubbleOffset - height / 2
            Behavior on y { NumberAnimation { duration: 60 } }
            gradient: Gradient {
                GradientStop { position: 0; color: "#ffffff" }
                GradientStop { position: 1; color: "#cfe9a5" }
            }
            border.color: "#6b8a3a"
            opacity: 0.92
        }
    }

    Text {
        objectName: "barReadout"
        x: 190
        anchors.verticalCenter: parent.verticalCenter
        rotation: 90
        color: "#e8f5e0"
        font.pixelSize: 40
        font.bold: true
        text: view.level.barReadout
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 36
        visible: view.level.locked
        font.family: Style.iconFont
        font.pixelSize: 24
        color: "#ffcc66"
        text: "lock"
    }
}
