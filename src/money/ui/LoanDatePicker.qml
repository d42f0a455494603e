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

    // The shared date wheels follow the picked date; turning one picks a new date.
    DateWheels {
        objectName: "loanDateWheels"
        anchors.top: bar.bottom
        anchors.topMargin: 8
        width: parent.width
        firstYear: panel.firstYear
        yearCount: panel.sub.pickerYearCount
        year: panel.sub.pickerYear
        month: panel.sub.pickerMonth
        day: panel.sub.pickerDay
        onPicked: (y, m, d) => {
            if (panel.shown)
                panel.sub.dateChanged(y, m, d)
        }
    }
}
