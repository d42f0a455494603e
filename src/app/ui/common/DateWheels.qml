pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The date picker every tool shares: month, day and year wheels. Set year, month and day to show
// a date; turning a wheel reports the new date through picked() (days past the end of the month
// are cut to its last day).
Item {
    id: wheels
    property int year: 2000
    property int month: 1
    property int day: 1
    property int firstYear: 1900
    property int lastYear: 2100
    property color textColor: "#000000"
    property color bandColor: "#d1d1d6"
    signal picked(int year, int month, int day)

    implicitWidth: 300
    implicitHeight: 170

    property bool syncing: false
    function showDate() {
        syncing = true
        yearWheel.currentIndex = Math.max(0, Math.min(lastYear - firstYear, year - firstYear))
        monthWheel.currentIndex = month - 1
        dayWheel.currentIndex = day - 1
        syncing = false
    }
    function daysIn(y, m) { return new Date(y, m, 0).getDate() }
    function report() {
        if (syncing)
            return
        const y = firstYear + yearWheel.currentIndex
        const m = monthWheel.currentIndex + 1
        wheels.picked(y, m, Math.min(dayWheel.currentIndex + 1, daysIn(y, m)))
    }
    onYearChanged: showDate()
    onMonthChanged: showDate()
    onDayChanged: showDate()
    Component.onCompleted: showDate()

    component Wheel: Tumbler {
        id: wheel
        height: wheels.height
        visibleItemCount: 5
        // Only a wheel the user turned picks a date; wheels set from the date do not.
        onMovingChanged: if (!moving) wheels.report()
        property bool monthNames: false
        property int offset: 0
        delegate: Component {
            Text {
                required property var modelData
                required property int index
                text: wheel.monthNames ? Qt.locale().standaloneMonthName(modelData, Locale.LongFormat)
                                       : String(modelData + wheel.offset)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 18
                color: wheels.textColor
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2) * 0.8
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Wheel {
            id: monthWheel
            objectName: "monthWheel"
            width: 120
            model: 12
            monthNames: true
        }
        Wheel {
            id: dayWheel
            objectName: "dayWheel"
            width: 56
            model: wheels.daysIn(wheels.firstYear + yearWheel.currentIndex, monthWheel.currentIndex + 1)
            offset: 1
        }
        Wheel {
            id: yearWheel
            objectName: "yearWheel"
            width: 76
            model: wheels.lastYear - wheels.firstYear + 1
            offset: wheels.firstYear
        }
    }
    // The selection band across the wheels.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 24
        height: 34
        radius: 8
        color: "transparent"
        border.color: wheels.bandColor
    }
}
