import QtQuick
import QtQuick.Controls

// Mouse-wheel notches, touchpad scrolls and clicks for a picker wheel (a Tumbler), laid over it:
// one notch (120 eighths of a degree), or a row's height of touchpad travel, turns the wheel one
// row; a click on a row in sight brings that row to the centre. Drags and flicks still go to the
// wheel itself. A click or Tab gives the wheel the keyboard: Up/Down turn it a row, Page Up/Down
// a wheelful, Home/End go to its ends. `turned` tells the row the wheel was put on by one of these.
Item {
    id: input
    objectName: "wheelKeys"
    required property Tumbler wheel
    signal turned(int index)

    activeFocusOnTab: true
    // The keys are taken here, once for every wheel: the wheel itself stays out of the Tab chain.
    Binding {
        target: input.wheel
        property: "focusPolicy"
        value: Qt.NoFocus
    }
    Binding {
        target: input.wheel
        property: "activeFocusOnTab"
        value: false
    }
    Keys.onPressed: event => {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return
        const page = Math.max(1, wheel.visibleItemCount)
        const rows = {
            [Qt.Key_Up]: -1,
            [Qt.Key_Down]: 1,
            [Qt.Key_PageUp]: -page,
            [Qt.Key_PageDown]: page,
            [Qt.Key_Home]: -wheel.currentIndex,
            [Qt.Key_End]: wheel.count - 1 - wheel.currentIndex
        }[event.key]
        if (rows === undefined)
            return
        input.step(rows)
        event.accepted = true
    }
    // The keyboard is on this wheel.
    Rectangle {
        objectName: "wheelFocus"
        anchors.fill: parent
        visible: input.activeFocus
        color: "transparent"
        border.color: Style.tint
        border.width: 2
        radius: 6
    }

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
                input.forceActiveFocus(Qt.MouseFocusReason)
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
