pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Holidays

// The Add screen: a search field, every country by letter with check marks (the ones already
// chosen in blue), an index of letters at the side and the two display switches below.
ToolScreen {
    id: screen
    property HolidayCountryAddViewController controller: HolidayCountryAddViewController {}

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
                out.push({ letter: sections[s].letter, sectionStart: r === 0, name: row.name, code: row.code, checked: row.checked,
                           chosen: row.chosen, flagSource: row.flagSource })
            }
        return out
    }

    Rectangle {
        id: searchBar
        width: parent.width
        height: 44
        color: "#e4e4ea"
        z: 2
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
                objectName: "holidaySearchField"
                anchors.left: glass.right
                anchors.leftMargin: 4
                anchors.right: clear.left
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Style.bodySize
                clip: true
                text: screen.controller.searchText
                onTextEdited: screen.controller.searchText = text
            }
            Text {
                anchors.left: search.left
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Style.bodySize
                color: "#b0b0b8"
                visible: search.text === "" && !search.activeFocus
                text: screen.controller.searchPlaceholder
            }
            Text {
                id: clear
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.iconFont
                font.pixelSize: 17
                color: "#b0b0b8"
                text: "cancel"
                visible: search.text !== ""
                MouseArea {
                    Accessible.role: Accessible.Button
                    Accessible.name: Texts.tr("Clear Text")
                    Accessible.onPressAction: screen.controller.cancelSearch()
                    anchors.fill: parent
                    anchors.margins: -6
                    onClicked: {
                        screen.controller.cancelSearch()
                        search.focus = false
                    }
                }
            }
        }
        NavButton {
            id: editButton
            objectName: "holidayEditButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: screen.controller.editButtonTitle
            onClicked: screen.controller.editButton()
        }
    }

    ListView {
        id: list
        objectName: "holidayAddList"
        anchors.top: searchBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: switches.top
        clip: true
        model: screen.flatRows
        delegate: Column {
            id: entry
            required property var modelData
            width: ListView.view.width
            ListSectionHeader {
                width: entry.width
                text: entry.modelData.sectionStart ? entry.modelData.letter : ""
            }
            Rectangle {
                id: row
                readonly property var modelData: entry.modelData
                objectName: "holidayAddRow_" + modelData.code
                Accessible.role: Accessible.ListItem
                Accessible.name: row.modelData.name
                Accessible.checkable: true
                Accessible.checked: row.modelData.checked === true
                Accessible.onPressAction: screen.controller.toggle(row.modelData.name)
                width: entry.width
                height: 40
                color: tap.pressed ? "#e8e8ee" : Style.groupBackground
                Image {
                    id: flag
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 27
                    height: 18
                    source: row.modelData.flagSource
                    fillMode: Image.PreserveAspectCrop
                    smooth: true
                }
                Text {
                    anchors.left: flag.right
                    anchors.leftMargin: 10
                    anchors.right: check.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    font.pixelSize: Style.bodySize
                    font.weight: row.modelData.chosen ? Font.DemiBold : Font.Normal
                    color: row.modelData.chosen ? "#0b5cad" : Style.text
                    text: row.modelData.name
                }
                Text {
                    id: check
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: Style.iconFont
                    font.pixelSize: 20
                    color: Style.tint
                    text: "check"
                    visible: row.modelData.checked
                }
                Rectangle { anchors.bottom: parent.bottom; x: 51; width: parent.width - 51; height: 1; color: "#e5e5ea" }
                MouseArea { id: tap; anchors.fill: parent; onClicked: screen.controller.toggle(row.modelData.name) }
            }
        }
    }

    // The section index.
    Column {
        objectName: "holidayIndexLetters"
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: list.verticalCenter
        visible: screen.controller.searchText === ""
        z: 3
        Repeater {
            model: screen.controller.indexLetters
            delegate: Text {
                id: letter
                required property string modelData
                width: 16
                height: Math.min(12, (list.height - 8) / Math.max(1, screen.controller.indexLetters.length))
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

    Column {
        id: switches
        anchors.bottom: parent.bottom
        width: parent.width
        HolidaySwitch {
            objectName: "holidayShowLunarSwitch"
            width: parent.width
            text: screen.controller.showLunarTitle
            checked: screen.controller.showLunarDate
            onToggled: on => screen.controller.showLunarDate = on
        }
        HolidaySwitch {
            objectName: "holidayAlphabetSwitch"
            width: parent.width
            text: screen.controller.alphabetTitle
            checked: screen.controller.listOrderByAlphabet
            onToggled: on => screen.controller.listOrderByAlphabet = on
        }
    }
}
