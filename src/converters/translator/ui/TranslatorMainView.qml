pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Translator

// The translator: the "Translate" and "Favorites" tabs over a tab bar. The Favorites tab's
// title bar carries "Edit"/"Done".
ToolScreen {
    id: screen
    property TranslatorMainViewController controller: TranslatorMainViewController {}

    title: controller.title
    rightButtonText: controller.selectedTab === 1 ? controller.favorites.editButtonTitle : ""
    onRightButtonClicked: controller.favorites.editAction()

    Item {
        anchors.fill: parent

        Item {
            id: pages
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: tabBar.top
            TranslatorView {
                objectName: "translatorTranslateView"
                anchors.fill: parent
                visible: screen.controller.selectedTab === 0
                controller: screen.controller.translate
            }
            TranslatorFavoriteView {
                objectName: "translatorFavoritesView"
                anchors.fill: parent
                visible: screen.controller.selectedTab === 1
                controller: screen.controller.favorites
            }
        }

        Rectangle {
            id: tabBar
            objectName: "translatorTabBar"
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
                    model: [
                        { "title": screen.controller.translateTabTitle, "icon": "\ue8e2" },
                        { "title": screen.controller.favoritesTabTitle, "icon": "\ue838" }
                    ]
                    delegate: Item {
                        id: tab
                        required property var modelData
                        required property int index
                        readonly property bool selected: index === screen.controller.selectedTab
                        objectName: "translatorTab" + index
                        Accessible.role: Accessible.PageTab
                        Accessible.name: tab.modelData.title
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
                        MouseArea { anchors.fill: parent; onClicked: screen.controller.selectTab(tab.index) }
                    }
                }
            }
        }
    }
}
