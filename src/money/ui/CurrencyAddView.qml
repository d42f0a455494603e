pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Currency

// The Add screen: the automatic-update switch, a search field and every known currency by
// letter, with check marks on the favourites and an index of letters at the side.
ToolScreen {
    id: screen
    property CurrencyAddViewController controller: CurrencyAddViewController {}

    title: controller.title
    showAppsButton: false
    rightButtonText: controller.doneButtonTitle
    onRightButtonClicked: controller.doneButton()
    StackView.onActivating: controller.viewWillAppear()

    // The sections as one list of rows, each carrying its letter.
    readonly property var flatRows: {
        const out = []
        const sections = controller.sections
        for (let s = 0; s < sections.length; ++s)
            for (let r = 0; r < sections[s].rows.length; ++r) {
                const row = sections[s].rows[r]
                out.push({ letter: sections[s].letter, sectionStart: r === 0, code: row.code, text: row.text, checked: row.checked,
                           flagSource: row.flagSource })
            }
        return out
    }

    Column {
        id: header
        width: parent.width
        z: 2

        Rectangle {
            width: parent.width
            height: 44
            color: Style.groupBackground
            Text {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Style.bodySize
                text: screen.controller.autoUpdateTitle
            }
            Switch {
                objectName: "currencyAutoUpdateSwitch"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                checked: screen.controller.autoUpdate
                onToggled: screen.controller.autoUpdate = checked
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
        }
        Rectangle {
            width: parent.width
            height: 44
            color: "#e4e4ea"
            Rectangle {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.right: editButton.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                height: 30
                radius: 9
                color: "#ffffff"
                Text {
                    id: glass
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: Style.iconFont
                    font.pixelSize: 17
                    color: Style.secondaryText
                    text: "search"
                }
                TextInput {
                    id: search
                    objectName: "currencySearchField"
                    anchors.left: glass.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Style.bodySize
                    clip: true
                    onTextChanged: screen.controller.searchText = text
                }
                Text {
                    anchors.left: search.left
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Style.bodySize
                    color: "#b0b0b8"
                    visible: search.text === "" && !search.activeFocus
                    text: Texts.tr("Search")
                }
            }
            NavButton {
                id: editButton
                objectName: "currencyEditButton"
                anchors.right: parent.right
                anchors.rightMargin: 10
                text: screen.controller.editButtonTitle
                onClicked: screen.controller.editButton()
            }
        }
    }

    ListView {
        id: list
        objectName: "currencyAddList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: screen.flatRows
        delegate: Column {
            id: entry
            required property var modelData
            width: ListView.view.width
            ListSectionHeader {
                width: entry.width
                height: text === "" ? 0 : 24
                text: entry.modelData.sectionStart ? entry.modelData.letter : ""
            }
            Rectangle {
                id: row
                readonly property var modelData: entry.modelData
                objectName: "currencyAddRow_" + modelData.code
                Accessible.role: Accessible.ListItem
                Accessible.name: row.modelData.text
                Accessible.checkable: true
                Accessible.checked: row.modelData.checked === true
                Accessible.onPressAction: screen.controller.toggle(row.modelData.code)
                width: entry.width
                height: 44
                color: tap.pressed ? "#e8e8ee" : Style.groupBackground
                CurrencyFlag {
                    id: flag
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    source: row.modelData.flagSource
                }
                Text {
                    anchors.left: flag.right
                    anchors.leftMargin: 10
                    anchors.right: check.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    font.pixelSize: Style.bodySize
                    color: Style.text
                    text: row.modelData.text
                }
                Text {
                    id: check
                    anchors.right: parent.right
                    anchors.rightMargin: 26
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: Style.iconFont
                    font.pixelSize: 20
                    color: Style.tint
                    text: "check"
                    visible: row.modelData.checked
                }
                Rectangle { anchors.bottom: parent.bottom; x: 54; width: parent.width - 54; height: 1; color: Style.separator }
                MouseArea { id: tap; anchors.fill: parent; onClicked: screen.controller.toggle(row.modelData.code) }
            }
        }
    }

    // The section index.
    Column {
        objectName: "currencyIndexLetters"
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: list.verticalCenter
        visible: screen.controller.indexLetters.length > 0
        z: 3
        Repeater {
            model: screen.controller.indexLetters
            delegate: Text {
                id: letter
                required property string modelData
                width: 16
                height: Math.min(13, (list.height - 8) / Math.max(1, screen.controller.indexLetters.length))
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 10
                font.bold: true
                color: Style.tint
                text: modelData
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -3
                    onClicked: {
                        for (let i = 0; i < screen.flatRows.length; ++i)
                            if (screen.flatRows[i].letter === letter.modelData) {
                                list.positionViewAtIndex(i, ListView.Beginning)
                                break
                            }
                    }
                }
            }
        }
    }
}
