pragma ComponentBehavior: Bound
import QtQuick

// The column titles of the schedule: "#", "Date", "Principal", "Interest", "Balance".
Rectangle {
    id: header
    property var titles: []
    property var widths: []

    implicitHeight: 24
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#3a4a5e" }
        GradientStop { position: 1.0; color: "#263342" }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#0f1620" }

    Row {
        anchors.fill: parent
        Repeater {
            model: header.titles
            delegate: Text {
                required property var modelData
                required property int index
                width: header.widths[index] || 0
                height: header.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData
                color: "#e8eef6"
                font.pixelSize: 12
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }
}
