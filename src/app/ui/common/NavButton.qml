import QtQuick

// A navigation-bar button: tinted text, with a chevron when it leads back.
Item {
    id: button
    property string text: ""
    property bool leading: false
    signal clicked()
    width: label.implicitWidth + (leading ? 18 : 8)
    height: Style.navigationBarHeight
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    Text {
        id: chevron
        visible: button.leading
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        font.family: Style.iconFont
        font.pixelSize: 22
        color: Style.tint
        text: "chevron_left"
    }
    Text {
        id: label
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Style.titleSize
        color: mouse.pressed ? Qt.lighter(Style.tint, 1.6) : Style.tint
        text: button.text
    }
    MouseArea { id: mouse; anchors.fill: parent; anchors.margins: -6; onClicked: button.clicked() }
}
