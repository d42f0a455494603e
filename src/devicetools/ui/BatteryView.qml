pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.DeviceTools

// Battery life: the level with its gauge and charging state, how long the charge lasts for each
// activity, and the date line.
ToolScreen {
    id: screen
    title: battery.title
    onAppsButtonClicked: battery.appsAction()

    BatteryViewControllerV2 { id: battery }

    Component.onCompleted: battery.viewDidLoad()
    Component.onDestruction: battery.appsAction()
    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Application.state === Qt.ApplicationActive)
                battery.applicationWillEnterForeground()
            else if (Application.state === Qt.ApplicationSuspended || Application.state === Qt.ApplicationHidden)
                battery.applicationDidEnterBackground()
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1c2331" }
            GradientStop { position: 1; color: "#0b0f17" }
        }
    }

    // A taller screen gives the table's rows a little of its extra height and shares the rest
    // between the gaps.
    Column {
        x: 16
        y: 12 + screen.extraHeight / 8
        width: parent.width - 32
        spacing: 8 + screen.extraHeight / 8

        // The gauge: a battery outline filled to the level.
        Item {
            width: parent.width
            height: 72
            Rectangle {
                id: shell
                objectName: "batteryGauge"
                width: parent.width - 14
                height: 66
                radius: 12
                color: "transparent"
                border.color: "#c9d1dc"
                border.width: 3
                Rectangle {
                    objectName: "batteryFill"
                    x: 6; y: 6
                    height: parent.height - 12
                    width: battery.hasBattery ? Math.max(0, (parent.width - 12) * battery.level) : 0
                    radius: 7
                    color: battery.isLow ? "#ff3b30" : "#2f8cff"
                    Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: battery.isCharging || battery.isFull
                        font.family: Style.iconFont
                        font.pixelSize: 30
                        color: "white"
                        text: battery.isCharging ? "bolt" : "power"
                    }
                    Text {
                        objectName: "batteryLevel"
                        font.pixelSize: battery.hasBattery ? 36 : 20
                        font.bold: true
                        color: battery.isLow && battery.hasBattery ? "#ff6b60" : "white"
                        style: Text.Raised
                        styleColor: "#80000000"
                        text: battery.levelText
                    }
                }
            }
            Rectangle {
                anchors.left: shell.right
                anchors.leftMargin: 2
                anchors.verticalCenter: shell.verticalCenter
                width: 8; height: 26; radius: 3
                color: "#c9d1dc"
            }
        }

        Text {
            objectName: "familyTitle"
            visible: battery.familyTitle !== ""
            font.pixelSize: Style.bodySize
            font.bold: true
            color: "white"
            text: battery.familyTitle
        }

        // What the battery measures of itself, where it tells.
        Rectangle {
            objectName: "measured"
            visible: battery.measuredRows.length > 0
            width: parent.width
            height: visible ? measuredColumn.height + 12 : 0
            radius: 10
            color: "#26ffffff"
            Column {
                id: measuredColumn
                y: 6
                width: parent.width
                Repeater {
                    model: battery.measuredRows
                    Item {
                        id: measuredRow
                        required property var modelData
                        objectName: "measuredRow"
                        width: measuredColumn.width
                        height: 24
                        Text { x: 12; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Style.bodySize; color: "white"; text: measuredRow.modelData.caption }
                        Text {
                            objectName: "measuredValue"
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: Style.bodySize
                            font.bold: true
                            font.family: "monospace"
                            color: "white"
                            text: measuredRow.modelData.value
                        }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: table.height + 12
            radius: 10
            color: "#26ffffff"
            Column {
                id: table
                y: 6
                width: parent.width
                Item {
                    width: parent.width; height: 22
                    Text { x: 12; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Style.captionSize; color: "#aab4c3"; text: battery.text("Remaining") }
                    Text { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Style.captionSize; color: "#aab4c3"; text: battery.text("Hours:Minutes") }
                }
                Repeater {
                    model: battery.rows
                    Item {
                        id: row
                        required property var modelData
                        width: table.width
                        height: row.modelData.hidden ? 0 : 24 + screen.extraHeight / 24
                        visible: !row.modelData.hidden
                        Text { x: 12; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Style.bodySize; color: "white"; text: row.modelData.caption }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: Style.bodySize
                            font.bold: true
                            font.family: "monospace"
                            color: "white"
                            text: row.modelData.time
                        }
                    }
                }
            }
        }

        Text {
            objectName: "dateLine"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Style.captionSize
            color: "#c9d1dc"
            text: battery.dateText
        }
    }
}
