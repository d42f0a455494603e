import QtQuick
import Pocketkit.Common

// One row of a group: an optional coloured glyph or picture, the text, and an accessory
// (chevron, check mark, detail button, switch or value text).
Item {
    id: row
    property string text: ""
    property string detailText: ""
    property string glyph: ""                 // Material icon name shown on a coloured square
    property color glyphColor: Style.tint
    property string picture: ""               // or a theme picture
    property bool chevron: false
    property bool checked: false
    property bool showCheck: false
    property bool detailButton: false
    property bool last: false
    property color textColor: Style.text
    property bool centered: false
    property alias accessory: accessoryHolder.data
    signal clicked()
    signal detailClicked()
    Accessible.role: Accessible.ListItem
    Accessible.name: row.detailText !== "" ? row.text + ", " + row.detailText : row.text
    Accessible.checkable: row.showCheck
    Accessible.checked: row.checked
    Accessible.onPressAction: row.clicked()
    width: parent ? parent.width : 300
    height: Style.rowHeight

    Rectangle {
        anchors.fill: parent
        color: mouse.pressed ? "#d9d9de" : "transparent"
    }
    Rectangle {
        id: glyphBox
        visible: row.glyph !== ""
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 29
        height: 29
        radius: 7
        color: row.glyphColor
        Text {
            anchors.centerIn: parent
            font.family: Style.iconFont
            font.pixelSize: 20
            color: "white"
            text: row.glyph
        }
    }
    Image {
        id: pic
        visible: row.picture !== ""
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        sourceSize.width: Math.round(32 * Theme.pictureScale)
        sourceSize.height: Math.round(32 * Theme.pictureScale)
        fillMode: Image.PreserveAspectFit
        source: row.picture
    }
    Text {
        id: label
        x: row.centered ? 0 : (row.glyph !== "" || row.picture !== "" ? 50 : 15)
        width: row.centered ? row.width : row.width - x - 60
        horizontalAlignment: row.centered ? Text.AlignHCenter : Text.AlignLeft
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.pixelSize: 16
        color: row.textColor
        text: row.text
    }
    Text {
        visible: row.detailText !== ""
        anchors.right: parent.right
        anchors.rightMargin: row.chevron ? 30 : 15
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 16
        color: Style.secondaryText
        text: row.detailText
    }
    MouseArea { id: mouse; anchors.fill: parent; onClicked: row.clicked() }
    Item {
        id: accessoryHolder
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
    Text {
        visible: row.chevron
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        font.family: Style.iconFont
        font.pixelSize: 24
        color: "#c4c4c9"
        text: "chevron_right"
    }
    Text {
        objectName: "checkMark"
        visible: row.showCheck && row.checked
        anchors.right: parent.right
        anchors.rightMargin: row.detailButton ? 44 : 12
        anchors.verticalCenter: parent.verticalCenter
        font.family: Style.iconFont
        font.pixelSize: 22
        color: Style.tint
        text: "check"
    }
    Text {
        visible: row.detailButton
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        font.family: Style.iconFont
        font.pixelSize: 24
        color: Style.tint
        text: "info_outline"
        Accessible.role: Accessible.Button
        Accessible.name: Texts.tr("Info") + ", " + row.text
        Accessible.onPressAction: row.detailClicked()
        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: row.detailClicked() }
    }
    Rectangle {
        visible: !row.last
        anchors.bottom: parent.bottom
        x: row.glyph !== "" || row.picture !== "" ? 50 : 15
        width: row.width - x
        height: 1
        color: "#e3e3e8"
    }
}
