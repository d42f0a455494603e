import QtQuick
import Pocketkit.Common

// A text button drawn with the theme's button pictures (normal and pressed).
Item {
    id: button
    property string text: ""
    property string picture: ""
    property string pressedPicture: ""
    property bool darkText: false
    property int fontSize: 14
    property bool bold: true
    signal clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()
    implicitWidth: Math.max(64, label.implicitWidth + 22)
    implicitHeight: 30
    width: implicitWidth
    height: implicitHeight

    Image {
        anchors.fill: parent
        source: mouse.pressed && button.pressedPicture !== "" ? button.pressedPicture : button.picture
        // Drawn at the size shown, so the round ends stay round.
        sourceSize.width: Math.round(width * Theme.pictureScale)
        sourceSize.height: Math.round(height * Theme.pictureScale)
        smooth: true
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        font.pixelSize: button.fontSize
        font.bold: button.bold
        color: button.darkText ? "#2b2b2b" : "white"
        style: button.darkText ? Text.Normal : Text.Raised
        styleColor: "#70000000"
    }
    MouseArea { id: mouse; anchors.fill: parent; anchors.margins: -4; onClicked: button.clicked() }
}
