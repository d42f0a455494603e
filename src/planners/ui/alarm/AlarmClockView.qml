pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.AlarmClock

// The full-screen clock face, drawn from the theme's pictures: liquid-crystal digits with a
// blinking colon, or flip cards that turn over when their digit changes; the date, AM/PM and
// the alarm indicator. A touch shows the settings and exit buttons, finger moves dim the face.
Rectangle {
    id: face
    objectName: "alarmClockFace"
    property AlarmClockViewController controller: AlarmClockViewController {}

    color: "black"
    // The pictures load once the controller has read the settings and knows the orientation:
    // those made before would be of a face never shown.
    property bool ready: false

    Component.onCompleted: {
        face.controller.setViewSize(face.width, face.height)
        face.controller.initView()
        face.ready = true
    }
    Component.onDestruction: face.controller.viewWillDisappear()
    // Covered by another screen (its settings) the face stops ticking; on top again it starts.
    StackView.onDeactivated: face.controller.viewWillDisappear()
    StackView.onActivating: face.controller.viewDidAppear()
    onWidthChanged: face.controller.setViewSize(face.width, face.height)
    onHeightChanged: face.controller.setViewSize(face.width, face.height)

    // The face is laid out in points and scaled to the screen.
    Item {
        id: stage
        objectName: "faceStage"
        width: face.controller.faceWidth
        height: face.controller.faceHeight
        anchors.centerIn: parent
        scale: Math.min(face.width / stage.width, face.height / stage.height)

        FacePicture { name: "background"; controller: face.controller; shown: face.ready }
        FacePicture { name: "weekday"; controller: face.controller; shown: face.ready }
        FacePicture { name: "month"; controller: face.controller; shown: face.ready }
        FacePicture { name: "dayTens"; controller: face.controller; shown: face.ready }
        FacePicture { name: "dayOnes"; controller: face.controller; shown: face.ready }
        FacePicture { name: "ampm"; controller: face.controller; shown: face.ready }
        FacePicture { name: "colon"; controller: face.controller; shown: face.ready; blinks: true }
        FacePicture { name: "secondDot"; controller: face.controller; shown: face.ready; blinks: true }
        // The digits: pictures on LCD themes, cards on flip themes.
        Repeater {
            model: ["hourTens", "hourOnes", "minuteTens", "minuteOnes", "secondTens", "secondOnes"]
            delegate: FacePicture {
                required property string modelData
                objectName: modelData + "Picture"
                controller: face.controller
                name: modelData
                shown: face.ready && face.controller.lcd
            }
        }
        Repeater {
            model: ["hourTens", "hourOnes", "minuteTens", "minuteOnes", "secondTens", "secondOnes"]
            delegate: FlipCard {
                required property string modelData
                controller: face.controller
                name: modelData
                shown: face.ready && !face.controller.lcd
            }
        }
        FacePicture {
            controller: face.controller
            name: "alarm"
            objectName: "alarmIndicator"
            shown: face.ready && face.controller.alarmOn
        }
    }

    // Dimming: a black layer whose opacity is the face's darkness.
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: face.controller.brightness
    }

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => face.controller.touchBegan(mouse.x, mouse.y)
        onPositionChanged: (mouse) => face.controller.touchMoved(mouse.x, mouse.y)
        onReleased: face.controller.touchEnded()
    }

    // The buttons lie above the dimming layer, placed as on the face. With a mouse, the
    // pointer over a button's place shows it and keeps it while it rests there, so that it does
    // not go from under a pointer about to click (the click would only bring it back).
    Item {
        id: buttons
        width: stage.width
        height: stage.height
        anchors.centerIn: parent
        scale: stage.scale
        HoverHandler { id: buttonHover }
        function pointedAt(button: Item): bool {
            const p = buttonHover.point.position
            return buttonHover.hovered && p.x >= button.x && p.x < button.x + button.width
                   && p.y >= button.y && p.y < button.y + button.height
        }
        FacePicture {
            id: settingsButton
            controller: face.controller
            name: "info"
            objectName: "settingsButton"
            shown: face.ready && (face.controller.buttonsVisible || buttons.pointedAt(settingsButton))
            MouseArea { anchors.fill: parent; onClicked: face.controller.settings() }
        }
        FacePicture {
            id: exitButton
            controller: face.controller
            name: "exit"
            objectName: "exitButton"
            shown: face.ready && (face.controller.buttonsVisible || buttons.pointedAt(exitButton))
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    face.controller.exitAction()
                    if (face.StackView.view) face.StackView.view.pop(null)
                }
            }
        }
    }

    // One picture of the face, by its name.
    component FacePicture: Image {
        id: picture
        required property AlarmClockViewController controller
        required property string name
        property bool shown: true
        // A piece that blinks (the colon, the seconds dot) goes dark instead of away: a sibling
        // that comes and goes makes the renderer lay out and repaint all the face's pieces again.
        property bool blinks: false
        // Each value of the piece tells only when it changes: a tick redraws what changed.
        readonly property AlarmFacePiece piece: picture.controller.piece(picture.name)
        x: picture.piece.x
        y: picture.piece.y
        width: picture.piece.w
        height: picture.piece.h
        visible: picture.shown && (picture.blinks || picture.piece.visible)
        opacity: picture.blinks && !picture.piece.visible ? 0 : 1
        // Pictures not shown (the other kind of digits, the buttons, the alarm mark) load when
        // they are.
        source: picture.shown ? picture.piece.source : ""
        sourceSize.width: picture.width * 2
        sourceSize.height: picture.height * 2
        smooth: true
        cache: true
    }

    // A flip card: its upper and lower halves; when the digit changes the new card's halves are
    // placed and the previous card's upper half folds shut over them in 0.2 seconds.
    component FlipCard: Item {
        id: card
        required property AlarmClockViewController controller
        required property string name
        readonly property AlarmFacePiece piece: card.controller.piece(card.name)
        readonly property string upper: card.piece.source
        property bool shown: true
        property string shownUpper: ""
        x: card.piece.x
        y: card.piece.y
        width: card.piece.w
        height: card.piece.h
        visible: card.shown && card.piece.visible

        onUpperChanged: {
            // Cards of the other kind of face (hidden) change without turning over.
            if (card.shown && card.shownUpper !== "" && card.shownUpper !== card.upper && card.controller.animateCards) {
                folding.source = card.shownUpper
                fold.yScale = 1
                folding.visible = true
                turn.restart()
            }
            card.shownUpper = card.upper
        }

        Image {
            objectName: card.name + "Up"
            width: card.width
            height: card.height / 2
            source: card.shown ? card.upper : ""
            sourceSize.width: card.width * 2
            sourceSize.height: card.height
        }
        Image {
            objectName: card.name + "Down"
            y: card.height / 2
            width: card.width
            height: card.height / 2
            source: card.shown ? card.piece.down : ""
            sourceSize.width: card.width * 2
            sourceSize.height: card.height
        }
        Image {
            id: folding
            objectName: card.name + "Folding"
            width: card.width
            height: card.height / 2
            visible: false
            sourceSize.width: card.width * 2
            sourceSize.height: card.height
            transform: Scale {
                id: fold
                origin.y: folding.height
            }
        }
        SequentialAnimation {
            id: turn
            NumberAnimation { target: fold; property: "yScale"; from: 1; to: 0; duration: 200; easing.type: Easing.InQuad }
            PropertyAction { target: folding; property: "visible"; value: false }
        }
    }
}
