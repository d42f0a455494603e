import QtQuick
import Pocketkit.Common
import Pocketkit.DeviceTools

// The surface level: a bubble in a round glass with crosshairs, and the readouts along both axes.
Item {
    id: view
    required property InclinometerViewController level
    readonly property real radius: 110
    // On a taller screen the readouts move a third of the extra height towards the glass.
    readonly property real extraHeight: Math.max(0, height - Style.baseScreenHeight)

    Text {
        objectName: "surfaceReadout1"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24 + view.extraHeight / 3
        color: "#e8f5e0"
        font.pixelSize: 34
        font.bold: true
        text: view.level.surfaceReadout1
    }

    Item {
        id: glass
        width: 2 * view.radius + 44
        height: width
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#d7f29a" }
                GradientStop { position: 1; color: "#8fc43a" }
            }
            border.color: "#3d4a2a"
            border.width: 4
        }
        Rectangle {  // the ring the bubble sits in when the surface is level
            anchors.centerIn: parent
            width: 56; height: 56; radius: 28
            color: "transparent"
            border.color: "#2f3a1f"; border.width: 2
        }
        Rectangle { anchors.centerIn: parent; width: parent.width - 20; height: 1; color: "#4d5e33" }
        Rectangle { anchors.centerIn: parent; width: 1; height: parent.height - 20; color: "#4d5e33" }
        Rectangle {
            objectName: "surfaceBubble"
            width: 44; height: 44; radius: 22
            x: glass.width / 2 - view.level.surfaceBubbleDx - width / 2
            y: glass.height / 2 - view.level.surfaceBubbleDy - height / 2
            Behavior on x { NumberAnimation { duration: 60 } }
            Behavior on y { NumberAnimation { duration: 60 } }
            gradient: Gradient {
                GradientStop { position: 0; color: "#ffffff" }
                GradientStop { position: 1; color: "#cfe9a5" }
            }
            border.color: "#6b8a3a"
            opacity: 0.92
            Rectangle { x: 10; y: 7; width: 14; height: 9; radius: 5; color: "white"; opacity: 0.9 }
        }
    }

    Text {
        objectName: "surfaceReadout2"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: glass.bottom
        anchors.topMargin: 14 + view.extraHeight / 3
        color: "#e8f5e0"
        font.pixelSize: 34
        font.bold: true
        text: view.level.surfaceReadout2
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
