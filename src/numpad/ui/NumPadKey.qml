import QtQuick

// One key of the number pad: a rounded key that lights up while pressed. `title` is the key's
// logical title (what the controller receives), `label` what it shows.
Rectangle {
    id: key

    property string title
    property string label: title
    property string kind: "digit"  // "digit", "function", "operator" or "equals"
    readonly property bool pressed: area.pressed

    signal clicked()

    readonly property color baseColor: kind === "function" ? "#a5a5a5"
                                     : (kind === "operator" || kind === "equals") ? "#ff9f0a"
                                     : "#333336"
    readonly property color pressedColor: kind === "function" ? "#d9d9d9"
                                        : (kind === "operator" || kind === "equals") ? "#fcc78d"
                                        : "#737378"

    radius: Math.min(width, height) / 2
    color: pressed ? pressedColor : baseColor
    Behavior on color { ColorAnimation { duration: 90 } }

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: key.clicked()

    Text {
        anchors.centerIn: parent
        text: key.label
        color: key.kind === "function" ? "#1c1c1e" : "#ffffff"
        font.pixelSize: Math.round(Math.min(key.height, 64) * (key.kind === "digit" ? 0.5 : 0.44))
        font.weight: key.kind === "function" ? Font.Medium : Font.Normal
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: key.clicked()
    }
}
