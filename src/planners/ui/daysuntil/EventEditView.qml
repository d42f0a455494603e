pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.DaysUntil

// The event editor: the main page and its "Starts & Ends", "Repeat Event" and badge pages.
Rectangle {
    id: screen
    objectName: "EventEditView"
    property EventEdit controller: EventEdit {}
    color: Style.background

    // ---- navigation bar ----
    Rectangle {
        id: bar
        width: parent.width
        height: Style.navigationBarHeight
        color: Style.navigationBar
        z: 5
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
        NavigationTitle {
            objectName: "screenTitle"
            anchors.verticalCenter: parent.verticalCenter
            barWidth: bar.width
            leftEdge: leftButton.x + leftButton.width + 8
            rightEdge: (saveButton.visible ? saveButton.x : bar.width) - 8
            text: screen.controller.screenTitle
        }
        NavButton {
            id: leftButton
            objectName: "leftButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            leading: screen.controller.page !== 0
            text: screen.controller.page === 0 ? screen.controller.tr("Cancel") : screen.controller.tr("Back")
            onClicked: screen.controller.page === 0 ? screen.controller.cancel() : screen.controller.back()
        }
        NavButton {
            id: saveButton
            objectName: "saveButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            visible: screen.controller.page === 0
            bold: true
            text: screen.controller.tr("Save")
            onClicked: screen.controller.save()
        }
    }

    // ---- shared pieces ----
    component Row44: Rectangle {
        id: r
        property string label: ""
        property string value: ""
        property bool chevron: false
        property bool checked: false
        property bool highlighted: false
        default property alias accessory: slot.data
        signal clicked()
        Accessible.role: Accessible.ListItem
        Accessible.name: r.value !== "" ? r.label + ", " + r.value : r.label
        Accessible.checkable: r.checked
        Accessible.checked: r.checked
        Accessible.onPressAction: r.clicked()
        width: parent ? parent.width : 0
        height: 44
        color: tap.pressed ? "#e5e5ea" : Style.groupBackground
        Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 14; height: 1; color: Style.separator }
        MouseArea { id: tap; anchors.fill: parent; onClicked: r.clicked() }
        Text {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Style.bodySize
            color: r.highlighted ? Style.tint : Style.text
            text: r.label
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: r.chevron ? 30 : (r.checked ? 40 : 14)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width * 0.65)
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            font.pixelSize: Style.bodySize
            color: Style.secondaryText
            text: r.value
        }
        Text {
            visible: r.chevron
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.iconFont
            font.pixelSize: 20
            color: Style.separator
            text: "chevron_right"
        }
        Text {
            visible: r.checked
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.iconFont
            font.pixelSize: 22
            color: Style.tint
            text: "check"
        }
        Item {
            id: slot
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: pageColumn.height + 40
        clip: true

        Column {
            id: pageColumn
            width: parent.width
            topPadding: 18
            spacing: 0

            // ---- main page ----
            Column {
                width: parent.width
                visible: screen.controller.page === 0
                spacing: 0
                Row44 {
                    label: screen.controller.tr("Title")
                    TextField {
                        objectName: "titleField"
                        width: screen.width - 110
                        horizontalAlignment: TextInput.AlignRight
                        background: null
                        placeholderText: screen.controller.tr("Untitled")
                        text: screen.controller.eventTitle
                        onTextEdited: screen.controller.eventTitle = text
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 88
                    color: Style.groupBackground
                    Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 14; height: 1; color: Style.separator }
                    Text { x: 14; y: 12; font.pixelSize: Style.bodySize; color: Style.text; text: screen.controller.tr("Memo") }
                    TextArea {
                        objectName: "memoField"
                        x: 90
                        y: 4
                        width: parent.width - 130
                        height: 80
                        wrapMode: TextEdit.Wrap
                        background: null
                        text: screen.controller.memo
                        onTextChanged: if (text !== screen.controller.memo) screen.controller.memo = text
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        y: 12
                        visible: screen.controller.memo !== ""
                        font.family: Style.iconFont
                        font.pixelSize: 20
                        color: Style.secondaryText
                        text: "cancel"
                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: screen.controller.clearMemo() }
                    }
                }
                Rectangle {
                    objectName: "startsEndsRow"
                    Accessible.role: Accessible.ListItem
                    Accessible.name: screen.controller.tr("Starts\r\nEnds").replace("\r\n", " ") + ", " + screen.controller.startText + ", " + screen.controller.endText
                    Accessible.onPressAction: screen.controller.openPage(3)
                    width: parent.width
                    height: 58
                    color: startsTap.pressed ? "#e5e5ea" : Style.groupBackground
                    Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 14; height: 1; color: Style.separator }
                    MouseArea { id: startsTap; anchors.fill: parent; onClicked: screen.controller.openPage(3) }
                    Text {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: Style.bodySize
                        lineHeight: 1.1
                        text: screen.controller.tr("Starts\r\nEnds").replace("\r", "")
                    }
                    Column {
                        anchors.right: parent.right
                        anchors.rightMargin: 30
                        anchors.verticalCenter: parent.verticalCenter
                        Text { anchors.right: parent.right; font.pixelSize: 14; color: Style.secondaryText; text: screen.controller.startText }
                        Text { anchors.right: parent.right; font.pixelSize: 14; color: Style.secondaryText; text: screen.controller.endText }
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: Style.iconFont
                        font.pixelSize: 20
                        color: Style.separator
                        text: "chevron_right"
                    }
                }
                Row44 {
                    objectName: "repeatRow"
                    label: screen.controller.tr("Repeat")
                    value: screen.controller.repeatText
                    chevron: true
                    onClicked: screen.controller.openPage(4)
                }
                Row44 {
                    objectName: "badgeRow"
                    label: screen.controller.tr("Badge")
                    value: screen.controller.badgeText
                    chevron: true
                    onClicked: screen.controller.openPage(5)
                }
                Row44 {
                    label: screen.controller.tr("Show Countdown")
                    DUSwitch {
                        name: screen.controller.tr("Show Countdown")
                        objectName: "countdownSwitch"
                        checked: screen.controller.showCountdown
                        onToggled: (on) => screen.controller.showCountdown = on
                    }
                }
                Rectangle {
                    objectName: "photoRow"
                    width: parent.width
                    height: 120
                    color: Style.groupBackground
                    Text { x: 14; y: 12; font.pixelSize: Style.bodySize; text: screen.controller.tr("Photo") }
                    Rectangle {
                        x: parent.width - 124
                        y: 10
                        width: 100
                        height: 100
                        radius: 5
                        color: "#e5e5ea"
                        Image {
                            anchors.fill: parent
                            source: screen.controller.photoSource
                            cache: false
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: screen.controller.photoSource === ""
                            font.family: Style.iconFont
                            font.pixelSize: 36
                            color: Style.secondaryText
                            text: "add_a_photo"
                        }
                        MouseArea { anchors.fill: parent; onClicked: screen.controller.choosePhoto() }
                    }
                    Text {
                        objectName: "deletePhotoButton"
                        Accessible.role: Accessible.Button
                        Accessible.name: screen.controller.tr("Delete")
                        Accessible.onPressAction: screen.controller.removePhoto()
                        x: parent.width - 134
                        y: 2
                        visible: screen.controller.photoSource !== ""
                        font.family: Style.iconFont
                        font.pixelSize: 24
                        color: Style.destructive
                        text: "cancel"
                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: screen.controller.removePhoto() }
                    }
                }
                Item { width: 1; height: 24; visible: screen.controller.editing }
                Rectangle {
                    objectName: "deleteButton"
                    visible: screen.controller.editing
                    x: 14
                    width: parent.width - 28
                    height: 44
                    radius: 8
                    color: deleteTap.pressed ? Qt.darker(Style.destructive, 1.2) : Style.destructive
                    Text { anchors.centerIn: parent; color: "white"; font.pixelSize: 17; font.bold: true; text: screen.controller.tr("Delete") }
                    MouseArea { id: deleteTap; anchors.fill: parent; onClicked: screen.controller.deleteEvent() }
                }
            }

            // ---- starts and ends ----
            Column {
                width: parent.width
                visible: screen.controller.page === 3
                Row44 {
                    objectName: "startsRow"
                    label: screen.controller.tr("Starts")
                    value: screen.controller.startText
                    highlighted: !screen.controller.editingEnd
                    onClicked: screen.controller.editStart()
                }
                Row44 {
                    label: screen.controller.tr("All-day")
                    DUSwitch {
                        name: screen.controller.tr("All-day")
                        objectName: "allDaySwitch"
                        checked: screen.controller.allDay
                        onToggled: (on) => screen.controller.allDay = on
                    }
                }
                Row44 {
                    label: screen.controller.tr("Set Duration")
                    DUSwitch {
                        name: screen.controller.tr("Set Duration")
                        objectName: "durationSwitch"
                        checked: screen.controller.setDuration
                        onToggled: (on) => screen.controller.setDuration = on
                    }
                }
                Row44 {
                    visible: screen.controller.setDuration
                    label: screen.controller.tr("Duration")
                    Row {
                        spacing: 8
                        TextField {
                            objectName: "durationField"
                            width: 70
                            horizontalAlignment: TextInput.AlignRight
                            inputMethodHints: Qt.ImhDigitsOnly
                            validator: IntValidator { bottom: 0; top: 100000 }
                            text: screen.controller.durationInput
                            onEditingFinished: screen.controller.typeDuration(text)
                        }
                        Text {
                            objectName: "durationText"
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: Style.bodySize
                            color: Style.secondaryText
                            text: screen.controller.durationText
                        }
                    }
                }
                Row44 {
                    objectName: "endsRow"
                    visible: screen.controller.setDuration
                    label: screen.controller.tr("Ends")
                    value: screen.controller.endText
                    highlighted: screen.controller.editingEnd
                    onClicked: screen.controller.editEnd()
                }
                Item { width: 1; height: 16 }
                DateWheels {
                    objectName: "dateWheels"
                    anchors.horizontalCenter: parent.horizontalCenter
                    year: screen.controller.pickerYear
                    month: screen.controller.pickerMonth
                    day: screen.controller.pickerDay
                    firstYear: 1900
                    yearCount: 301
                    onPicked: (y, m, d) => screen.controller.pickDate(y, m, d)
                }
                TimeWheels {
                    objectName: "timeWheels"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !screen.controller.allDay
                    hour: screen.controller.pickerHour
                    minute: screen.controller.pickerMinute
                    onPicked: (h, mi) => screen.controller.pickTime(h, mi)
                }
            }

            // ---- repeat ----
            Column {
                width: parent.width
                visible: screen.controller.page === 4
                Repeater {
                    model: screen.controller.repeatRows
                    delegate: Row44 {
                        required property var modelData
                        required property int index
                        label: modelData.text
                        checked: modelData.checked
                        highlighted: modelData.previous
                        onClicked: screen.controller.setRepeat(index)
                    }
                }
            }

            // ---- badge ----
            Column {
                width: parent.width
                visible: screen.controller.page === 5
                Repeater {
                    model: screen.controller.alertRows
                    delegate: Row44 {
                        required property var modelData
                        required property int index
                        objectName: "alertRow" + index
                        label: modelData.text
                        checked: modelData.checked
                        highlighted: modelData.previous
                        onClicked: screen.controller.setAlertType(index)
                    }
                }
                Item { width: 1; height: 20 }
                Item {
                    visible: screen.controller.sliderVisible
                    width: parent.width
                    height: 44
                    Text { id: minLabel; x: 16; anchors.verticalCenter: parent.verticalCenter; color: Style.secondaryText; text: "1" }
                    Slider {
                        objectName: "termSlider"
                        anchors.left: minLabel.right
                        anchors.right: maxLabel.left
                        anchors.margins: 10
                        anchors.verticalCenter: parent.verticalCenter
                        from: 1
                        to: screen.controller.sliderMaximum
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: screen.controller.alertTerm
                        onMoved: screen.controller.setAlertTerm(Math.round(value))
                    }
                    Text {
                        id: maxLabel
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        color: Style.secondaryText
                        text: String(screen.controller.sliderMaximum)
                    }
                }
            }
        }
    }
}
