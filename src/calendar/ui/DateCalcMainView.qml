pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.DateCalc

// The Date Calc tool: the page of the chosen tab over a tab bar of four.
ToolScreen {
    id: screen
    property DateCalcMainViewController controller: DateCalcMainViewController {}

    title: controller.title
    Component.onCompleted: controller.viewDidAppear()
    Component.onDestruction: controller.viewWillDisappear()

    DateCalcPage {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: tabs.top
        page: screen.controller.currentPage
        extraHeight: screen.extraHeight
    }

    Rectangle {
        id: tabs
        objectName: "dateCalcTabs"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 46
        color: Style.navigationBar
        Rectangle { width: parent.width; height: 1; color: Style.separator }
        Row {
            anchors.fill: parent
            Repeater {
                model: screen.controller.tabTitles
                delegate: Item {
                    id: tab
                    required property string modelData
                    required property int index
                    readonly property bool selected: screen.controller.currentTab === index
                    readonly property var glyphs: ["date_range", "event", "today", "brightness_3"]
                    objectName: "dateCalcTab" + index
                    Accessible.role: Accessible.PageTab
                    Accessible.name: tab.modelData
                    Accessible.selected: tab.selected
                    Accessible.onPressAction: screen.controller.selectTab(tab.index)
                    width: tabs.width / 4
                    height: tabs.height
                    Column {
                        anchors.centerIn: parent
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            font.family: Style.iconFont
                            font.pixelSize: 22
                            color: tab.selected ? Style.tint : "#8e8e93"
                            text: tab.glyphs[tab.index]
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            font.pixelSize: 10
                            color: tab.selected ? Style.tint : "#8e8e93"
                            text: tab.modelData
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: screen.controller.selectTab(tab.index) }
                }
            }
        }
    }
}
