import QtQuick
import QtQuick.Controls
import Pocketkit.App
import Pocketkit.Common

// Information: the version, a few words about Pocketkit and "Contact Support".
SettingsPage {
    id: view
    objectName: "InfoView"
    InfoViewController { id: ctl }

    title: ctl.tr("Information")
    rightButtonText: ctl.tr("Done")
    onRightClicked: ctl.done()

    Item {
        width: parent.width
        height: 118
        Rectangle {
            id: appIcon
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 64
            height: 64
            radius: 15
            gradient: Gradient {
                GradientStop { position: 0; color: "#5ac8fa" }
                GradientStop { position: 1; color: "#5856d6" }
            }
            Text {
                anchors.centerIn: parent
                font.family: Style.iconFont
                font.pixelSize: 42
                color: "white"
                text: "widgets"
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: appIcon.bottom
            anchors.topMargin: 8
            text: "Pocketkit™"
            font.pixelSize: 20
            font.bold: true
            color: Style.text
        }
    }
    GroupBox {
        TableRow {
            objectName: "versionRow"
            text: ctl.versionText
            glyph: "info"
            glyphColor: "#8e8e93"
            last: true
        }
    }
    GroupBox {
        Item {
            width: parent.width
            height: about.implicitHeight + 24
            Text {
                id: about
                objectName: "infoText"
                x: 15
                y: 12
                width: parent.width - 30
                wrapMode: Text.Wrap
                font.pixelSize: 14
                lineHeight: 1.15
                color: Style.text
                text: ctl.infoText
            }
        }
    }
    GroupBox {
        TableRow {
            objectName: "contactSupportRow"
            text: ctl.tr("Contact Support")
            glyph: "mail"
            glyphColor: "#007aff"
            chevron: true
            last: true
            onClicked: ctl.contactSupport()
        }
    }
}
