import QtQuick

// The interest / principal bar of one loan. The controller gives the split for a bar
// `barWidth` points wide (values): {drawn, interestWidth, interestLabelWidth, interestLabel,
// principalLabel}. Colours as in the report picture.
Item {
    id: pie
    property var values: ({})
    property real barWidth: 300
    readonly property bool drawn: values.drawn === true
    readonly property color interestColor: "#f46a3c"
    readonly property color principalColor: "#2e89d9"
    // What a screen reader says for the bar: "Interest 45 %, Principal 55 %".
    property string interestCaption: ""
    property string principalCaption: ""
    Accessible.role: Accessible.Chart
    Accessible.name: pie.drawn ? pie.interestCaption + " " + (pie.values.interestLabel || "") + ", " + pie.principalCaption + " "
                                 + (pie.values.principalLabel || "") : ""

    width: barWidth
    implicitHeight: 22

    // An empty track when there is nothing to draw.
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "#e5e5ea"
        visible: !pie.drawn
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: pie.principalColor
        visible: pie.drawn
    }
    // The interest part from the left: rounded on the left, square where it meets the principal.
    Item {
        visible: pie.drawn && pie.values.interestWidth > 0
        width: pie.values.interestWidth || 0
        height: parent.height
        clip: true
        Rectangle {
            width: parent.width + parent.height
            height: parent.height
            radius: height / 2
            color: pie.interestColor
        }
        Rectangle {
            anchors.right: parent.right
            width: Math.min(parent.width, parent.height / 2)
            height: parent.height
            color: pie.interestColor
        }
    }
    Text {
        visible: pie.drawn
        x: 0
        width: pie.values.interestLabelWidth || 0
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: pie.values.interestLabel || ""
        color: "white"
        font.pixelSize: Math.min(13, parent.height * 0.6)
        font.bold: true
    }
    Text {
        visible: pie.drawn
        x: pie.values.interestLabelWidth || 0
        width: pie.barWidth - x
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: pie.values.principalLabel || ""
        color: "white"
        font.pixelSize: Math.min(13, parent.height * 0.6)
        font.bold: true
    }
}
