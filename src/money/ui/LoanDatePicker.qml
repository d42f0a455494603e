pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Loan

// The start date's picker panel: month, day and year wheels under a bar with the button that
// closes it. It slides up from the bottom edge in 0.2 seconds.
Rectangle {
    id: panel
    required property LoanCalculatorSubViewController sub
    property string closeTitle: "Close Date Picker"
    readonly property bool shown: sub.datePickerVisible
    readonly property real parentHeight: parent ? parent.height : height
    readonly property int firstYear: sub.firstPickerYear

    width: parent ? parent.width : 320
    height: 236
    y: shown ? parentHeight - height : parentHeight + 1
    visible: shown || slide.running
    color: "#f9f9fb"
    Behavior on y { NumberAnimation { id: slide; duration: 200; easing.type: Easing.OutCubic } }
    readonly property bool moving: slide.running

    // The wheels follow the picked date; moving a wheel picks a new one.
    property bool syncing: false
    function showDate() {
        syncing = true
        yearWheel.currentIndex = sub.pickerYear - firstYear
        monthWheel.currentIndex = sub.pickerMonth - 1
        dayWheel.currentIndex = sub.pickerDay - 1
        syncing = false
    }
    function pick() {
        if (syncing || !shown)
            return
        sub.dateChanged(firstYear + yearWheel.currentIndex, monthWheel.currentIndex + 1, dayWheel.currentIndex + 1)
    }
    onShownChanged: if (shown) showDate()
    Component.onCompleted: showDate()

    Rectangle {
        id: bar
        width: parent.width
        height: 40
        color: "#f2f2f7"
        Rectangle { width: parent.width; height: 1; color: Style.separator }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
        Text {
            objectName: "closeDatePickerButton"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: panel.closeTitle
            color: closeArea.pressed ? Qt.lighter(Style.tint, 1.5) : Style.tint
            font.pixelSize: 15
            font.weight: Font.DemiBold
            MouseArea {
                id: closeArea
                anchors.fill: parent
                anchors.margins: -10
                onClicked: panel.sub.closeDatePicker()
            }
        }
    }

    component Wheel: Tumbler {
        id: wheel
        height: 180
        visibleItemCount: 5
        // Only a wheel the user turned picks a date; wheels set from the date do not.
        onMovingChanged: if (!moving) panel.pick()
        delegate: Component {
            Text {
                required property var modelData
                required property int index
                text: wheel.textFor(modelData)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 18
                color: Style.text
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2) * 0.8
            }
        }
        // What a wheel shows for an index: a month name, or the index plus an offset.
        property bool monthNames: false
        property int offset: 0
        function textFor(value) {
            return monthNames ? Qt.locale().standaloneMonthName(value, Locale.LongFormat) : String(value + offset)
        }
    }

    Row {
        anchors.top: bar.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Wheel {
            id: monthWheel
            width: 110
            model: 12
            monthNames: true
        }
        Wheel {
            id: dayWheel
            width: 60
            model: panel.sub.daysInMonth(panel.firstYear + yearWheel.currentIndex, monthWheel.currentIndex + 1)
            offset: 1
        }
        Wheel {
            id: yearWheel
            width: 80
            model: panel.sub.pickerYearCount
            offset: panel.firstYear
        }
    }
    // The selection band across the wheels.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height + 8 + 180 / 2 - 18
        width: parent.width - 24
        height: 36
        radius: 8
        color: "transparent"
        border.color: "#d1d1d6"
    }
}
