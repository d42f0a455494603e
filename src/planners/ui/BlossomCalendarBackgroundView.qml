pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common
import Pocketkit.PCalendar

// The panel under the plates: the last and the next period, and the legend of the colours.
Item {
    id: panel
    required property BlossomCalendarViewController controller
    signal infoClicked()
    height: 210

    component Summary: Rectangle {
        id: box
        property string heading
        property string dayText
        property string duration
        property string note
        width: (panel.width - 30) / 2
        height: 92
        radius: 10
        color: BlossomTheme.panel
        border.color: BlossomTheme.panelBorder
        Column {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 3
            Text { text: box.heading; color: BlossomTheme.softText; font.pixelSize: 11; font.capitalization: Font.AllUppercase }
            Text { text: box.dayText; color: "white"; font.pixelSize: 16; font.bold: true; width: parent.width; elide: Text.ElideRight }
            Text { text: box.duration; color: "white"; font.pixelSize: 12; visible: text !== "" }
            Text { text: box.note; color: BlossomTheme.softText; font.pixelSize: 11; visible: text !== "" }
        }
    }

    Row {
        id: summaries
        x: 10
        y: 8
        spacing: 10
        Summary {
            objectName: "lastPeriod"
            heading: panel.controller.lastPeriodTitle
            dayText: panel.controller.lastPeriodText
            duration: panel.controller.lastPeriodDuration
        }
        Summary {
            objectName: "nextPeriod"
            heading: panel.controller.nextPeriodTitle
            dayText: panel.controller.nextPeriodText
            duration: panel.controller.nextPeriodDuration
            note: panel.controller.nextPeriodNote
        }
    }

    Column {
        anchors.top: summaries.bottom
        anchors.topMargin: 12
        x: 14
        spacing: 7
        Repeater {
            model: panel.controller.legend
            Row {
                id: item
                required property var modelData
                spacing: 8
                Rectangle { width: 14; height: 14; radius: 3; color: item.modelData.color; anchors.verticalCenter: parent.verticalCenter }
                Text { text: item.modelData.text; color: "white"; font.pixelSize: 12; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }

    // The information button: how to use the calendar.
    Rectangle {
        objectName: "infoButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: 30
        height: 30
        radius: 15
        color: infoArea.pressed ? "#55ffffff" : "#2effffff"
        border.color: "#80ffffff"
        Text {
            anchors.centerIn: parent
            font.family: Style.iconFont
            font.pixelSize: 20
            color: "white"
            text: "info_outline"
        }
        MouseArea { id: infoArea; anchors.fill: parent; anchors.margins: -6; onClicked: panel.infoClicked() }
    }
}
