import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.DeviceTools

// System info: memory and storage, each as a pie chart with its legend.
ToolScreen {
    id: screen
    title: info.title
    onAppsButtonClicked: info.appsAction()

    SysInfoViewController { id: info }
    Component.onCompleted: info.loadView()
    Component.onDestruction: info.removeTimer()

    readonly property var memoryColors: ["#34c759", "#ff3b30", "#ff9500", "#5ac8fa"]
    readonly property var storageColors: ["#34c759", "#007aff"]

    Column {
        id: cards
        x: 12
        // A taller screen grows the cards by a third of the extra height each and shares the
        // rest between the gaps; the charts stay centred in their cards.
        readonly property real grow: screen.extraHeight / 3
        readonly property real gap: screen.extraHeight / 9
        y: 12 + gap
        width: parent.width - 24
        spacing: 12 + gap

        Rectangle {
            width: parent.width
            height: 160 + cards.grow
            radius: 10
            color: Style.groupBackground
            border.color: Style.separator
            Text { x: 12; y: 8; font.pixelSize: Style.bodySize; font.bold: true; color: Style.text; text: info.text("Memory") }
            SysInfoPieChartView {
                objectName: "memoryPie"
                x: 10; y: 42 + cards.grow / 2
                width: 100; height: 100
                value: info.memorySlices
                colors: screen.memoryColors
            }
            SysInfoColorIndexView {
                objectName: "memoryLegend"
                x: 118; y: 52 + cards.grow / 2
                width: parent.width - 118 - 8
                colors: screen.memoryColors
                captions: [info.text("Free"), info.text("Wired"), info.text("Active"), info.text("Inactive")]
                values: [info.freeMemoryText, info.wiredMemoryText, info.activeMemoryText, info.inactiveMemoryText]
            }
        }

        Rectangle {
            width: parent.width
            height: 160 + cards.grow
            radius: 10
            color: Style.groupBackground
            border.color: Style.separator
            Text { x: 12; y: 8; font.pixelSize: Style.bodySize; font.bold: true; color: Style.text; text: info.text("Storage") }
            SysInfoPieChartView {
                objectName: "storagePie"
                x: 10; y: 42 + cards.grow / 2
                width: 100; height: 100
                value: info.storageSlices
                colors: screen.storageColors
            }
            SysInfoColorIndexView {
                objectName: "storageLegend"
                x: 118; y: 60 + cards.grow / 2
                width: parent.width - 118 - 8
                colors: ["transparent", screen.storageColors[0], screen.storageColors[1]]
                captions: [info.text("Total Size"), info.text("Free Space"), info.text("Used Space")]
                values: [info.totalSizeText, info.freeSpaceText, info.usedSpaceText]
            }
        }
    }
}
