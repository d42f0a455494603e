import QtQuick
import Pocketkit.Common

// A screen of the Settings area: a navigation bar with the title and up to two buttons over a
// grouped, scrolling page.
Rectangle {
    id: page
    property string title: ""
    property string leftButtonText: ""
    property bool leftButtonBack: false          // a back button (chevron) rather than "Cancel"
    property string rightButtonText: ""
    property bool rightButtonBold: true
    property alias contentHeight: flick.contentHeight
    property alias flickable: flick
    default property alias content: column.data
    signal leftClicked()
    signal rightClicked()

    color: Style.background

    Rectangle {
        id: bar
        objectName: "navigationBar"
        width: parent.width
        height: Style.navigationBarHeight
        z: 5
        gradient: Gradient {
            GradientStop { position: 0; color: "#fbfbfd" }
            GradientStop { position: 1; color: "#eeeef2" }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
        TextMetrics {
            id: titleMetrics
            font.pixelSize: Style.titleSize
            font.bold: true
            text: page.title
        }
        Text {
            objectName: "screenTitle"
            // Centred on the bar while it fits there; a long title beside a wide back button
            // moves over into the free room between the buttons, and shrinks only past that.
            readonly property real leftEdge: leftNav.visible ? leftNav.x + leftNav.width + 6 : 8
            readonly property real rightEdge: rightNav.visible ? rightNav.x - 6 : parent.width - 8
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(Math.ceil(titleMetrics.advanceWidth) + 2, rightEdge - leftEdge))
            x: Math.max(leftEdge, Math.min((parent.width - width) / 2, rightEdge - width))
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 13
            font.pixelSize: Style.titleSize
            font.bold: true
            color: Style.text
            text: page.title
        }
        NavButton {
            id: leftNav
            objectName: "leftButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            visible: page.leftButtonText !== ""
            leading: page.leftButtonBack
            text: page.leftButtonText
            onClicked: page.leftClicked()
        }
        NavButton {
            id: rightNav
            objectName: "rightButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            visible: page.rightButtonText !== ""
            bold: page.rightButtonBold
            text: page.rightButtonText
            onClicked: page.rightClicked()
        }
    }

    Flickable {
        id: flick
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 30
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: column
            width: flick.width
            topPadding: 14
            spacing: 0
        }
    }
}
