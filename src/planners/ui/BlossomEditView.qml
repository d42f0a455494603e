pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.PCalendar

// The period editor: start, end and cycle length, the next period's start, and below them the
// date wheels (or the digit pad while the cycle length is typed). While the area is locked only
// the backdrop shows.
ToolScreen {
    id: screen
    property BlossomEditViewController controller: BlossomEditViewController {}

    title: controller.title
    showAppsButton: false
    backButtonText: controller.cancelTitle
    rightButtonText: controller.unlocked ? controller.saveTitle : ""
    onRightButtonClicked: controller.saveButton()
    StackView.onActivating: controller.viewWillAppear()

    BlossomBackdrop {}
    // The physical keyboard types the cycle length too.
    focus: true
    Keys.onPressed: (event) => {
        if (!screen.controller.keyboardVisible)
            return
        if (event.key === Qt.Key_Backspace) {
            screen.controller.deleteBackward()
            event.accepted = true
        } else if (event.text.length === 1 && event.text >= "0" && event.text <= "9") {
            screen.controller.typeDigit(event.text)
            event.accepted = true
        }
    }
    // A tap outside the inputs brings the date wheels back.
    MouseArea { anchors.fill: parent; onClicked: screen.controller.tapOutside() }

    component SectionHeader: Text {
        x: 16
        height: 26
        verticalAlignment: Text.AlignBottom
        bottomPadding: 4
        font.pixelSize: 12
        font.capitalization: Font.AllUppercase
        color: BlossomTheme.softText
    }
    component InputRow: Rectangle {
        id: inputRow
        property int input: 0
        property string label
        property string value
        readonly property bool current: screen.controller.currentInput === input
        Accessible.role: Accessible.EditableText
        Accessible.name: inputRow.label
        Accessible.description: inputRow.value
        Accessible.onPressAction: screen.controller.selectInput(inputRow.input)
        width: parent ? parent.width : 0
        height: 36
        color: "transparent"
        Text { x: 14; anchors.verticalCenter: parent.verticalCenter; text: inputRow.label; color: BlossomTheme.softText; font.pixelSize: 15 }
        Text {
            id: valueText
            objectName: "value" + inputRow.input
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            text: inputRow.value
            font.pixelSize: 16
            font.bold: inputRow.current
            color: inputRow.current ? BlossomTheme.highlight : "white"
        }
        Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 14; height: 1; color: "#30ffffff"; visible: inputRow.input < 2 }
        MouseArea { objectName: "input" + inputRow.input; anchors.fill: parent; onClicked: screen.controller.selectInput(inputRow.input) }
    }

    SectionHeader { id: header; visible: screen.controller.unlocked; text: screen.controller.header }
    Rectangle {
        id: inputs
        visible: screen.controller.unlocked
        anchors.top: header.bottom
        x: 10
        width: parent.width - 20
        height: 108
        radius: 10
        color: "#2effffff"
        border.color: BlossomTheme.panelBorder
        Column {
            anchors.fill: parent
            InputRow { input: 0; label: screen.controller.startLabel; value: screen.controller.startText }
            InputRow { input: 1; label: screen.controller.endLabel; value: screen.controller.endText }
            InputRow { input: 2; label: screen.controller.cycleLabel; value: screen.controller.cycleText }
        }
        // The blinking arrows on both sides of the current value; they glide to a new row.
        Item {
            id: arrows
            objectName: "arrows"
            width: parent.width
            height: 36
            y: screen.controller.currentInput * 36
            visible: screen.controller.arrowsShown
            Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
            Text { x: parent.width - 28; anchors.verticalCenter: parent.verticalCenter; font.family: Style.iconFont; font.pixelSize: 22; color: BlossomTheme.highlight; text: "arrow_left" }
            Text { x: 96; anchors.verticalCenter: parent.verticalCenter; font.family: Style.iconFont; font.pixelSize: 22; color: BlossomTheme.highlight; text: "arrow_right" }
        }
    }

    SectionHeader { id: nextHeader; visible: screen.controller.unlocked; anchors.top: inputs.bottom; text: screen.controller.nextHeader }
    Rectangle {
        id: nextRow
        visible: screen.controller.unlocked
        anchors.top: nextHeader.bottom
        x: 10
        width: parent.width - 20
        height: 36
        radius: 10
        color: "#2effffff"
        border.color: BlossomTheme.panelBorder
        Text { objectName: "nextPeriod"; x: 14; anchors.verticalCenter: parent.verticalCenter; color: "white"; font.pixelSize: 16; text: screen.controller.nextPeriodText }
        Text { anchors.right: parent.right; anchors.rightMargin: 14; anchors.verticalCenter: parent.verticalCenter; color: "#a8a8a8"; font.pixelSize: 13; text: screen.controller.noteText }
    }

    Rectangle {
        objectName: "deleteButton"
        Accessible.role: Accessible.Button
        Accessible.name: screen.controller.deleteTitle
        Accessible.onPressAction: screen.controller.deleteButton()
        visible: screen.controller.unlocked && screen.controller.canDelete
        anchors.top: nextRow.bottom
        anchors.topMargin: 8
        x: 10
        width: parent.width - 20
        height: 34
        radius: 10
        color: deleteArea.pressed ? "#c0392b" : Style.destructive
        Text { anchors.centerIn: parent; color: "white"; font.pixelSize: 15; font.bold: true; text: screen.controller.deleteTitle }
        MouseArea { id: deleteArea; anchors.fill: parent; onClicked: screen.controller.deleteButton() }
    }

    Rectangle {
        id: pickerArea
        visible: screen.controller.unlocked
        anchors.bottom: parent.bottom
        width: parent.width
        height: 172
        color: "#f7f3f7"
        MouseArea { anchors.fill: parent }  // taps here stay with the wheels and keys

        DateWheels {
            objectName: "dateWheels"
            anchors.fill: parent
            wheelHeight: height
            visible: !screen.controller.keyboardVisible
            year: screen.controller.pickerYear
            month: screen.controller.pickerMonth
            day: screen.controller.pickerDay
            onPicked: (y, m, d) => screen.controller.datePicked(y, m, d)
        }

        // Digits for the cycle length (the physical keyboard types into the same field).
        Grid {
            objectName: "digitPad"
            visible: screen.controller.keyboardVisible
            anchors.centerIn: parent
            columns: 3
            spacing: 6
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "⌫"]
                Rectangle {
                    id: key
                    required property string modelData
                    width: 96
                    height: 36
                    radius: 6
                    visible: modelData !== ""
                    color: keyArea.pressed ? "#d0c4d0" : "white"
                    border.color: "#d8d0d8"
                    Text { anchors.centerIn: parent; text: key.modelData; font.pixelSize: 20; color: "#222222" }
                    MouseArea {
                        id: keyArea
                        anchors.fill: parent
                        onClicked: key.modelData === "⌫" ? screen.controller.deleteBackward() : screen.controller.typeDigit(key.modelData)
                    }
                }
            }
        }
    }
}
