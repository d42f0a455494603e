import QtQuick
import Pocketkit.Common

// A Data Management screen: a navigation bar with the title and a button on each side (both
// only report their taps) over the screen's content.
Rectangle {
    id: page
    property string title: ""
    property string leftButtonText: ""
    property bool leftButtonBack: false
    property string rightButtonText: ""
    property bool buttonsEnabled: true
    default property alias content: contentArea.data
    signal leftClicked()
    signal rightClicked()
    color: Style.background

    Rectangle {
        id: bar
        objectName: "navigationBar"
        width: parent.width
        height: Style.navigationBarHeight
        color: Style.navigationBar
        z: 5
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
        NavigationTitle {
            objectName: "screenTitle"
            anchors.verticalCenter: parent.verticalCenter
            barWidth: bar.width
            leftEdge: (leftButton.visible ? leftButton.x + leftButton.width : 0) + 8
            rightEdge: (rightButton.visible ? rightButton.x : bar.width) - 8
            text: page.title
        }
        NavButton {
            id: leftButton
            objectName: "leftButton"
            anchors.left: parent.left
            anchors.leftMargin: 6
            visible: page.leftButtonText !== ""
            enabled: page.buttonsEnabled
            opacity: enabled ? 1 : 0.4
            leading: page.leftButtonBack
            text: page.leftButtonText
            onClicked: page.leftClicked()
        }
        NavButton {
            id: rightButton
            objectName: "rightButton"
            anchors.right: parent.right
            anchors.rightMargin: 6
            visible: page.rightButtonText !== ""
            enabled: page.buttonsEnabled
            opacity: enabled ? 1 : 0.4
            bold: true
            text: page.rightButtonText
            onClicked: page.rightClicked()
        }
    }
    Item {
        id: contentArea
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
    }
}
