import QtQuick
import QtQuick.Controls

// The phone-sized window: a status bar, the navigation stack with the springboard at its root,
// and the alerts and action sheets that controllers present.
ApplicationWindow {
    id: window
    required property QtObject shell
    readonly property QtObject host: shell.host
    readonly property QtObject main: shell.main

    width: 320
    height: 480
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: "Pocketkit"
    color: "black"

    // Everything is laid out in 320 x 480 points and scaled to the window.
    Item {
        id: phone
        width: 320
        height: 480
        anchors.centerIn: parent
        scale: Math.min(window.width / 320, window.height / 480)

        Rectangle {
            id: statusBar
            width: parent.width
            height: 20
            color: "#101014"
            z: 10
            Text {
                id: clock
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 12
                font.bold: true
                text: Qt.formatTime(new Date(), "h:mm AP")
                Timer {
                    interval: 10000
                    running: true
                    repeat: true
                    onTriggered: clock.text = Qt.formatTime(new Date(), "h:mm AP")
                }
            }
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                font.pixelSize: 11
                text: "Pocketkit"
            }
        }

        StackView {
            id: stack
            anchors.top: statusBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            initialItem: Springboard {
                controller: window.main
            }
            onDepthChanged: if (depth === 1) window.shell.mainScreenAppeared()
        }

        AlertOverlay {
            id: alerts
            anchors.fill: parent
            host: window.host
            z: 20
        }
    }

    Connections {
        target: window.host
        function onPushRequested(screenName, view, animated) {
            if (view === "")
                return
            stack.push(view, {}, animated ? StackView.PushTransition : StackView.Immediate)
        }
        function onPopRequested(animated) {
            stack.pop(animated ? StackView.PopTransition : StackView.Immediate)
        }
        function onPopToRootRequested(animated) {
            stack.pop(null, animated ? StackView.PopTransition : StackView.Immediate)
        }
    }

    Component.onCompleted: window.shell.mainScreenAppeared()
}
