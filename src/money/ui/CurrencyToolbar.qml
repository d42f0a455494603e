import QtQuick
import Pocketkit.Common

// The bar under both converter views: the update button, the last update time, the button
// that flips to the other view and the help button.
Rectangle {
    id: bar
    property string lastUpdateText: ""
    property string flipIcon: "view_list"
    signal updateClicked()
    signal flipClicked()
    signal helpClicked()

    height: 44
    color: Style.navigationBar
    Rectangle { width: parent.width; height: 1; color: Style.separator }

    component IconButton: Item {
        id: button
        property string icon: ""
        property string name: ""
        signal clicked()
        width: 40
        height: 44
        Accessible.role: Accessible.Button
        Accessible.name: button.name
        Text {
            anchors.centerIn: parent
            font.family: Style.iconFont
            font.pixelSize: 24
            color: area.pressed ? Qt.lighter(Style.tint, 1.6) : Style.tint
            text: button.icon
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: button.clicked() }
    }

    IconButton {
        id: updateButton
        objectName: "currencyUpdateButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        icon: "refresh"
        name: "Update"
        onClicked: bar.updateClicked()
    }
    Text {
        objectName: "currencyLastUpdate"
        anchors.left: updateButton.right
        anchors.right: flipButton.left
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: Style.captionSize
        color: Style.secondaryText
        text: bar.lastUpdateText
    }
    IconButton {
        id: flipButton
        objectName: "currencyFlipButton"
        anchors.right: helpButton.left
        icon: bar.flipIcon
        name: "Flip"
        onClicked: bar.flipClicked()
    }
    IconButton {
        id: helpButton
        objectName: "currencyHelpButton"
        anchors.right: parent.right
        anchors.rightMargin: 4
        icon: "help_outline"
        name: "Help"
        onClicked: bar.helpClicked()
    }
}
