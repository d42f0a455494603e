pragma Singleton
import QtQuick

// The pCalendar screens' colours: a deep plum backdrop with white month plates.
QtObject {
    readonly property color backdropTop: "#4a2a47"
    readonly property color backdropBottom: "#1f1420"
    readonly property color panel: "#33ffffff"
    readonly property color panelBorder: "#40ffffff"
    readonly property color plate: "#ffffff"
    readonly property color plateTitle: "#6b2d5e"
    readonly property color highlight: Qt.rgba(0.992, 0.737, 0.353, 1)
    readonly property color softText: "#d9c8d6"
    readonly property color recordedHeart: "#f0508c"
    readonly property color predictedHeart: "#4aa8e8"
}
