import QtQuick
import QtQuick.Controls
import Pocketkit.Common

// A tool's screen: a navigation bar with the title, the "Apps" button that returns to the
// springboard and an optional right-hand button, over the tool's content.
Rectangle {
    id: screen
    property string title: ""
    property string rightButtonText: ""
    property bool showAppsButton: true
    property string backButtonText: ""          // set for screens pushed inside a tool
    // The height beyond the 320 x 480 layout (a taller window): fixed panels spread it between
    // their rows, so the pictures at 2:3 stay as they were.
    readonly property real extraHeight: Math.max(0, height - Style.baseScreenHeight)
    default property alias content: contentArea.data
    signal rightButtonClicked()
    signal appsButtonClicked()
    signal backButtonClicked()

    color: Style.background

    // The "Apps" button leaves the tool: the stack returns to the springboard.
    function leave() {
        if (screen.StackView.view)
            screen.StackView.view.pop(null)
    }
    onAppsButtonClicked: leave()
    onBackButtonClicked: if (screen.StackView.view) screen.StackView.view.pop()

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
            leftEdge: (appsButton.visible ? appsButton.x + appsButton.width : 0) + 8
            rightEdge: (rightButton.visible ? rightButton.x : bar.width) - 8
            text: screen.title
        }
        NavButton {
            id: appsButton
            objectName: "appsButton"
            anchors.left: parent.left
            anchors.leftMargin: 6
            visible: screen.showAppsButton || screen.backButtonText !== ""
            text: screen.backButtonText !== "" ? screen.backButtonText : Texts.tr("Apps")
            leading: true
            // The tools' way back wears the theme's "Apps" picture.
            picture: screen.backButtonText === "" ? Theme.appsButtonPicture : ""
            darkText: Theme.darkButtonText
            onClicked: screen.backButtonText !== "" ? screen.backButtonClicked() : screen.appsButtonClicked()
        }
        NavButton {
            id: rightButton
            objectName: "rightButton"
            anchors.right: parent.right
            anchors.rightMargin: 6
            visible: screen.rightButtonText !== ""
            text: screen.rightButtonText
            onClicked: screen.rightButtonClicked()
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
