pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.DateCalc

// One page of Date Calc: its heading, its fields and choices, the result card, and the date
// wheels (or, for the day count, the digit keypad) at the bottom.
Item {
    id: view
    required property DateCalcViewControllers page
    readonly property int mode: page ? page.viewMode : 0
    // The height beyond the 320 x 480 layout: half goes to the wheels (or the keypad), the rest
    // above the heading and the result card, a sixth each.
    property real extraHeight: 0

    Text {
        id: heading
        x: 14
        y: 8 + view.extraHeight / 6
        font.pixelSize: 13
        font.capitalization: Font.AllUppercase
        color: Style.secondaryText
        text: view.page.heading
    }

    Column {
        id: fields
        anchors.top: heading.bottom
        anchors.topMargin: 4
        width: parent.width
        DateCalcField {
            objectName: "dateCalcFirstField"
            width: parent.width
            caption: view.page.firstCaption
            value: view.page.firstText
            current: view.page.currentInput === 0
            onTapped: view.page.selectInput(0)
        }
        // Page 1: plus or minus, then the count.
        Rectangle {
            visible: view.mode === 1
            width: parent.width
            height: visible ? 36 : 0
            color: Style.groupBackground
            Row {
                anchors.centerIn: parent
                Repeater {
                    model: ["+", "-"]
                    delegate: Rectangle {
                        id: sign
                        required property string modelData
                        required property int index
                        readonly property bool on: view.page.isSubtract === (index === 1)
                        objectName: "dateCalcSign" + index
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: sign.modelData
                        Accessible.checkable: true
                        Accessible.checked: sign.on
                        Accessible.onPressAction: view.page.isSubtract = sign.index === 1
                        width: 70
                        height: 26
                        radius: 6
                        color: on ? Style.tint : "#eef0f5"
                        Text {
                            anchors.centerIn: parent
                            font.pixelSize: 17
                            font.bold: true
                            color: sign.on ? "white" : Style.tint
                            text: sign.modelData
                        }
                        MouseArea { anchors.fill: parent; onClicked: view.page.isSubtract = sign.index === 1 }
                    }
                }
            }
        }
        DateCalcField {
            objectName: "dateCalcSecondField"
            visible: view.mode <= 1
            width: parent.width
            caption: view.page.secondCaption
            value: view.page.secondText
            current: view.page.currentInput === 1
            onTapped: view.page.selectInput(1)
        }
        // Page 3: the direction and the leap month.
        Rectangle {
            visible: view.mode === 3
            width: parent.width
            height: visible ? 40 : 0
            color: Style.groupBackground
            Row {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                Repeater {
                    model: [view.page.text("Solar → Lunar"), view.page.text("Lunar → Solar")]
                    delegate: Rectangle {
                        id: direction
                        required property string modelData
                        required property int index
                        readonly property bool on: view.page.isSolarToLunar === (index === 0)
                        objectName: "dateCalcDirection" + index
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: direction.modelData
                        Accessible.checkable: true
                        Accessible.checked: direction.on
                        Accessible.onPressAction: view.page.isSolarToLunar = direction.index === 0
                        width: 86
                        height: 26
                        radius: 6
                        color: on ? Style.tint : "#eef0f5"
                        Text {
                            anchors.centerIn: parent
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            color: direction.on ? "white" : Style.tint
                            text: direction.modelData
                        }
                        MouseArea { anchors.fill: parent; onClicked: view.page.isSolarToLunar = direction.index === 0 }
                    }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                opacity: view.page.leapMonthEnabled ? 1 : 0.4
                spacing: -4
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 10
                    color: Style.secondaryText
                    text: view.page.text("(Leap Month)")
                }
                Switch {
                    objectName: "dateCalcLeapSwitch"
                    scale: 0.75
                    enabled: view.page.leapMonthEnabled
                    checked: view.page.leapMonth
                    onToggled: view.page.leapMonth = checked
                }
            }
        }
    }

    // The result.
    Rectangle {
        id: result
        objectName: "dateCalcResult"
        anchors.top: fields.bottom
        anchors.topMargin: 8 + view.extraHeight / 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        height: resultColumn.height + 14
        radius: 10
        color: "#2c3e57"
        Column {
            id: resultColumn
            y: 7
            width: parent.width
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 11
                font.capitalization: Font.AllUppercase
                color: "#9fb0c8"
                text: view.page.resultCaption
            }
            Text {
                objectName: "dateCalcResultText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                font.pixelSize: 24
                minimumPixelSize: 14
                font.bold: true
                color: "white"
                text: view.page.resultText
            }
            Text {
                visible: text !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 12
                color: "#ffb340"
                text: view.page.resultText2
            }
        }
    }

    // The wheels show the current field's date.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 150 + view.extraHeight / 2
        color: "#f9f9fb"
        visible: !view.page.keypadVisible
        Rectangle { width: parent.width; height: 1; color: Style.separator }
        DateWheels {
            objectName: "dateCalcWheels"
            anchors.centerIn: parent
            width: parent.width
            wheelHeight: 140 + view.extraHeight / 2
            firstYear: 1800
            yearCount: 500
            year: view.page.pickerYear
            month: view.page.pickerMonth
            day: view.page.pickerDay
            onPicked: (y, m, d) => view.page.dateChanged(y, m, d)
        }
    }
    DateCalcKeypad {
        objectName: "dateCalcKeypad"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 150 + view.extraHeight / 2
        visible: view.page.keypadVisible
        onDigit: value => view.page.typeDigit(value)
        onBackspace: view.page.deleteDigit()
        onDone: view.page.hideKeypad()
    }
}
