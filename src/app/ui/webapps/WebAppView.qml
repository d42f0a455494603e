import QtQuick
import Pocketkit.App
import Pocketkit.Common

// A web tool: the page opens in the desktop's browser; here a card says so and can open it
// again. Without a network the "Cannot Connect" notice shows until it returns.
ToolScreen {
    id: view
    objectName: "WebAppView"
    WebAppViewController { id: ctl }

    title: ctl.title

    Rectangle {
        objectName: "card"
        visible: !ctl.cannotConnect
        anchors.centerIn: parent
        width: parent.width - 40
        height: cardColumn.implicitHeight + 36
        radius: 12
        color: "white"
        border.color: "#d9d9de"
        Column {
            id: cardColumn
            anchors.centerIn: parent
            width: parent.width - 36
            spacing: 10
            Text { anchors.horizontalCenter: parent.horizontalCenter; font.family: Style.iconFont; font.pixelSize: 40; color: Style.tint; text: "public" }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 19
                font.bold: true
                color: Style.text
                text: ctl.title
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                font.pixelSize: 13
                color: Style.secondaryText
                text: ctl.address
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: ctl.refused ? Style.destructive : Style.text
                text: ctl.refused ? ctl.tr("This address cannot be opened: only http and https web pages open.")
                                  : ctl.tr("The page opened in your web browser.")
            }
            Rectangle {
                objectName: "openAgain"
                Accessible.role: Accessible.Button
                Accessible.name: ctl.tr("Open Again")
                Accessible.onPressAction: ctl.openAgain()
                visible: !ctl.refused
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: 38
                radius: 8
                color: againMouse.pressed ? "#0062cc" : Style.tint
                Text { anchors.centerIn: parent; color: "white"; font.bold: true; font.pixelSize: 16; text: ctl.tr("Open Again") }
                MouseArea { id: againMouse; anchors.fill: parent; onClicked: ctl.openAgain() }
            }
        }
    }

    // "bg_connect": no network.
    Rectangle {
        objectName: "cannotConnect"
        visible: ctl.cannotConnect
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#4a5568" }
            GradientStop { position: 1; color: "#1f242c" }
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 50
            spacing: 12
            Text { anchors.horizontalCenter: parent.horizontalCenter; font.family: Style.iconFont; font.pixelSize: 48; color: "white"; text: "cloud_off" }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                font.pixelSize: 20
                color: "white"
                text: ctl.tr("Cannot Connect\r\nto the Web Apps").replace("\r", "")
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: "white"
                text: ctl.tr("Pocketkit™ was unable to establish a network connection to fulfill your request. Please check your network connection and try again.")
            }
        }
    }
}
