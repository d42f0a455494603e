pragma ComponentBehavior: Bound

import QtQuick
import Pocketkit.NumPad

// The number pad that tools embed at the bottom of their view: an expression display, the
// keys, and above them the "Next" and close buttons. It slides in when the controller shows
// it and out below its parent when the controller hides it.
//
//     NumPad { controller: toolController.numPad }   // or its own ANumPadViewController
Item {
    id: root

    property ANumPadViewController controller: ANumPadViewController {}
    // How far layout type 1 lifts the pad above the bottom edge.
    property real raisedOffset: 49

    readonly property real keyGap: 8
    // Keys as tall as the width allows, but the pad takes little more than half its parent, so
    // that what is being edited has room above it.
    readonly property real keyHeight: Math.max(30, Math.min(58, (width - 6 * keyGap) / 5 * 0.82,
                                                            (parentHeight * 0.56 - buttonBar.height - display.height - 6 * keyGap) / 5))
    readonly property real parentHeight: parent ? parent.height : height
    readonly property real shownY: parentHeight - height - (controller.visibleRectType === 1 ? raisedOffset : 0)

    // The items that must stay in sight above the pad while it is up (the field being edited
    // and what it drives), and how far the tool lifts its view for them: just enough for the
    // lowest to clear the pad, never so far that the highest leaves the parent's top. Worked
    // out when the pad comes up or the tool names other items, not bound to where the items
    // are (they move with the lift).
    property var keepInSight: []
    // The tool's view that the lift moves, and where that view rests without the lift.
    property Item liftedView: null
    property real liftedViewRest: 0
    property real lift: 0
    readonly property real liftMargin: 6
    function updateLift() {
        if (!controller.isVisible || !parent || keepInSight.length === 0) {
            lift = 0
            return
        }
        let top = Infinity
        let bottom = -Infinity
        for (let i = 0; i < keepInSight.length; ++i) {
            const item = keepInSight[i]
            if (!item)
                continue
            // Where the item would be without the lift (the view may still be sliding).
            const at = liftedView ? liftedView.parent.mapToItem(parent, 0, 0).y + liftedViewRest + item.mapToItem(liftedView, 0, 0).y
                                  : item.mapToItem(parent, 0, 0).y + lift
            top = Math.min(top, at)
            bottom = Math.max(bottom, at + item.height)
        }
        if (bottom === -Infinity) {
            lift = 0
            return
        }
        lift = Math.max(0, Math.min(bottom + liftMargin - shownY, top - liftMargin))
    }
    onKeepInSightChanged: updateLift()
    onShownYChanged: updateLift()
    onLiftedViewRestChanged: updateLift()

    width: parent ? parent.width : 360
    height: buttonBar.height + panel.height
    y: controller.isVisible ? shownY : parentHeight + 1
    visible: controller.isVisible || slide.running
    Behavior on y { NumberAnimation { id: slide; duration: 200; easing.type: Easing.OutCubic } }
    // True while the pad slides in or out.
    readonly property bool moving: slide.running
    // The keys are made when the pad first shows, or earlier when the screen sets keysMade (once
    // it has arrived), so a screen that opens with the pad hidden does not wait for them; once
    // made they stay.
    property bool keysMade: false
    readonly property bool keysWanted: keysMade || controller.isVisible
    Connections {
        target: root.controller
        function onIsVisibleChanged() {
            if (root.controller.isVisible) {
                root.keysMade = true
                // Typing goes to the pad while it is up.
                root.forceActiveFocus()
            }
            root.enterFinished = false
            root.updateLift()
        }
    }

    // The keyboard drives the pad while it is up: digits, either decimal separator, the
    // operators and brackets, Backspace, Delete (clear), Return or Enter (= and, pressed again,
    // Next) and Escape (close). Other keys go on to the screen.
    property bool enterFinished: false
    Keys.onPressed: (event) => {
        if (!controller.isVisible || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return
        const text = event.text
        let handled = true
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (enterFinished && controller.nextButtonEnabled) {
                enterFinished = false
                controller.nextButton()
            } else {
                controller.respondToFinish()
                enterFinished = true
            }
            event.accepted = true
            return
        } else if (event.key === Qt.Key_Escape) {
            controller.hideNumPad()
        } else if (event.key === Qt.Key_Backspace) {
            controller.respondToBackspace()
        } else if (event.key === Qt.Key_Delete) {
            controller.respondToClear()
        } else if (text.length === 1 && text >= "0" && text <= "9") {
            controller.respondToNumbers(text)
        } else if (text === "." || text === ",") {
            controller.respondToDot()
        } else if (text === "+" || text === "-" || text === "/") {
            controller.respondToOperator(text)
        } else if (text === "*" || text === "x" || text === "X") {
            controller.respondToOperator("x")
        } else if (text === "(") {
            controller.respondToOpen()
        } else if (text === ")") {
            controller.respondToClose()
        } else {
            handled = false
        }
        if (handled)
            enterFinished = false
        event.accepted = handled
    }

    function press(key) {
        switch (key.kind) {
        case "digit": controller.respondToNumbers(key.title); break
        case "separator": controller.respondToDot(); break
        case "operator": controller.respondToOperator(key.title); break
        case "plusMinus": controller.respondToPlusMinus(); break
        case "open": controller.respondToOpen(); break
        case "close": controller.respondToClose(); break
        case "backspace": controller.respondToBackspace(); break
        case "clear": controller.respondToClear(); break
        case "allClear": controller.respondToAC(); break
        case "equals": controller.respondToFinish(); break
        }
    }

    // Five columns; "=" spans three rows and "0" two columns.
    readonly property var keys: [
        { name: "allClear", title: "AC", label: "AC", kind: "allClear", style: "function", row: 0, col: 0 },
        { name: "clear", title: "C", label: "C", kind: "clear", style: "function", row: 0, col: 1 },
        { name: "open", title: "(", label: "(", kind: "open", style: "function", row: 0, col: 2 },
        { name: "close", title: ")", label: ")", kind: "close", style: "function", row: 0, col: 3 },
        { name: "backspace", title: "\u232B", label: "\u232B", kind: "backspace", style: "function", row: 0, col: 4 },
        { name: "7", title: "7", label: "7", kind: "digit", style: "digit", row: 1, col: 0 },
        { name: "8", title: "8", label: "8", kind: "digit", style: "digit", row: 1, col: 1 },
        { name: "9", title: "9", label: "9", kind: "digit", style: "digit", row: 1, col: 2 },
        { name: "divide", title: "/", label: "\u00F7", kind: "operator", style: "operator", row: 1, col: 3 },
        { name: "plusMinus", title: "+/-", label: "\u00B1", kind: "plusMinus", style: "function", row: 1, col: 4 },
        { name: "4", title: "4", label: "4", kind: "digit", style: "digit", row: 2, col: 0 },
        { name: "5", title: "5", label: "5", kind: "digit", style: "digit", row: 2, col: 1 },
        { name: "6", title: "6", label: "6", kind: "digit", style: "digit", row: 2, col: 2 },
        { name: "times", title: "x", label: "\u00D7", kind: "operator", style: "operator", row: 2, col: 3 },
        { name: "equals", title: "=", label: "=", kind: "equals", style: "equals", row: 2, col: 4, rowSpan: 3 },
        { name: "1", title: "1", label: "1", kind: "digit", style: "digit", row: 3, col: 0 },
        { name: "2", title: "2", label: "2", kind: "digit", style: "digit", row: 3, col: 1 },
        { name: "3", title: "3", label: "3", kind: "digit", style: "digit", row: 3, col: 2 },
        { name: "minus", title: "-", label: "\u2212", kind: "operator", style: "operator", row: 3, col: 3 },
        { name: "0", title: "0", label: "0", kind: "digit", style: "digit", row: 4, col: 0, colSpan: 2 },
        { name: "separator", title: controller.separatorKeyTitle, label: controller.separatorKeyTitle,
          kind: "separator", style: "digit", row: 4, col: 2 },
        { name: "plus", title: "+", label: "+", kind: "operator", style: "operator", row: 4, col: 3 }
    ]

    // ---- "Next" and close, just above the pad ----------------------------------------------
    Rectangle {
        id: buttonBar
        width: parent.width
        height: 40
        color: "#e62c2c2e"

        Rectangle {
            id: nextButton
            objectName: "numPadNextButton"
            visible: root.controller.nextButtonEnabled
            anchors.left: parent.left
            anchors.leftMargin: root.keyGap
            anchors.verticalCenter: parent.verticalCenter
            height: 32
            width: nextLabel.implicitWidth + 32
            radius: height / 2
            color: nextArea.pressed ? "#fcc78d" : "#ff9f0a"
            Accessible.role: Accessible.Button
            Accessible.name: nextLabel.text

            Text {
                id: nextLabel
                anchors.centerIn: parent
                text: root.controller.nextButtonTitle
                color: "#ffffff"
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            MouseArea {
                id: nextArea
                anchors.fill: parent
                onClicked: root.controller.nextButton()
            }
        }

        Rectangle {
            id: closeButton
            objectName: "numPadCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: root.keyGap
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 17
            color: closeArea.pressed ? "#636366" : "#48484a"
            Accessible.role: Accessible.Button
            Accessible.name: "Close"

            // A downward chevron.
            Item {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 2
                width: 16
                height: 10
                Rectangle {
                    x: 0; y: 2; width: 10; height: 2.5; radius: 1.25; color: "#ffffff"
                    rotation: 40; transformOrigin: Item.Right
                }
                Rectangle {
                    x: 8; y: 2; width: 10; height: 2.5; radius: 1.25; color: "#ffffff"
                    rotation: -40; transformOrigin: Item.Left
                }
            }
            MouseArea {
                id: closeArea
                anchors.fill: parent
                onClicked: root.controller.hideNumPad()
            }
        }
    }

    // ---- display and keys --------------------------------------------------------------------
    Rectangle {
        id: panel
        anchors.top: buttonBar.bottom
        width: parent.width
        height: display.height + keyArea.height + 2 * root.keyGap
        color: "#1c1c1e"

        Item {
            id: display
            x: root.keyGap * 2
            width: parent.width - 4 * root.keyGap
            height: 48

            Text {
                id: displayText
                objectName: "numPadDisplay"
                anchors.fill: parent
                text: root.controller.displayText
                color: "#ffffff"
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 36
                font.weight: Font.Light
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                elide: Text.ElideLeft
            }
        }

        Item {
            id: keyArea
            anchors.top: display.bottom
            x: root.keyGap
            width: parent.width - 2 * root.keyGap
            height: 5 * root.keyHeight + 4 * root.keyGap

            readonly property real columnWidth: (width - 4 * root.keyGap) / 5

            Repeater {
                model: root.keysWanted ? root.keys : []
                delegate: NumPadKey {
                    id: padKey
                    required property var modelData
                    objectName: "numPadKey_" + modelData.name
                    title: modelData.title
                    label: modelData.label
                    kind: modelData.style
                    x: modelData.col * (keyArea.columnWidth + root.keyGap)
                    y: modelData.row * (root.keyHeight + root.keyGap)
                    width: (modelData.colSpan || 1) * keyArea.columnWidth + ((modelData.colSpan || 1) - 1) * root.keyGap
                    height: (modelData.rowSpan || 1) * root.keyHeight + ((modelData.rowSpan || 1) - 1) * root.keyGap
                    onClicked: root.press(padKey.modelData)
                }
            }
        }
    }
}
