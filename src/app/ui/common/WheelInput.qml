import QtQuick
import QtQuick.Controls

// Mouse-wheel notches, touchpad scrolls and clicks for a picker wheel (a Tumbler), laid over it:
// one notch (120 eighths of a degree), or a row's height of touchpad travel, turns the wheel one
// row; a click on a row in sight brings that row to the centre. Drags and flicks still go to the
// wheel itself. `turned` tells the row the wheel was put on by one of these.
Item {
    id: input
    required property Tumbler wheel
    signal turned(int index)

    anchors.fill: parent
    z: 1
    readonly property real rowHeight: wheel.availableHeight / Math.max(1, wheel.visibleItemCount)
    property int angle: 0
    property real travel: 0

    // Moves the wheel by `rows` (positive: towards the later rows), within its ends or round
    // when it wraps.
    function step(rows) {
        const count = wheel.count
        if (rows === 0 || count === 0)
            return
        let index = wheel.currentIndex + rows
        if (wheel.wrap)
            index = ((index % count) + count) % count
        else
            index = Math.max(0, Math.min(count - 1, index))
        if (index === wheel.currentIndex)
            return
        // Straight to the row: a spin started here would be stopped half way by the next press.
        wheel.positionViewAtIndex(index, Tumbler.Center)
        wheel.currentIndex = index
        turned(index)
    }

    // A flick slows down as a phone's wheel does, so it comes to rest within a second or so
    // rather than spinning on for many seconds (the wheel's view is made anew when it starts or
    // stops wrapping).
    function tuneView() {
        const content = wheel.contentItem
        if (!content)
            return
        for (let i = 0; i < content.children.length; ++i) {
            const child = content.children[i]
            if (child.flickDeceleration !== undefined) {
                child.flickDeceleration = 3000
                child.maximumFlickVelocity = 2500
            }
        }
    }
    Timer {
        id: tuneSoon
        interval: 0
        onTriggered: input.tuneView()
    }
    Component.onCompleted: tuneSoon.restart()
    Connections {
        target: input.wheel
        function onWrapChanged() { tuneSoon.restart() }
        function onCountChanged() { tuneSoon.restart() }
    }
    // A click's rows, applied once the view has had the release (it settles on its own row as
    // it takes it).
    property int clickedRows: 0
    Timer {
        id: clickSoon
        interval: 0
        onTriggered: input.step(input.clickedRows)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: event => {
            // Turning the wheel away from the user (or sliding two fingers down) shows the
            // earlier rows, as dragging the wheel down does.
            if (event.pixelDelta.y !== 0) {
                input.travel += event.pixelDelta.y
                const rows = input.travel > 0 ? Math.floor(input.travel / input.rowHeight)
                                              : Math.ceil(input.travel / input.rowHeight)
                input.travel -= rows * input.rowHeight
                input.step(-rows)
            } else if (event.angleDelta.y !== 0) {
                input.angle += event.angleDelta.y
                const notches = Math.trunc(input.angle / 120)
                input.angle -= notches * 120
                input.step(-notches)
            }
            event.accepted = true
        }
    }
    // A click: a press and release that did not travel, seen without taking the pointer from
    // the wheel's own view (which drags and flicks as before).
    PointHandler {
        id: pointer
        property real pressY: 0
        property real lastY: 0
        acceptedButtons: Qt.LeftButton
        onActiveChanged: {
            if (active) {
                pressY = point.position.y
                lastY = pressY
                return
            }
            if (Math.abs(lastY - pressY) >= Application.styleHints.startDragDistance || input.wheel.moving)
                return
            const centre = input.wheel.topPadding + input.wheel.availableHeight / 2
            input.clickedRows = Math.round((pressY - centre) / input.rowHeight)
            clickSoon.restart()
        }
        onPointChanged: if (active) lastY = point.position.y
    }
}
