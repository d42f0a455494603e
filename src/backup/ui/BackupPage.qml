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
        // Centred between the buttons; a long title (German words) shrinks before it is cut.
        Text {
            objectName: "screenTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * Math.max(leftButton.visible ? leftButton.width : 0,
                                               rightButton.visible ? rightButton.width : 0, 40) - 16
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            font.pixelSize: Style.titleSize
            font.bold: true
            color: Style.text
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
