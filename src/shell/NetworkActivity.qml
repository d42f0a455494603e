import QtQuick

// The status bar's sign that a transfer is running: a turning arrow.
Text {
    id: activity
    font.family: "Material Icons"
    font.pixelSize: 12
    color: "white"
    text: "sync"
    RotationAnimation on rotation {
        running: activity.visible
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
