pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.App
import Pocketkit.Common

// The simple passcode screen: an entry plate with four digit places over a digit pad. The
// start-up check (mode 3) fills the screen with the unlock background and has no title.
Rectangle {
    id: view
    objectName: "PasscodeView"
    PasscodeViewController { id: ctl }
    property alias controller: ctl

    focus: true
    color: Style.background
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) {
            ctl.deleteDigit()
            event.accepted = true
        } else if (event.text.length > 0) {
            ctl.typeText(event.text)
            event.accepted = true
        }
    }
    Component.onCompleted: forceActiveFocus()

    // "bg_unlock": the start-up screen's background.
    Rectangle {
        anchors.fill: parent
        visible: ctl.startUp
        gradient: Gradient {
            GradientStop { position: 0; color: "#1c2a3f" }
            GradientStop { position: 1; color: "#05080d" }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            font.family: Style.iconFont
            font.pixelSize: 34
            color: "#c9d3e3"
            text: "lock"
        }
    }

    Rectangle {
        id: bar
        visible: !ctl.startUp
        width: parent.width
        height: Style.navigationBarHeight
        color: Style.navigationBar
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
        NavigationTitle {
            objectName: "screenTitle"
            anchors.verticalCenter: parent.verticalCenter
            barWidth: bar.width
            leftEdge: cancelButton.visible ? cancelButton.x + cancelButton.width + 8 : 8
            rightEdge: bar.width - 8
            text: ctl.title
        }
        NavButton {
            id: cancelButton
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: ctl.showCancelButton
            text: ctl.tr("Cancel")
            onClicked: ctl.cancel()
        }
    }

    Item {
        id: plateArea
        anchors.top: parent.top
        anchors.topMargin: ctl.startUp ? 70 : Style.navigationBarHeight + 14
        width: parent.width
        height: 168
        clip: true

        // The plate that leaves to the left when a fresh one slides in.
        PasscodePlate {
            id: leaving
            width: parent.width - 24
            height: parent.height
            x: -width - 24
        }
        PasscodePlate {
            id: plate
            objectName: "plate"
            width: parent.width - 24
            height: parent.height
            x: 12

            Text {
                objectName: "instruction"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: ctl.instructionVisible
                font.pixelSize: 17
                font.bold: true
                color: ctl.instructionWarning || ctl.lockoutText !== "" ? "#d0021b" : "#1c1c1e"
                text: ctl.instruction
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 52
                spacing: 12
                Repeater {
                    model: 4
                    Rectangle {
                        id: place
                        required property int index
                        width: 56
                        height: 56
                        radius: 8
                        color: "white"
                        border.color: "#9a9ba3"
                        Text {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -4
                            font.pixelSize: 80
                            font.bold: true
                            color: "#1c1c1e"
                            text: place.index < ctl.digits ? "•" : ""
                        }
                    }
                }
            }
            Text {
                objectName: "warning"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 124
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: "#d0021b"
                text: ctl.warning
            }

            // The wrong-passcode bar of a check.
            Rectangle {
                objectName: "wrongPasscodeBar"
                visible: ctl.wrongPasscodeBarVisible
                width: parent.width
                height: 44
                y: 4
                color: "#d0021b"
                opacity: 0.8
                Column {
                    anchors.centerIn: parent
                    Text { anchors.horizontalCenter: parent.horizontalCenter; color: "white"; font.bold: true; font.pixelSize: 15; text: ctl.tr("Wrong Passcode") }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; color: "white"; font.pixelSize: 13; text: ctl.tr("Try Again") }
                }
            }
        }

        Connections {
            target: ctl
            function onPlateSlid() { slide.restart() }
        }
        ParallelAnimation {
            id: slide
            NumberAnimation { target: leaving; property: "x"; from: 12; to: -leaving.width - 24; duration: 300; easing.type: Easing.InOutQuad }
            NumberAnimation { target: plate; property: "x"; from: plateArea.width; to: 12; duration: 300; easing.type: Easing.InOutQuad }
        }
    }

    // The digit pad.
    Grid {
        id: pad
        anchors.bottom: parent.bottom
        width: parent.width
        columns: 3
        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "backspace"]
            Rectangle {
                id: padKey
                required property string modelData
                width: pad.width / 3
                height: 54
                Accessible.role: Accessible.Button
                Accessible.name: modelData === "backspace" ? Texts.tr("Delete") : modelData
                Accessible.ignored: modelData === ""
                Accessible.onPressAction: padKey.press()
                function press() {
                    if (modelData === "backspace")
                        ctl.deleteDigit()
                    else if (modelData !== "")
                        ctl.typeDigit(Number(modelData))
                }
                color: modelData === "" || modelData === "backspace" ? "#cfd2d8" : (key.pressed ? "#bcc0c8" : "#fbfbfc")
                border.color: "#a9adb6"
                border.width: 0.5
                Text {
                    anchors.centerIn: parent
                    font.family: padKey.modelData === "backspace" ? Style.iconFont : ""
                    font.pixelSize: padKey.modelData === "backspace" ? 24 : 26
                    color: "#1c1c1e"
                    text: padKey.modelData
                }
                MouseArea {
                    id: key
                    anchors.fill: parent
                    enabled: padKey.modelData !== ""
                    onClicked: padKey.press()
                }
            }
        }
    }
}
