import QtQuick
import Pocketkit.Common

// A navigation-bar button: tinted text, with a chevron when it leads back. With a picture (the
// theme's button) the text sits on the picture instead.
Item {
    id: button
    property string text: ""
    property bool leading: false
    property string picture: ""              // theme picture URL; "" for a plain text button
    property bool darkText: false            // text colour on the picture
    property int fontSize: Style.titleSize
    property bool bold: false
    readonly property bool pressed: mouse.pressed
    signal clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()
    width: picture !== "" ? Math.max(52, label.implicitWidth + (leading ? 26 : 18))
                          : label.implicitWidth + (leading ? 18 : 8)
    height: Style.navigationBarHeight
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    Image {
        id: face
        visible: button.picture !== ""
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 30
        source: button.picture
        // Drawn at the size shown, so the ends keep their shape.
        sourceSize.width: Math.round(width * Theme.pictureScale)
        sourceSize.height: Math.round(30 * Theme.pictureScale)
        opacity: mouse.pressed ? 0.75 : 1
        smooth: true
    }
    Text {
        id: chevron
        visible: button.leading && button.picture === ""
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        font.family: Style.iconFont
        font.pixelSize: 22
        color: Style.tint
        text: "chevron_left"
    }
    Text {
        id: label
        anchors.right: button.picture === "" ? parent.right : undefined
        anchors.horizontalCenter: button.picture !== "" ? parent.horizontalCenter : undefined
        anchors.horizontalCenterOffset: button.picture !== "" && button.leading ? 4 : 0
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: button.picture !== "" ? Math.min(button.fontSize, 14) : button.fontSize
        font.bold: button.bold || button.picture !== ""
        color: button.picture !== "" ? (button.darkText ? "#2b2b2b" : "white")
                                     : (mouse.pressed ? Qt.lighter(Style.tint, 1.6) : Style.tint)
        style: button.picture !== "" && !button.darkText ? Text.Raised : Text.Normal
        styleColor: "#60000000"
        text: button.text
    }
    MouseArea { id: mouse; anchors.fill: parent; anchors.margins: -6; onClicked: button.clicked() }
}
