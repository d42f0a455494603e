pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.App
import Pocketkit.Common

// Appearance: thumbnails of the springboard themes, the backgrounds and the button colours. The
// screen's own background and buttons preview the choice.
Item {
    id: view
    objectName: "ThemeSettingsView"
    ThemeSettingsViewController { id: ctl }

    Image {
        anchors.fill: parent
        source: Theme.picture(ctl.backgroundPicture)
        sourceSize.width: 320 * Theme.pictureScale
        sourceSize.height: 460 * Theme.pictureScale
    }
    Rectangle { anchors.fill: parent; color: "#38000000" }

    // Open on the current choices.
    Component.onCompleted: {
        themes.positionViewAtIndex(ctl.themePage, ListView.Beginning)
        backgrounds.positionViewAtIndex(ctl.backgroundIndex, ListView.Contain)
        buttons.positionViewAtIndex(ctl.buttonIndex, ListView.Contain)
    }

    // Navigation bar with the preview buttons.
    Rectangle {
        id: bar
        width: parent.width
        height: 44
        color: "#66000000"
        NavigationTitle {
            objectName: "screenTitle"
            anchors.verticalCenter: parent.verticalCenter
            barWidth: bar.width
            leftEdge: cancelButton.x + cancelButton.width + 6
            rightEdge: saveButton.x - 6
            text: ctl.tr("Appearance")
            color: "white"
            font.pixelSize: 17
            style: Text.Raised
            styleColor: "#90000000"
        }
        ThemedButton {
            id: cancelButton
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: ctl.tr("Cancel")
            picture: Theme.picture(ctl.buttonPicture)
            pressedPicture: Theme.picture(ctl.buttonPressedPicture)
            darkText: ctl.darkButtonText
            fontSize: 13
            onClicked: ctl.cancel()
        }
        ThemedButton {
            id: saveButton
            objectName: "saveButton"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: ctl.tr("Save")
            picture: Theme.picture(ctl.buttonPicture)
            pressedPicture: Theme.picture(ctl.buttonPressedPicture)
            darkText: ctl.darkButtonText
            fontSize: 13
            onClicked: ctl.save()
        }
    }

    Column {
        anchors.top: bar.bottom
        anchors.topMargin: 10
        width: parent.width
        spacing: 8

        // ---- springboard themes, four to a page -------------------------------------------
        Text {
            x: 12
            text: ctl.tr("Springboard Theme")
            color: "white"
            font.pixelSize: 14
            font.bold: true
            style: Text.Raised
            styleColor: "#a0000000"
        }
        ListView {
            id: themes
            objectName: "themeList"
            width: parent.width
            height: 150
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: ctl.themePages
            delegate: Row {
                id: themePage
                required property var modelData
                width: 320
                leftPadding: 8
                spacing: 8
                Repeater {
                    model: themePage.modelData
                    delegate: Item {
                        id: thumb
                        required property string modelData
                        readonly property var preview: ctl.themeThumbnail(modelData)
                        readonly property bool chosen: ctl.springboardStyle === modelData
                        objectName: "theme_" + modelData
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: thumb.modelData
                        Accessible.description: ctl.tr("Springboard Theme")
                        Accessible.checkable: true
                        Accessible.checked: thumb.chosen
                        Accessible.onPressAction: ctl.chooseTheme(thumb.modelData)
                        width: 70
                        height: 148
                        Rectangle {
                            anchors.fill: parent
                            radius: 6
                            color: "transparent"
                            border.color: thumb.chosen ? "#ffd60a" : "#80ffffff"
                            border.width: thumb.chosen ? 3 : 1
                            z: 2
                        }
                        Image {
                            anchors.fill: parent
                            anchors.margins: 2
                            source: Theme.picture(thumb.preview.background)
                            sourceSize.width: 70 * Theme.pictureScale
                            sourceSize.height: 148 * Theme.pictureScale
                        }
                        Grid {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -8
                            columns: 2
                            spacing: 4
                            Repeater {
                                model: thumb.preview.icons
                                delegate: Image {
                                    required property string modelData
                                    width: 26
                                    height: 26
                                    source: Theme.picture(modelData)
                                    sourceSize.width: Math.round(32 * Theme.pictureScale)
                                    sourceSize.height: Math.round(32 * Theme.pictureScale)
                                }
                            }
                        }
                        Text {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 5
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: thumb.modelData
                            color: "white"
                            font.pixelSize: 11
                            font.bold: true
                            style: Text.Outline
                            styleColor: "#a0000000"
                        }
                        MouseArea { anchors.fill: parent; onClicked: ctl.chooseTheme(thumb.modelData) }
                    }
                }
            }
        }
        PageDots {
            anchors.horizontalCenter: parent.horizontalCenter
            count: ctl.themePages.length
            current: themes.contentX > 160 ? 1 : 0
            onPicked: (page) => themes.positionViewAtIndex(page, ListView.Beginning)
        }

        // ---- backgrounds ------------------------------------------------------------------
        Text {
            x: 12
            text: ctl.tr("Background")
            color: "white"
            font.pixelSize: 14
            font.bold: true
            style: Text.Raised
            styleColor: "#a0000000"
        }
        ListView {
            id: backgrounds
            objectName: "backgroundList"
            width: parent.width
            height: 104
            orientation: ListView.Horizontal
            spacing: 8
            leftMargin: 8
            rightMargin: 8
            clip: true
            model: ctl.backgroundStyles
            delegate: Item {
                id: bg
                required property string modelData
                readonly property bool chosen: ctl.backgroundStyle === modelData
                objectName: "background_" + modelData
                Accessible.role: Accessible.RadioButton
                Accessible.name: bg.modelData
                Accessible.description: ctl.tr("Background")
                Accessible.checkable: true
                Accessible.checked: bg.chosen
                Accessible.onPressAction: ctl.chooseBackground(bg.modelData)
                width: 62
                height: 100
                Image {
                    anchors.fill: parent
                    anchors.margins: 2
                    source: Theme.picture(ctl.backgroundThumbnail(bg.modelData))
                    sourceSize.width: 62 * Theme.pictureScale
                    sourceSize.height: 100 * Theme.pictureScale
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 5
                    color: "transparent"
                    border.color: bg.chosen ? "#ffd60a" : "#80ffffff"
                    border.width: bg.chosen ? 3 : 1
                }
                Text {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: bg.modelData
                    color: "white"
                    font.pixelSize: 10
                    font.bold: true
                    style: Text.Outline
                    styleColor: "#a0000000"
                }
                MouseArea { anchors.fill: parent; onClicked: ctl.chooseBackground(bg.modelData) }
            }
        }

        // ---- button colours ---------------------------------------------------------------
        Text {
            x: 12
            text: ctl.tr("Button Color")
            color: "white"
            font.pixelSize: 14
            font.bold: true
            style: Text.Raised
            styleColor: "#a0000000"
        }
        ListView {
            id: buttons
            objectName: "buttonList"
            width: parent.width
            height: 44
            orientation: ListView.Horizontal
            spacing: 6
            leftMargin: 8
            rightMargin: 8
            clip: true
            model: ctl.buttonStyles
            delegate: Item {
                id: bt
                required property string modelData
                readonly property bool chosen: ctl.buttonStyle === modelData
                objectName: "button_" + modelData
                Accessible.role: Accessible.RadioButton
                Accessible.name: bt.modelData
                Accessible.description: ctl.tr("Button Color")
                Accessible.checkable: true
                Accessible.checked: bt.chosen
                Accessible.onPressAction: ctl.chooseButtonStyle(bt.modelData)
                width: 62
                height: 40
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: bt.chosen ? "#50ffd60a" : "transparent"
                    border.color: bt.chosen ? "#ffd60a" : "transparent"
                    border.width: 3
                }
                Image {
                    anchors.centerIn: parent
                    width: 54
                    height: 28
                    source: Theme.picture(ctl.buttonThumbnail(bt.modelData))
                    sourceSize.width: 54 * Theme.pictureScale
                    sourceSize.height: 28 * Theme.pictureScale
                }
                Text {
                    anchors.centerIn: parent
                    text: bt.modelData
                    font.pixelSize: 10
                    font.bold: true
                    color: ctl.darkTextOn(bt.modelData) ? "#2b2b2b" : "white"
                }
                MouseArea { anchors.fill: parent; onClicked: ctl.chooseButtonStyle(bt.modelData) }
            }
        }
    }
}
