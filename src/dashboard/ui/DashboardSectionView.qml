pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common
import Pocketkit.Dashboard

// One section of the Dashboard on a light card: its title and its rows. A tap anywhere on it
// opens the section's tool. A section of a locked passcode area shows only its title and
// "Locked"; a tap asks for the passcode.
Rectangle {
    id: card
    required property var modelData
    required property DashboardViewController controller
    readonly property string kind: card.modelData.kind
    // A reader says the section's title and opens its tool as a tap does; the rows inside are
    // read as its text.
    Accessible.role: Accessible.Button
    Accessible.name: card.modelData.title
    Accessible.onPressAction: card.controller.selectSection(card.modelData.section)
    objectName: "dashboardSection_" + card.kind
    radius: 10
    color: area.pressed ? "#f2e6eefc" : "#ebffffff"
    border.color: "#1a000000"
    height: content.height + 16

    MouseArea {
        id: area
        objectName: "sectionTap"
        anchors.fill: parent
        onClicked: card.controller.selectSection(card.modelData.section)
    }

    Column {
        id: content
        x: 10
        y: 8
        width: card.width - 20
        spacing: 4

        Text {
            width: parent.width
            font.pixelSize: Style.captionSize
            font.bold: true
            font.capitalization: Font.AllUppercase
            color: Style.secondaryText
            text: card.modelData.title
        }

        Text {
            objectName: "lockedText"
            visible: card.modelData.locked
            width: parent.width
            font.pixelSize: Style.bodySize
            color: Style.secondaryText
            text: card.modelData.locked ? card.modelData.lockedText : ""
        }

        // Days Until: the title and four counters per event.
        Repeater {
            model: card.kind === "daysUntil" ? card.modelData.cells : []
            delegate: Column {
                id: event
                required property DashboardCountdownRow modelData
                width: content.width
                spacing: 3
                readonly property color counterColor: event.modelData.highlighted ? "#ff3b30" : "#1c1c1e"
                Text {
                    objectName: "eventTitle"
                    width: parent.width
                    elide: Text.ElideRight
                    font.pixelSize: Style.bodySize
                    font.bold: true
                    color: Style.text
                    text: event.modelData.title
                }
                Row {
                    spacing: 6
                    Repeater {
                        model: [event.modelData.days, event.modelData.hours, event.modelData.minutes,
                                event.modelData.seconds]
                        delegate: Rectangle {
                            id: box
                            required property string modelData
                            required property int index
                            width: box.index === 0 ? 82 : 62
                            height: 38
                            radius: 6
                            color: event.modelData.highlighted ? "#1fff3b30" : "#14000000"
                            Text {
                                objectName: "counter" + box.index
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 2
                                font.pixelSize: 18
                                font.bold: true
                                color: event.counterColor
                                text: box.modelData
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 2
                                font.pixelSize: 9
                                color: event.counterColor
                                text: card.controller.counterLabels[box.index]
                            }
                        }
                    }
                }
            }
        }

        // Currency: the update time, then flag, name and value of each favourite.
        Text {
            visible: card.kind === "currency"
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: Style.captionSize - 1
            color: Style.secondaryText
            text: card.kind === "currency" ? card.modelData.lastUpdate : ""
        }
        Repeater {
            model: card.kind === "currency" ? card.modelData.currencies : []
            delegate: Item {
                id: money
                required property var modelData
                width: content.width
                height: money.modelData.rateDate === "" ? 26 : 40
                Image {
                    id: moneyFlag
                    y: 3
                    width: 30
                    height: 20
                    sourceSize.width: 60
                    sourceSize.height: 40
                    fillMode: Image.PreserveAspectCrop
                    source: money.modelData.flagSource
                }
                Text {
                    anchors.left: moneyFlag.right
                    anchors.leftMargin: 8
                    anchors.right: moneyValue.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: moneyFlag.verticalCenter
                    elide: Text.ElideRight
                    font.pixelSize: Style.bodySize - 1
                    color: Style.text
                    text: money.modelData.code + "  " + money.modelData.text
                }
                // How old the rate is, when it is older than the last update or than a week.
                Text {
                    objectName: "currencyRateDate_" + money.modelData.code
                    visible: text !== ""
                    anchors.left: moneyFlag.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    y: 24
                    elide: Text.ElideRight
                    font.pixelSize: Style.captionSize - 1
                    font.italic: money.modelData.rateStale
                    color: money.modelData.rateStale ? "#c93400" : Style.secondaryText
                    text: money.modelData.rateDate
                }
                Text {
                    id: moneyValue
                    objectName: "currencyValue"
                    anchors.right: parent.right
                    anchors.verticalCenter: moneyFlag.verticalCenter
                    font.pixelSize: Style.bodySize
                    font.bold: true
                    color: Style.text
                    text: money.modelData.value
                }
            }
        }

        // Holidays: flag, name and date.
        Repeater {
            model: card.kind === "holidays" ? card.modelData.holidays : []
            delegate: Item {
                id: holiday
                required property var modelData
                width: content.width
                height: 26
                Image {
                    id: holidayFlag
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 20
                    sourceSize.width: 60
                    sourceSize.height: 40
                    fillMode: Image.PreserveAspectCrop
                    source: holiday.modelData.flagSource
                }
                Text {
                    anchors.left: holidayFlag.right
                    anchors.leftMargin: 8
                    anchors.right: holidayDate.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    font.pixelSize: Style.bodySize - 1
                    color: Style.text
                    text: holiday.modelData.title
                }
                Text {
                    id: holidayDate
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Style.captionSize
                    color: Style.secondaryText
                    text: holiday.modelData.date
                }
            }
        }

        // System Info: memory and storage gauges.
        DashboardGauge {
            objectName: "memoryGauge"
            visible: card.kind === "systemInfo" && card.controller.systemInfo !== null
            label: card.controller.memoryLabel
            length: card.controller.gaugeLength
            filled: card.controller.systemInfo ? card.controller.systemInfo.memoryGauge : 0
            valueText: card.controller.systemInfo ? card.controller.systemInfo.memoryText : ""
        }
        DashboardGauge {
            objectName: "storageGauge"
            visible: card.kind === "systemInfo" && card.controller.systemInfo !== null
            label: card.controller.storageLabel
            length: card.controller.gaugeLength
            filled: card.controller.systemInfo ? card.controller.systemInfo.storageGauge : 0
            valueText: card.controller.systemInfo ? card.controller.systemInfo.storageText : ""
        }

        // Battery Life: the level's gauge, or the notice of a machine without a battery.
        DashboardGauge {
            objectName: "batteryGauge"
            visible: card.kind === "battery" && card.modelData.hasBattery === true
            label: card.controller.batteryLabel
            length: card.controller.gaugeLength
            filled: card.kind === "battery" ? card.modelData.gauge : 0
            warning: card.kind === "battery" && card.modelData.warning === true
            valueText: card.kind === "battery" ? card.modelData.text : ""
        }
        Text {
            objectName: "noBattery"
            visible: card.kind === "battery" && card.modelData.hasBattery === false
            font.pixelSize: Style.bodySize
            color: Style.secondaryText
            text: card.kind === "battery" ? card.modelData.text : ""
        }
    }
}
