pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Month, day and year wheels for picking a calendar date, shared by the tools that take dates.
// The wheels follow year/month/day; turning one reports the new date through picked() (a day
// the month lacks is the caller's to correct).
Item {
    id: wheels
    property int year: 2000
    property int month: 1
    property int day: 1
    property int firstYear: 1900
    property int yearCount: 201
    property int wheelHeight: 180
    signal picked(int year, int month, int day)

    implicitWidth: row.width
    implicitHeight: wheelHeight

    property bool syncing: false
    function showDate() {
        syncing = true
        yearWheel.currentIndex = Math.max(0, Math.min(yearCount - 1, year - firstYear))
        monthWheel.currentIndex = month - 1
        dayWheel.currentIndex = day - 1
        syncing = false
    }
    function pick() {
        if (syncing)
            return
        picked(firstYear + yearWheel.currentIndex, monthWheel.currentIndex + 1, dayWheel.currentIndex + 1)
    }
    // Shows the date again once the event loop comes round (after a wheel changed its length).
    Timer {
        id: resync
        interval: 0
        onTriggered: wheels.showDate()
    }
    onYearChanged: showDate()
    onMonthChanged: showDate()
    onDayChanged: showDate()
    Component.onCompleted: showDate()

    function daysIn(y, m) {
        return new Date(y, m, 0).getDate()
    }

    component Wheel: Tumbler {
        id: wheel
        height: wheels.wheelHeight
        visibleItemCount: 5
        // The user put the wheel on a row: it came to rest after a drag or flick, or a notch or
        // a click turned it. Wheels set from the date pick nothing (see `syncing`).
        signal chosen()
        onMovingChanged: if (!moving) chosen()
        WheelInput {
            wheel: wheel
            onTurned: wheel.chosen()
        }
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

    // The selection band across the wheels.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: wheels.wheelHeight / 2 - 18
        width: parent.width - 16
        height: 36
        radius: 8
        color: "#eef0f5"
    }
    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Wheel {
            id: monthWheel
            objectName: "monthWheel"
            onChosen: wheels.pick()
            width: 116
            model: 12
            monthNames: true
        }
        Wheel {
            id: dayWheel
            objectName: "dayWheel"
            onChosen: wheels.pick()
            width: 56
            model: wheels.daysIn(wheels.year, wheels.month)
            // The day wheel's length follows the month: put the day back once it has.
            onCountChanged: resync.restart()
            offset: 1
        }
        Wheel {
            id: yearWheel
            objectName: "yearWheel"
            onChosen: wheels.pick()
            width: 76
            model: wheels.yearCount
            offset: wheels.firstYear
        }
    }
}
