pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common

// The tool's tab bar: one tab per entry of `tabs` ({title, icon}).
Rectangle {
    id: bar
    property var tabs: []
    property int currentIndex: 0
    signal tabSelected(int index)

    implicitHeight: 49
    color: "#f7f7f9"
    Rectangle { width: parent.width; height: 1; color: Style.separator }

    Row {
        anchors.fill: parent
        anchors.topMargin: 1
        Repeater {
            model: bar.tabs
            delegate: Item {
                id: tab
                required property var modelData
                required property int index
                readonly property bool selected: tab.index === bar.currentIndex
                objectName: "loanTab" + index
                Accessible.role: Accessible.PageTab
                Accessible.name: tab.modelData.title
                Accessible.selected: tab.selected
                Accessible.onPressAction: bar.tabSelected(tab.index)
                width: bar.width / Math.max(1, bar.tabs.length)
                height: parent.height
                Column {
                    anchors.centerIn: parent
                    spacing: 1
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.family: Style.iconFont
                        font.pixelSize: 26
                        color: tab.selected ? Style.tint : "#999999"
                        text: tab.modelData.icon
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.pixelSize: 10
                        font.weight: tab.selected ? Font.DemiBold : Font.Normal
                        color: tab.selected ? Style.tint : "#999999"
                        text: tab.modelData.title
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: bar.tabSelected(tab.index)
                }
            }
        }
    }
}
