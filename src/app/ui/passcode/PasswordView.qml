pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.App
import Pocketkit.Common

// The full passcode screen: hidden text fields, "Go", and the hint when one is stored. The
// start-up check fills the screen and has no title and no "Cancel".
Rectangle {
    id: view
    objectName: "PasswordView"
    PasswordViewController { id: ctl }
    property alias controller: ctl

    color: ctl.startUp ? "#0b121c" : Style.background

    function values() {
        const out = []
        for (let i = 0; i < fields.count; ++i) out.push(fields.itemAt(i).text)
        return out
    }

    Connections {
        target: ctl
        function onFieldsCleared() {
            for (let i = 0; i < fields.count; ++i) fields.itemAt(i).clear()
            if (fields.count > 0) fields.itemAt(0).focusField()
        }
    }

    Rectangle {
        id: bar
        width: parent.width
        height: Style.navigationBarHeight
        color: ctl.startUp ? "transparent" : Style.navigationBar
        Rectangle { visible: !ctl.startUp; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
        NavigationTitle {
            objectName: "screenTitle"
            anchors.verticalCenter: parent.verticalCenter
            barWidth: bar.width
            leftEdge: cancelButton.visible ? cancelButton.x + cancelButton.width + 8 : 8
            rightEdge: goButton.x - 8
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
        NavButton {
            id: goButton
            objectName: "goButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            bold: true
            text: ctl.tr("Go")
            onClicked: ctl.go(view.values())
        }
    }

    Column {
        anchors.top: bar.bottom
        anchors.topMargin: ctl.startUp ? 40 : 20
        width: parent.width
        spacing: 10

        Text {
            visible: ctl.startUp
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: Style.iconFont
            font.pixelSize: 40
            color: "#c9d3e3"
            text: "lock"
        }
        Text {
            visible: ctl.startUp
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 17
            font.bold: true
            color: "white"
            text: ctl.tr("Enter Passcode")
        }
        Text {
            objectName: "lockout"
            visible: ctl.lockoutText !== ""
            x: 20
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: "#d0021b"
            text: ctl.lockoutText
        }

        Repeater {
            id: fields
            model: ctl.fieldLabels
            Column {
                id: fieldBox
                required property string modelData
                required property int index
                property alias text: input.text
                function clear() { input.text = "" }
                function focusField() { input.forceActiveFocus() }
                x: 20
                width: view.width - 40
                spacing: 4
                Text {
                    font.pixelSize: 13
                    color: ctl.startUp ? "#c9d3e3" : Style.secondaryText
                    text: fieldBox.modelData
                }
                Rectangle {
                    width: parent.width
                    height: 36
                    radius: 6
                    color: "white"
                    border.color: input.activeFocus ? Style.tint : "#b8b8bf"
                    TextInput {
                        id: input
                        objectName: "field" + fieldBox.index
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        verticalAlignment: TextInput.AlignVCenter
                        font.pixelSize: 17
                        echoMode: TextInput.Password
                        clip: true
                        focus: fieldBox.index === 0
                        onAccepted: ctl.go(view.values())
                    }
                }
            }
        }

        Text {
            objectName: "hintButton"
            Accessible.role: Accessible.Button
            Accessible.name: ctl.tr("Show Hint")
            Accessible.onPressAction: ctl.showHint()
            visible: ctl.hintAvailable
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 8
            font.pixelSize: 15
            color: ctl.startUp ? "#8fb8ff" : Style.tint
            text: ctl.tr("Show Hint")
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: ctl.showHint() }
        }
        Text {
            objectName: "helpButton"
            Accessible.role: Accessible.Button
            Accessible.name: ctl.tr("Help")
            Accessible.onPressAction: ctl.help()
            visible: ctl.helpAvailable
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 8
            font.pixelSize: 15
            color: Style.tint
            text: ctl.tr("Help")
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: ctl.help() }
        }
    }
}
