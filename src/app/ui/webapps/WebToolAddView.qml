pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.App
import Pocketkit.Common

// "Web Apps": name and address of a web app, and the suggestions of the rate server below.
SettingsPage {
    id: view
    objectName: "WebToolAddView"
    WebToolAddViewController { id: ctl }

    title: ctl.tr("Web Apps")
    leftButtonText: ctl.tr("Cancel")
    rightButtonText: ctl.tr("Save")
    onLeftClicked: ctl.cancel()
    onRightClicked: ctl.save()

    Column {
        x: 15
        width: view.width - 30
        spacing: 6

        Row {
            spacing: 6
            Text { font.family: Style.iconFont; font.pixelSize: 16; color: Style.secondaryText; text: "edit" }
            Text { font.pixelSize: 13; color: Style.secondaryText; text: ctl.tr("Name") }
        }
        WebField {
            objectName: "nameField"
            text: ctl.name
            placeholder: ctl.tr("Enter tool name here")
            onEdited: (t) => ctl.name = t
            onAccepted: ctl.save()
        }
        Text { topPadding: 6; font.pixelSize: 13; color: Style.secondaryText; text: ctl.tr("WebApp URL") }
        WebField {
            objectName: "addressField"
            text: ctl.address
            placeholder: ctl.tr("Enter URL or pick an app below")
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            onEdited: (t) => ctl.address = t
            onAccepted: ctl.save()
        }
        Rectangle {
            objectName: "deleteButton"
            visible: ctl.isEditing
            width: parent.width
            height: visible ? 40 : 0
            radius: 8
            color: deleteMouse.pressed ? "#c9251c" : Style.destructive
            Text { anchors.centerIn: parent; color: "white"; font.bold: true; font.pixelSize: 18; text: ctl.tr("Delete") }
            MouseArea { id: deleteMouse; anchors.fill: parent; onClicked: ctl.deleteEntry() }
        }
        Item { width: 1; height: 6 }
    }

    Text {
        x: 20
        bottomPadding: 6
        font.pixelSize: 13
        color: Style.secondaryText
        text: ctl.libraryHeader.toUpperCase()
    }

    Item {
        width: view.width
        height: Math.max(ctl.suggestions.length * 40, 150)

        // The suggestions, on alternating dark rows.
        Column {
            width: parent.width
            Repeater {
                model: ctl.suggestions
                Rectangle {
                    id: suggestion
                    required property var modelData
                    required property int index
                    objectName: "suggestion" + index
                    Accessible.role: Accessible.ListItem
                    Accessible.name: suggestion.modelData.name
                    Accessible.description: suggestion.modelData.description
                    Accessible.onPressAction: ctl.pickSuggestion(suggestion.index)
                    width: parent.width
                    height: 40
                    color: index % 2 === 0 ? "#26000000" : "#12000000"
                    Column {
                        x: 15
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 30
                        Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: 15; font.bold: true; color: Style.text; text: suggestion.modelData.name }
                        Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: 12; color: Style.secondaryText; text: suggestion.modelData.description }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#33ffffff" }
                    MouseArea { anchors.fill: parent; onClicked: ctl.pickSuggestion(suggestion.index) }
                }
            }
        }

        // "bg_connect_list": the list could not be fetched.
        Rectangle {
            objectName: "cannotConnect"
            visible: ctl.cannotConnect
            anchors.fill: parent
            anchors.margins: 10
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0; color: "#4a5568" }
                GradientStop { position: 1; color: "#2d3440" }
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 30
                spacing: 8
                Text { anchors.horizontalCenter: parent.horizontalCenter; font.family: Style.iconFont; font.pixelSize: 30; color: "white"; text: "cloud_off" }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.bold: true
                    font.pixelSize: 16
                    color: "white"
                    text: ctl.tr("Cannot Connect\r\nto the Web Apps").replace("\r", "")
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: "white"
                    text: ctl.tr("Pocketkit™ was unable to establish a network connection. Please check your network and try again.")
                }
            }
        }
    }
}
