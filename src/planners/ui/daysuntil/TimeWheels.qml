pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common

// Hour and minute wheels beside the shared date wheels; turning one reports picked().
Item {
    id: wheels
    property int hour: 0
    property int minute: 0
    signal picked(int hour, int minute)
    implicitWidth: row.width
    implicitHeight: 150

    property bool syncing: false
    function show() {
        syncing = true
        hourWheel.currentIndex = hour
        minuteWheel.currentIndex = minute
        syncing = false
    }
    function report() {
        if (!syncing)
            picked(hourWheel.currentIndex, minuteWheel.currentIndex)
    }
    onHourChanged: show()
    onMinuteChanged: show()
    Component.onCompleted: show()

    component Wheel: Tumbler {
        id: wheel
        height: 150
        width: 64
        visibleItemCount: 5
        // The user put the wheel on a row: at rest after a drag or flick, or by a notch or a click.
        signal chosen()
        onMovingChanged: if (!moving) chosen()
        WheelInput {
            wheel: wheel
            onTurned: wheel.chosen()
        }
        delegate: Component {
            Text {
                required property int index
                text: (index < 10 ? "0" : "") + index
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 18
                color: Style.text
                opacity: 1.0 - Math.abs(Tumbler.displacement) / 2.5 * 0.8
            }
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150 / 2 - 18
        width: row.width + 20
        height: 36
        radius: 8
        color: "#eef0f5"
    }
    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Wheel { id: hourWheel; objectName: "hourWheel"; model: 24; onChosen: wheels.report() }
        Text { anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 18; text: ":" }
        Wheel { id: minuteWheel; objectName: "minuteWheel"; model: 60; onChosen: wheels.report() }
    }
}
