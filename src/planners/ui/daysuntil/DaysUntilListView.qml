pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common
import Pocketkit.DaysUntil

// Every event in three sections: "Upcoming Events", "Ongoing Events", "Elapsed Events".
ListView {
    id: list
    objectName: "daysUntilList"
    property DaysUntilTableViewController controller: DaysUntilTableViewController {}
    clip: true
    model: list.controller.rows

    delegate: Item {
        id: item
        required property var modelData
        width: list.width
        height: item.modelData.header ? 30 : (item.modelData.countdown ? 112 : 72)

        Text {
            visible: item.modelData.header
            height: 30
            leftPadding: 14
            verticalAlignment: Text.AlignBottom
            bottomPadding: 4
            font.pixelSize: 13
            font.bold: true
            color: Style.secondaryText
            text: item.modelData.header ? item.modelData.text : ""
        }
        Item {
            visible: !item.modelData.header
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent
                color: area.pressed ? "#e5e5ea" : Style.groupBackground
                Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 14; height: 1; color: Style.separator }
                MouseArea {
                    Accessible.role: Accessible.ListItem
                    Accessible.name: item.modelData.title + ", " + item.modelData.startText
                    Accessible.onPressAction: list.controller.openEvent(item.modelData.section, item.modelData.row)
                    id: area
                    anchors.fill: parent
                    onClicked: list.controller.openEvent(item.modelData.section, item.modelData.row)
                }
                Image {
                    id: thumb
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: item.modelData.photo !== "" ? 52 : 0
                    height: 52
                    fillMode: Image.PreserveAspectCrop
                    source: item.modelData.photo
                    sourceSize.width: 104
                    sourceSize.height: 104
                    visible: item.modelData.photo !== ""
                }
                Column {
                    anchors.left: thumb.right
                    anchors.leftMargin: 10
                    // With a countdown the texts use the whole width above the four fields.
                    anchors.right: item.modelData.countdown ? parent.right : badges.left
                    anchors.rightMargin: 6
                    y: item.modelData.countdown ? 8 : (parent.height - height) / 2
                    spacing: 2
                    Row {
                        spacing: 4
                        width: parent.width
                        Text {
                            objectName: "eventTitle"
                            width: Math.min(implicitWidth, parent.width - 40)
                            elide: Text.ElideRight
                            font.pixelSize: Style.bodySize + 1
                            font.bold: true
                            color: Style.text
                            text: item.modelData.title
                        }
                        Text { visible: item.modelData.repeats; font.family: Style.iconFont; font.pixelSize: 15; color: Style.secondaryText; text: "repeat" }
                        Text { visible: item.modelData.alert; font.family: Style.iconFont; font.pixelSize: 15; color: Style.secondaryText; text: "notifications" }
                    }
                    Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: Style.captionSize; color: Style.secondaryText; text: item.modelData.startText }
                    Text {
                        width: parent.width
                        visible: item.modelData.endText !== ""
                        elide: Text.ElideRight
                        font.pixelSize: Style.captionSize
                        color: Style.secondaryText
                        text: "– " + item.modelData.endText
                    }
                }
                Item {
                    id: badges
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.bottom: parent.bottom
                    width: item.modelData.countdown ? countdown.width : dayColumn.width
                    height: item.modelData.countdown ? 50 : parent.height
                    Column {
                        id: dayColumn
                        visible: !item.modelData.countdown
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3
                        DDayBadge {
                            objectName: "ddayBadge"
                            anchors.right: parent.right
                            text: item.modelData.dday
                            past: item.modelData.ddayPast
                        }
                        DDayBadge {
                            anchors.right: parent.right
                            visible: item.modelData.endDday !== ""
                            small: true
                            past: false
                            text: item.modelData.endDday
                        }
                    }
                    CountdownBox {
                        id: countdown
                        visible: item.modelData.countdown
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        view: list.controller
                        section: item.modelData.section
                        row: item.modelData.row
                    }
                }
            }
        }
    }
}
