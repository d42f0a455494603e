pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common
import Pocketkit.Shell

// The phone's status bar: carrier, signal and network, the time, and the battery.
Rectangle {
    id: bar
    objectName: "statusBar"
    property QtHost host
    // The instant the clock shows, in seconds since 1970; moved on when the minute changes.
    property double now: Date.now() / 1000
    // The battery as the machine reports it, read again when the minute changes ("" without one).
    property string batteryGlyph: host ? host.statusBatteryGlyph() : ""
    height: 20
    gradient: Gradient {
        GradientStop { position: 0; color: "#26262a" }
        GradientStop { position: 1; color: "#0c0c0e" }
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Material Icons"
            font.pixelSize: 13
            color: "white"
            text: "signal_cellular_alt"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 11
            font.bold: true
            color: "white"
            text: "Pocketkit"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Material Icons"
            font.pixelSize: 13
            color: "white"
            text: "wifi"
        }
        // Network activity (a transfer is running), made when the first transfer starts.
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.host !== null && bar.host.networkActivity
            active: visible
            source: "NetworkActivity.qml"  // a file: this one binds its components
        }
    }

    Text {
        id: clock
        objectName: "clock"
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 12
        font.bold: true
        text: Texts.shortTime(bar.now)
        Timer {
            // Aligned to the minute so that the time changes when the minute does.
            interval: 60000 - (new Date().getSeconds() * 1000)
            running: true
            repeat: true
            onTriggered: {
                bar.now = Date.now() / 1000
                bar.batteryGlyph = bar.host ? bar.host.statusBatteryGlyph() : ""
                interval = 60000 - (new Date().getSeconds() * 1000)
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "statusBattery"
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            font.family: "Material Icons"
            font.pixelSize: 14
            rotation: 90
            color: "white"
            text: bar.batteryGlyph
        }
    }
}
