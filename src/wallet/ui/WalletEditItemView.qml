pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Wallet

// The item editor: icon button and name, one input per field, the memo, and the date wheels
// while a date row is selected. "Cancel" on the left, "Save" on the right.
ToolScreen {
    id: screen
    objectName: "WalletEditItemView"
    WalletEditItemViewController { id: ctl }
    property alias controller: ctl
    title: ctl.title
    backButtonText: ctl.tr("Cancel")
    rightButtonText: ctl.tr("Save")
    onRightButtonClicked: ctl.rightButton()
    onBackButtonClicked: ctl.leftButton()
    StackView.onActivating: ctl.viewWillAppear()

    Flickable {
        id: flick
        anchors.top: parent.top
        anchors.bottom: wheels.visible ? wheels.top : parent.bottom
        width: parent.width
        contentHeight: column.height + 20
        clip: true
        Column {
            id: column
            width: parent.width
            Rectangle {
                width: parent.width
                height: 76
                color: "#e9edf3"
                Rectangle {
                    objectName: "iconButton"
                    Accessible.role: Accessible.Button
                    Accessible.name: Texts.tr("Icon")
                    Accessible.onPressAction: ctl.iconChange()
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    height: 56
                    radius: 12
                    color: "white"
                    border.color: "#d3d8e0"
                    WalletIcon { anchors.centerIn: parent; width: 40; height: 40; number: ctl.icon }
                    MouseArea { anchors.fill: parent; onClicked: ctl.iconChange() }
                }
                Column {
                    x: 80
                    width: parent.width - 92
                    anchors.verticalCenter: parent.verticalCenter
                    Text { font.pixelSize: 12; color: Style.secondaryText; text: ctl.tr("Description") }
                    Rectangle {
                        width: parent.width
                        height: 34
                        radius: 6
                        color: "white"
                        border.color: nameField.activeFocus ? Style.tint : "#c8c8cd"
                        TextInput {
                            id: nameField
                            objectName: "nameField"
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            verticalAlignment: TextInput.AlignVCenter
                            font.pixelSize: 22
                            clip: true
                            focus: true
                            activeFocusOnTab: true  // Tab and Shift+Tab move through the fields
                            text: ctl.itemName
                            onTextEdited: ctl.itemName = nameField.text
                        }
                    }
                }
            }
            Repeater {
                id: fields
                model: ctl.rows
                Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property bool isImage: row.modelData.type === "Image"
                    readonly property bool isDate: row.modelData.type === "Date"
                    width: column.width
                    height: row.isImage ? (row.modelData.picture !== "" ? 160 : 85) : 44
                    color: ctl.selectedDateRow === row.index ? "#e3edfb" : "white"
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
                    Text {
                        x: 6
                        y: 12
                        width: 90
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        font.pixelSize: 13
                        font.bold: true
                        color: "#4f6b91"
                        text: row.modelData.fieldName
                    }
                    Rectangle {
                        visible: !row.isImage
                        x: 104
                        width: parent.width - x - (row.modelData.showClear ? 40 : 10)
                        height: 32
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 6
                        border.color: input.activeFocus ? Style.tint : "#c8c8cd"
                        TextInput {
                            id: input
                            objectName: "field" + row.index
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            verticalAlignment: TextInput.AlignVCenter
                            font.pixelSize: 16
                            clip: true
                            readOnly: row.isDate
                            activeFocusOnTab: !row.isDate
                            text: row.modelData.text
                            inputMethodHints: row.modelData.keyboard === "number" ? Qt.ImhFormattedNumbersOnly
                                            : row.modelData.keyboard === "url" ? Qt.ImhUrlCharactersOnly
                                            : row.modelData.keyboard === "email" ? Qt.ImhEmailCharactersOnly
                                            : (row.modelData.capitalise ? Qt.ImhNone : Qt.ImhNoAutoUppercase)
                            onTextEdited: ctl.setRowText(row.index, input.text)
                            onActiveFocusChanged: if (activeFocus && row.isDate) { input.focus = false; ctl.selectDateRow(row.index) }
                        }
                        MouseArea { visible: row.isDate; anchors.fill: parent; onClicked: ctl.selectDateRow(row.index) }
                    }
                    Rectangle {
                        visible: row.isImage
                        objectName: "imageButton" + row.index
                        Accessible.role: Accessible.Button
                        Accessible.name: Texts.tr("Photo")
                        Accessible.onPressAction: ctl.setImageButtonAction(row.index)
                        x: 104
                        y: 5
                        width: row.modelData.picture !== "" ? 150 : 50
                        height: row.modelData.picture !== "" ? 150 : 75
                        radius: 5
                        clip: true
                        color: "#eef0f4"
                        border.color: "#c8c8cd"
                        Image {
                            anchors.fill: parent
                            visible: row.modelData.picture !== ""
                            source: row.modelData.picture
                            fillMode: Image.PreserveAspectCrop
                            sourceSize.width: 300; sourceSize.height: 300
                        }
                        Text {
                            visible: row.modelData.picture === ""
                            anchors.centerIn: parent
                            font.family: Style.iconFont
                            font.pixelSize: 30
                            color: "#9aa3b0"
                            text: "add_a_photo"
                        }
                        MouseArea { anchors.fill: parent; onClicked: ctl.setImageButtonAction(row.index) }
                    }
                    Text {
                        visible: row.modelData.showClear
                        objectName: "clear" + row.index
                        Accessible.role: Accessible.Button
                        Accessible.name: Texts.tr("Clear Text")
                        Accessible.onPressAction: ctl.clearRow(row.index)
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        y: 10
                        font.family: Style.iconFont
                        font.pixelSize: 22
                        color: "#9a9aa0"
                        text: "cancel"
                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: ctl.clearRow(row.index) }
                    }
                }
            }
            Rectangle {
                width: column.width
                height: 131
                color: "white"
                Text { x: 6; y: 12; width: 90; horizontalAlignment: Text.AlignRight; font.pixelSize: 13; font.bold: true; color: "#4f6b91"; text: ctl.tr("Memo") }
                Rectangle {
                    x: 104
                    y: 8
                    width: parent.width - x - 10
                    height: parent.height - 16
                    radius: 6
                    border.color: memo.activeFocus ? Style.tint : "#c8c8cd"
                    TextEdit {
                        id: memo
                        objectName: "memo"
                        anchors.fill: parent
                        anchors.margins: 6
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 15
                        activeFocusOnTab: true
                        text: ctl.memo
                        onTextChanged: if (memo.activeFocus) ctl.memo = memo.text
                    }
                }
            }
        }
    }

    DateWheels {
        id: wheels
        visible: ctl.selectedDateRow >= 0
        anchors.bottom: parent.bottom
        width: parent.width
        year: ctl.pickerYear
        month: ctl.pickerMonth
        day: ctl.pickerDay
        onPicked: (y, m, d) => ctl.datePicked(y, m, d)
    }
}
