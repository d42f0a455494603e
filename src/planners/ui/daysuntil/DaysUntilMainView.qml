import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.DaysUntil

// Days Until: the events in a list, a photo list or photo pages, with running countdowns.
ToolScreen {
    id: screen
    objectName: "DaysUntilMainView"
    property DaysUntilMainViewController controller: DaysUntilMainViewController {}

    title: screen.controller.title
    rightButtonText: screen.controller.addTitle
    onRightButtonClicked: screen.controller.addEvent()
    onAppsButtonClicked: screen.controller.leaveArea()
    StackView.onActivating: screen.controller.viewWillAppear()
    StackView.onDeactivated: screen.controller.viewDidDisappear()

    Loader {
        id: view
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: toolbar.top
        sourceComponent: screen.controller.viewIndex === 1 ? photoList
                         : screen.controller.viewIndex === 2 ? photoPages : list
    }
    Component { id: list; DaysUntilListView {} }
    Component { id: photoList; DaysUntilPhotoListView {} }
    Component { id: photoPages; DaysUntilPhotoPagesView {} }

    Text {
        objectName: "emptyText"
        anchors.centerIn: view
        visible: screen.controller.empty
        font.pixelSize: 17
        color: Style.secondaryText
        text: screen.controller.emptyText
    }

    Rectangle {
        id: toolbar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 44
        color: Style.navigationBar
        Rectangle { width: parent.width; height: 1; color: Style.separator }

        component ToolButton: Item {
            id: button
            property string icon: ""
            property bool selected: false
            property string name: ""  // what a screen reader says for the icon
            signal clicked()
            Accessible.role: Accessible.Button
            Accessible.name: button.name
            Accessible.checkable: button.selected
            Accessible.checked: button.selected
            Accessible.onPressAction: button.clicked()
            width: 56
            height: 44
            Text {
                anchors.centerIn: parent
                font.family: Style.iconFont
                font.pixelSize: 26
                color: button.selected ? Style.tint : (area.pressed ? Style.tint : Style.secondaryText)
                text: button.icon
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: button.clicked() }
        }

        ToolButton {
            objectName: "settingsButton"
            anchors.left: parent.left
            anchors.leftMargin: 6
            icon: "settings"
            name: Texts.tr("Settings")
            onClicked: screen.controller.openSettings()
        }
        ToolButton {
            objectName: "exportButton"
            name: Texts.tr("Export")
            anchors.left: parent.left
            anchors.leftMargin: 62
            icon: "share"
            onClicked: screen.controller.exportButton()
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 6
            ToolButton { objectName: "listButton"; name: Texts.tr("List"); icon: "view_list"; selected: screen.controller.viewIndex === 0; onClicked: screen.controller.selectView(0) }
            ToolButton { objectName: "photoListButton"; name: Texts.tr("Photo List"); icon: "view_agenda"; selected: screen.controller.viewIndex === 1; onClicked: screen.controller.selectView(1) }
            ToolButton { objectName: "photoPagesButton"; name: Texts.tr("Photo Pages"); icon: "view_carousel"; selected: screen.controller.viewIndex === 2; onClicked: screen.controller.selectView(2) }
        }
    }
}
