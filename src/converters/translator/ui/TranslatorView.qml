pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Translator

// The Translate tab: the two language buttons with the swap button between them, the source
// text with its clear button, mail and favourite buttons, the service caption and the
// translation. A bar over the keyboard offers "Cancel" and "Translate"; the language picker
// slides up from below; "Translating ..." stays up until the reply.
Item {
    id: view
    property TranslatorViewController controller

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#dfe7f1" }
            GradientStop { position: 1.0; color: "#c4d2e4" }
        }
    }

    MouseArea {
        anchors.fill: parent
        property bool pressGuard: true  // a tap beside the controls only puts the picker and keyboard away
        onClicked: {
            view.controller.hideLanguagePicker()
            view.controller.hideKeyboard()
            source.focus = false
        }
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        Row {
            id: languageRow
            width: parent.width
            height: 40
            spacing: 6
            Repeater {
                model: 3
                delegate: Rectangle {
                    id: languageButton
                    required property int index
                    readonly property bool isSwap: index === 1
                    objectName: ["languageButton1", "swapButton", "languageButton2"][index]
                    Accessible.role: Accessible.Button
                    Accessible.name: isSwap ? Texts.tr("Swap Languages")
                                            : (index === 0 ? view.controller.sourceLanguageName : view.controller.targetLanguageName)
                    Accessible.onPressAction: isSwap ? view.controller.swapButton() : view.controller.setLanguage()
                    width: isSwap ? 44 : (languageRow.width - 44 - 12) / 2
                    height: 40
                    radius: 8
                    color: isSwap ? "#ffffff" : (index === 0 ? "#4a6fa5" : "#5d8a5a")
                    border.color: "#8aa0bd"
                    border.width: isSwap ? 1 : 0
                    Text {
                        anchors.fill: parent
                        anchors.margins: 6
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        font.family: languageButton.isSwap ? Style.iconFont : ""
                        font.pixelSize: languageButton.isSwap ? 24 : 15
                        font.bold: !languageButton.isSwap
                        color: languageButton.isSwap ? Style.tint : "white"
                        text: languageButton.isSwap ? "\ue8d4"
                                                    : (languageButton.index === 0 ? view.controller.sourceLanguageName
                                                                                  : view.controller.targetLanguageName)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            source.focus = false
                            if (languageButton.isSwap)
                                view.controller.swapButton()
                            else
                                view.controller.setLanguage()
                        }
                    }
                }
            }
        }

        Rectangle {
            id: sourceBox
            width: parent.width
            height: 150
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.6)
            border.color: "#a9b8cc"
            Flickable {
                id: sourceFlick
                anchors.fill: parent
                anchors.margins: 8
                anchors.rightMargin: 34
                contentHeight: source.height
                clip: true
                TextEdit {
                    id: source
                    objectName: "sourceText"
                    width: parent.width
                    // As tall as the box at least: a touch anywhere in it starts typing.
                    height: Math.max(implicitHeight, sourceFlick.height)
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 18
                    color: Style.text
                    text: view.controller.sourceText
                    inputMethodHints: view.controller.autoCorrection ? Qt.ImhNone : Qt.ImhNoPredictiveText
                    onActiveFocusChanged: if (activeFocus) view.controller.beginEditing()
                    onTextChanged: if (activeFocus) view.controller.sourceTextEdited(text)
                    Connections {
                        target: view.controller
                        function onEditingChanged() {
                            if (!view.controller.editing)
                                source.focus = false
                        }
                    }
                }
            }
            Text {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 8
                visible: view.controller.sourceEmpty && !source.activeFocus
                font.pixelSize: 18
                color: Style.secondaryText
                text: view.controller.placeholder
            }
            Text {
                objectName: "clearTextButton"
                Accessible.role: Accessible.Button
                Accessible.name: Texts.tr("Clear Text")
                Accessible.onPressAction: if (view.controller.clearTextButtonEnabled) view.controller.clearSource()
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                font.family: Style.iconFont
                font.pixelSize: 22
                color: view.controller.clearTextButtonEnabled ? "#6d7f96" : "#c7d0dc"
                text: "\ue5c9"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    enabled: view.controller.clearTextButtonEnabled
                    onClicked: {
                        source.focus = false
                        view.controller.clearSource()
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: 40
            Row {
                spacing: 10
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: [{ "icon": "\ue0be", "name": "mailButton" }, { "icon": "\ue838", "name": "favoriteButton" }]
                    delegate: Rectangle {
                        id: action
                        required property var modelData
                        required property int index
                        objectName: modelData.name
                        Accessible.role: Accessible.Button
                        Accessible.name: action.index === 0 ? Texts.tr("Email") : Texts.tr("Add to Favorites")
                        Accessible.onPressAction: action.index === 0 ? view.controller.sendMail() : view.controller.addToFavorite()
                        width: 44
                        height: 36
                        radius: 8
                        color: "#ffffff"
                        border.color: "#8aa0bd"
                        Text {
                            anchors.centerIn: parent
                            font.family: Style.iconFont
                            font.pixelSize: 22
                            color: action.index === 1 ? "#f5a623" : Style.tint
                            text: action.modelData.icon
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: action.index === 0 ? view.controller.sendMail() : view.controller.addToFavorite()
                        }
                    }
                }
            }
            Text {
                objectName: "poweredBy"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 11
                color: "#4d5d73"
                text: view.controller.caption
            }
        }

        Rectangle {
            width: parent.width
            height: column.height - languageRow.height - sourceBox.height - 40 - 3 * column.spacing
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.85)
            border.color: "#a9b8cc"
            Flickable {
                anchors.fill: parent
                anchors.margins: 8
                contentHeight: target.implicitHeight
                clip: true
                TextEdit {
                    id: target
                    objectName: "targetText"
                    width: parent.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 18
                    color: "#1c3d5a"
                    text: view.controller.targetText
                }
            }
        }
    }

    // The bar over the keyboard while the source is edited.
    Rectangle {
        objectName: "keyboardBar"
        visible: view.controller.editing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 44
        color: "#d1d5db"
        Rectangle { width: parent.width; height: 1; color: Style.separator }
        NavButton {
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: view.controller.cancelTitle
            onClicked: view.controller.cancelButton()
        }
        NavButton {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: view.controller.translateTitle
            onClicked: view.controller.translateButton()
        }
    }

    // The language picker: two wheels on a plate that slides up over the lower part.
    Rectangle {
        id: plate
        objectName: "languagePickerPlate"
        width: parent.width
        height: 270
        y: view.controller.languagePickerIsUp ? parent.height - height : parent.height
        color: "#2b3442"
        Behavior on y { NumberAnimation { duration: 200 } }
        MouseArea { anchors.fill: parent; property bool pressGuard: true }  // touches stay on the plate

        Row {
            id: wheels
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 12
            spacing: 8
            Repeater {
                model: 2
                delegate: Rectangle {
                    id: wheelFrame
                    required property int index
                    width: (plate.width - 40) / 2
                    height: 180
                    radius: 6
                    color: "#f4f5f7"
                    clip: true
                    Tumbler {
                        id: wheel
                        objectName: "languageWheel" + wheelFrame.index
                        anchors.fill: parent
                        model: view.controller.languageNames
                        visibleItemCount: 5
                        wrap: false
                        currentIndex: wheelFrame.index === 0 ? view.controller.pickerSourceRow
                                                             : view.controller.pickerTargetRow
                        onCurrentIndexChanged: view.controller.selectPickerRow(wheelFrame.index, currentIndex)
                        WheelInput { wheel: wheel }
                        delegate: Text {
                            required property string modelData
                            required property int index
                            width: wheel.width
                            height: 36
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            font.pixelSize: 17
                            font.bold: index === wheel.currentIndex
                            color: Style.text
                            opacity: 1.0 - Math.min(0.7, Math.abs(Tumbler.displacement) / 3)
                            text: modelData
                        }
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 36
                        color: "transparent"
                        border.color: "#9fb2cc"
                    }
                }
            }
        }
        Rectangle {
            objectName: "pickerButton"
            Accessible.role: Accessible.Button
            Accessible.name: view.controller.pickerButtonTitle
            Accessible.onPressAction: view.controller.closeLanguagePicker()
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: wheels.bottom
            anchors.topMargin: 14
            width: 160
            height: 40
            radius: 8
            color: Style.tint
            Text {
                anchors.centerIn: parent
                font.pixelSize: 16
                font.bold: true
                color: "white"
                text: view.controller.pickerButtonTitle
            }
            MouseArea { anchors.fill: parent; onClicked: view.controller.closeLanguagePicker() }
        }
    }

    // "Translating ...": modal, no buttons, a spinner; up until the reply or the time-out.
    Rectangle {
        objectName: "translatingAlert"
        anchors.fill: parent
        visible: view.controller.translating
        color: Qt.rgba(0, 0, 0, 0.35)
        MouseArea { anchors.fill: parent; property bool pressGuard: true }
        Rectangle {
            anchors.centerIn: parent
            width: 220
            height: 130
            radius: 12
            color: "#f2f2f2"
            Column {
                anchors.centerIn: parent
                spacing: 8
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.pixelSize: 17
                    font.bold: true
                    text: view.controller.translatingTitle
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.pixelSize: 14
                    text: view.controller.translatingMessage
                }
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: view.controller.translating
                    width: 36
                    height: 36
                }
            }
        }
    }
}
