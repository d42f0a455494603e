pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Holidays

// The Holidays tool: the strip of years over the chosen countries' holidays of that year, a
// section per country.
ToolScreen {
    id: screen
    property NationalHolidayViewController controller: NationalHolidayViewController {}

    title: controller.title
    rightButtonText: controller.addButtonTitle
    onRightButtonClicked: controller.addButton()
    StackView.onActivating: controller.viewWillAppear()
    Component.onCompleted: if (!StackView.view) controller.viewWillAppear()

    HolidayYearStrip {
        id: strip
        width: parent.width
        controller: screen.controller
        z: 2
    }

    ListView {
        id: list
        objectName: "holidayList"
        anchors.top: strip.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: toolbar.top
        clip: true
        // One line per delegate: only the lines in sight are made.
        model: screen.controller.entries
        delegate: Loader {
            id: entry
            required property var modelData
            width: ListView.view.width
            Component.onCompleted: {
                if (entry.modelData.header)
                    entry.setSource("HolidaySectionHeader.qml",
                                    { text: entry.modelData.text, flagSource: entry.modelData.flagSource })
                else
                    entry.setSource("HolidayRow.qml", { row: entry.modelData })
            }
        }
    }

    // A toolbar under the list holds the how-to button, so it never covers a row's day count.
    Rectangle {
        id: toolbar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 44
        color: Style.navigationBar
        Rectangle { width: parent.width; height: 1; color: Style.separator }

        // The year's holidays as calendar files, by mail.
        Rectangle {
            objectName: "holidayExportButton"
            Accessible.role: Accessible.Button
            Accessible.name: Texts.tr("Share")
            Accessible.onPressAction: screen.controller.exportButton()
            anchors.right: infoButton.left
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 16
            color: exportArea.pressed ? Qt.darker(Style.tint, 1.2) : Style.tint
            Text {
                anchors.centerIn: parent
                font.family: Style.iconFont
                font.pixelSize: 20
                color: "white"
                text: "share"
            }
            MouseArea { id: exportArea; anchors.fill: parent; anchors.margins: -6; onClicked: screen.controller.exportButton() }
        }

        // The how-to message again.
        Rectangle {
            id: infoButton
            objectName: "holidayInfoButton"
            Accessible.role: Accessible.Button
            Accessible.name: Texts.tr("Info")
            Accessible.onPressAction: screen.controller.infoButton()
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 16
            color: infoArea.pressed ? Qt.darker(Style.tint, 1.2) : Style.tint
            Text {
                anchors.centerIn: parent
                font.family: Style.iconFont
                font.pixelSize: 22
                color: "white"
                text: "info_outline"
            }
            MouseArea { id: infoArea; anchors.fill: parent; anchors.margins: -6; onClicked: screen.controller.infoButton() }
        }
    }
}
