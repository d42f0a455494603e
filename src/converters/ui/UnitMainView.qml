pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.NumPad
import Pocketkit.Units

// The unit converter: the "All Categories" and "Favorites" tabs over a tab bar; the favourites
// tab's "Edit" opens the favourites editor. The number pad slides up over the tab bar.
ToolScreen {
    id: screen
    property UnitMainViewController controller: UnitMainViewController {}

    title: controller.title
    rightButtonText: controller.selectedTab === 1 ? controller.editButtonTitle : ""
    onRightButtonClicked: controller.favorites.editAction()
    onAppsButtonClicked: controller.currentTab.appsAction()

    StackView.onActivating: controller.viewWillAppear()
    StackView.onDeactivating: controller.viewWillDisappear()

    Item {
        id: content
        anchors.fill: parent

        Item {
            id: pages
            anchors.top: parent.top
            anchors.topMargin: 2
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: tabBar.top
            // Each tab's view is made the first time the tab is shown and then kept.
            component TabPage: Loader {
                id: page
                required property UnitConverterViewControllerV2 tab
                anchors.fill: parent
                onVisibleChanged: page.make()
                Component.onCompleted: page.make()
                function make() {
                    if (page.visible && page.status === Loader.Null)
                        page.setSource("UnitConverterView.qml", { controller: page.tab })
                }
            }
            TabPage {
                objectName: "unitAllCategoriesView"
                visible: screen.controller.selectedTab === 0
                tab: screen.controller.allCategories
            }
            TabPage {
                objectName: "unitFavoritesView"
                visible: screen.controller.selectedTab === 1
                tab: screen.controller.favorites
            }
        }

        Rectangle {
            id: tabBar
            objectName: "unitTabBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 49
            color: "#f7f7f9"
            Rectangle { width: parent.width; height: 1; color: Style.separator }
            Row {
                anchors.fill: parent
                anchors.topMargin: 1
                Repeater {
                    model: [screen.controller.allCategories, screen.controller.favorites]
                    delegate: Item {
                        id: tab
                        required property var modelData
                        required property int index
                        readonly property bool selected: index === screen.controller.selectedTab
                        objectName: "unitTab" + index
                        Accessible.role: Accessible.PageTab
                        Accessible.name: tab.modelData.tabTitle
                        Accessible.selected: tab.selected
                        Accessible.onPressAction: screen.controller.selectTab(tab.index)
                        width: tabBar.width / 2
                        height: parent.height
                        Column {
                            anchors.centerIn: parent
                            spacing: 1
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                font.family: Style.iconFont
                                font.pixelSize: 26
                                color: tab.selected ? Style.tint : "#999999"
                                text: tab.modelData.tabIcon
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                font.pixelSize: 10
                                font.weight: tab.selected ? Font.DemiBold : Font.Normal
                                color: tab.selected ? Style.tint : "#999999"
                                text: tab.modelData.tabTitle
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: screen.controller.selectTab(tab.index) }
                    }
                }
            }
        }

        // The pad stays hidden until the input is tapped: it is made once the screen's first
        // frame is out (or at once when asked for earlier), over the whole view as before.
        FirstFrameOut { id: firstFrame }
        Loader {
            id: padLayer
            readonly property bool wanted: firstFrame.done || screen.controller.currentTab.numPad.isVisible
            anchors.fill: parent
            z: 20
            onWantedChanged: padLayer.make()
            Component.onCompleted: padLayer.make()
            function make() {
                if (padLayer.wanted && padLayer.status === Loader.Null)
                    padLayer.setSource("UnitNumPadLayer.qml", { tool: screen.controller })
            }
        }
    }
}
