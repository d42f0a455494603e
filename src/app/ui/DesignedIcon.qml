import QtQuick
import Pocketkit.App
import Pocketkit.Common

// A place on the ST03 pages: a designed button, a large special icon or a web app, with its name.
Item {
    id: item
    required property var modelData
    required property MainViewController controller
    readonly property var d: modelData

    objectName: "tag_" + d.tag
    Accessible.role: Accessible.Button
    Accessible.name: item.d.name
    Accessible.onPressAction: item.open()

    function open() {
        if (item.d.kind === "designed")
            item.controller.designedButtonTapped(item.d.tag)
        else if (item.d.kind === "special")
            item.controller.iGoogleAndYahoo(item.d.tag)
        else
            item.controller.webAppSelected(item.d.tag)
    }
    visible: d.visible
    x: d.x
    y: d.y
    width: d.width
    height: d.height

    Image {
        anchors.fill: parent
        source: Theme.picture(item.d.icon)
        sourceSize.width: Math.round(item.d.width * Theme.pictureScale)
        sourceSize.height: Math.round(item.d.height * Theme.pictureScale)
        smooth: true
        opacity: mouse.pressed ? 0.6 : 1
    }
    Text {
        objectName: "label_" + item.d.labelTag
        x: item.d.labelX - item.d.x
        y: item.d.labelY - item.d.y
        width: item.d.labelWidth
        height: item.d.labelHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        font.pixelSize: item.d.kind === "designed" && item.d.width > 80 ? 13 : 11
        font.bold: true
        elide: Text.ElideRight
        color: "white"
        style: Text.Raised
        styleColor: "#b0000000"
        text: item.d.name
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: item.open()
    }
}
