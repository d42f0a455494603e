import QtQuick
import Pocketkit.Common

// A rounded group of table rows with an optional header and footer text.
Column {
    id: group
    property string header: ""
    property string footer: ""
    property color headerColor: Style.secondaryText
    default property alias rows: box.data
    width: parent ? parent.width : 320
    bottomPadding: 18

    Text {
        visible: group.header !== ""
        x: 20
        width: group.width - 40
        bottomPadding: 6
        font.pixelSize: 13
        color: group.headerColor
        text: group.header.toUpperCase()
    }
    Rectangle {
        x: 10
        width: group.width - 20
        height: box.implicitHeight
        radius: 10
        color: Style.groupBackground
        border.color: "#d9d9de"
        clip: true
        Column { id: box; width: parent.width }
    }
    Text {
        visible: group.footer !== ""
        x: 20
        width: group.width - 40
        topPadding: 6
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Style.secondaryText
        text: group.footer
    }
}
