pragma ComponentBehavior: Bound
import QtQuick

// The alert box and the action sheet of the AlertOverlay, made when it first shows one.
Item {
    id: boxes
    required property AlertOverlay overlay

    // Alert: a centred rounded box with the title, message and buttons (two side by side).
    Rectangle {
        id: alertBox
        objectName: "alertBox"
        visible: boxes.overlay.isAlert
        width: 270
        height: alertColumn.height
        radius: 13
        anchors.centerIn: parent
        color: "#f4f4f7"
        border.color: "#d0d0d6"
        scale: visible ? 1 : 1.15
        Behavior on scale { NumberAnimation { duration: 150 } }
        Column {
            id: alertColumn
            width: parent.width
            Item { width: 1; height: 18 }
            Text {
                objectName: "alertTitle"
                width: parent.width - 32
                x: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 17
                font.bold: true
                text: boxes.overlay.current ? boxes.overlay.current.title : ""
            }
            Item { width: 1; height: 5 }
            Text {
                objectName: "alertMessage"
                width: parent.width - 32
                x: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 13
                lineHeight: 1.1
                text: boxes.overlay.current ? boxes.overlay.current.message : ""
            }
            Item { width: 1; height: 18 }
            Flow {
                id: alertButtons
                width: parent.width
                readonly property int n: boxes.overlay.isAlert ? boxes.overlay.current.buttons.length : 0
                Repeater {
                    model: boxes.overlay.isAlert ? boxes.overlay.current.buttons : []
                    delegate: Item {
                        id: alertButton
                        required property string modelData
                        required property int index
                        objectName: "alertButton_" + index
                        Accessible.role: Accessible.Button
                        Accessible.name: alertButton.modelData
                        Accessible.onPressAction: boxes.overlay.finish(alertButton.index)
                        width: alertButtons.n === 2 ? alertColumn.width / 2 : alertColumn.width
                        height: 44
                        Rectangle { width: parent.width; height: 1; color: "#c8c7cc" }
                        Rectangle {
                            visible: alertButtons.n === 2 && alertButton.index === 1
                            width: 1
                            height: parent.height
                            color: "#c8c7cc"
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.topMargin: 1
                            radius: 12
                            color: alertMouse.pressed ? "#dcdce2" : "transparent"
                        }
                        Text {
                            anchors.centerIn: parent
                            color: "#007aff"
                            font.pixelSize: 17
                            // The cancel (or only) button is the bold one.
                            font.bold: alertButton.index === 0
                            text: alertButton.modelData
                        }
                        MouseArea { id: alertMouse; anchors.fill: parent; onClicked: boxes.overlay.finish(alertButton.index) }
                    }
                }
            }
        }
    }

    // Action sheet: title and buttons stacked at the bottom, destructive in red, cancel apart.
    Column {
        id: sheet
        objectName: "actionSheet"
        visible: boxes.overlay.isSheet
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 16
        spacing: 8

        Rectangle {
            width: parent.width
            height: sheetGroup.height
            radius: 13
            color: "#f4f4f7"
            clip: true
            Column {
                id: sheetGroup
                width: parent.width
                Text {
                    objectName: "sheetTitle"
                    visible: boxes.overlay.isSheet && boxes.overlay.current.title !== ""
                    // A question of several lines wraps whole: the title grows with its lines.
                    x: 16
                    width: parent.width - 32
                    height: visible ? Math.max(44, contentHeight + 28) : 0
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: "#8e8e93"
                    text: boxes.overlay.isSheet ? boxes.overlay.current.title : ""
                }
                Repeater {
                    model: boxes.overlay.isSheet ? boxes.overlay.current.buttons : []
                    delegate: Item {
                        id: sheetButton
                        required property string modelData
                        required property int index
                        objectName: "sheetButton_" + index
                        Accessible.role: Accessible.Button
                        Accessible.name: sheetButton.modelData
                        Accessible.onPressAction: boxes.overlay.finish(sheetButton.index)
                        visible: index !== boxes.overlay.current.cancel
                        width: sheetGroup.width
                        height: visible ? 50 : 0
                        Rectangle { width: parent.width; height: 1; color: "#d1d1d6"; visible: sheetButton.index > 0 || sheetGroup.children[0].visible }
                        Rectangle { anchors.fill: parent; anchors.topMargin: 1; color: sheetMouse.pressed ? "#dcdce2" : "transparent" }
                        Text {
                            anchors.centerIn: parent
                            font.pixelSize: 19
                            color: sheetButton.index === boxes.overlay.current.destructive ? "#ff3b30" : "#007aff"
                            text: sheetButton.modelData
                        }
                        MouseArea { id: sheetMouse; anchors.fill: parent; onClicked: boxes.overlay.finish(sheetButton.index) }
                    }
                }
            }
        }
        Rectangle {
            objectName: "sheetCancel"
            Accessible.role: Accessible.Button
            Accessible.name: boxes.overlay.isSheet && boxes.overlay.current.cancel >= 0 ? boxes.overlay.current.buttons[boxes.overlay.current.cancel] : ""
            Accessible.onPressAction: boxes.overlay.finish(boxes.overlay.current.cancel)
            visible: boxes.overlay.isSheet && boxes.overlay.current.cancel >= 0
            width: parent.width
            height: 52
            radius: 13
            color: cancelMouse.pressed ? "#e4e4ea" : "white"
            Text {
                anchors.centerIn: parent
                font.pixelSize: 19
                font.bold: true
                color: "#007aff"
                text: boxes.overlay.isSheet && boxes.overlay.current.cancel >= 0 ? boxes.overlay.current.buttons[boxes.overlay.current.cancel] : ""
            }
            MouseArea { id: cancelMouse; anchors.fill: parent; onClicked: boxes.overlay.finish(boxes.overlay.current.cancel) }
        }
    }
}
