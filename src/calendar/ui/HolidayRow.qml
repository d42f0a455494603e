import QtQuick
import Pocketkit.Common

// One holiday: title and countdown, the full date, where a weekend rule moved it from and its
// lunar date. A notice says only its title.
Rectangle {
    id: holiday
    required property var row
    readonly property bool notice: row.notice
    height: notice ? 40 : details.height + 14
    color: row.shade === 1 ? "#f6f7fa" : Style.groupBackground

    Text {
        visible: holiday.notice
        x: 14
        width: parent.width - 28
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        font.pixelSize: 13
        font.italic: true
        color: Style.secondaryText
        text: holiday.row.title
    }

    Column {
        id: details
        visible: !holiday.notice
        x: 14
        y: 7
        width: parent.width - 28 - countdown.width - 8
        spacing: 1
        Text {
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Style.text
            text: holiday.row.title
        }
        Text {
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Style.secondaryText
            text: holiday.row.fullDate
        }
        Text {
            visible: text !== ""
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: 12
            color: "#d35400"
            text: holiday.row.movedFrom
        }
        Row {
            visible: holiday.row.lunarDate !== ""
            spacing: 4
            Text {
                font.family: Style.iconFont
                font.pixelSize: 13
                color: "#c9a227"
                text: "brightness_3"
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                font.pixelSize: 12
                color: "#8a6d0b"
                text: holiday.row.lunarDate
            }
        }
    }

    Rectangle {
        id: countdown
        visible: !holiday.notice
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 9
        width: Math.max(52, label.implicitWidth + 14)
        height: 22
        radius: 11
        color: holiday.row.upcoming ? "#e6f0ff" : "#f0f0f2"
        Text {
            id: label
            anchors.centerIn: parent
            font.pixelSize: 13
            font.bold: true
            color: holiday.row.upcoming ? Style.tint : "#8e8e93"
            text: holiday.row.countdown
        }
    }
    Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 14; height: 1; color: "#e5e5ea" }
}
