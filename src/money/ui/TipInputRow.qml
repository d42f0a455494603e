import QtQuick

// A caption on the left and an input field on the right, on the dark panel.
Item {
    id: row
    property string caption: ""
    property alias field: input
    property alias text: input.text
    property alias current: input.current
    property alias markerVisible: input.markerVisible
    property bool separator: true
    signal readerPressed()  // a screen reader's press: the view makes this the current field
    Accessible.role: Accessible.EditableText
    Accessible.name: row.caption
    Accessible.description: row.text
    Accessible.onPressAction: row.readerPressed()
    property real fieldWidth: Math.min(170, width * 0.58)

    implicitHeight: 35

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: input.left
        anchors.verticalCenter: parent.verticalCenter
        text: row.caption
        color: "#b8c4d0"
        font.pixelSize: 14
        // Long captions (German words) shrink before they are cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        elide: Text.ElideRight
    }
    TipInputField {
        id: input
        objectName: row.objectName + "Field"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: row.fieldWidth
        height: 28
    }
    Rectangle {
        visible: row.separator
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: parent.right
        height: 1
        color: "#33ffffff"
    }
}
