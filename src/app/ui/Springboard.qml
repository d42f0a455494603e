pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.App
import Pocketkit.Common

// The main screen: the theme's background, the top bar with the title or logo, the Info button
// and the Settings/Done button, and the paged springboard. Everything it shows comes from the
// main controller; touches go back to it. Left/Right page it; Tab walks the icons and Return
// opens the one with the keyboard.
FocusScope {
    id: board
    objectName: "springboard"
    required property MainViewController controller
    Keys.onPressed: event => {
        if ((event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier || (event.key !== Qt.Key_Left && event.key !== Qt.Key_Right))
            return
        const page = board.controller.currentPage + (event.key === Qt.Key_Right ? 1 : -1)
        if (page >= 0 && page < board.controller.pageCount) {
            // The keyboard leaves an icon that goes out of sight.
            board.focus = false
            board.forceActiveFocus()
            board.controller.pageControlValueChanged(page)
        }
        event.accepted = true
    }
    readonly property real pageWidth: 320
    width: 320
    height: 460
    // Icons wiggle together in editing mode: +-0.05 radians, 0.1 s each way, one animation for
    // the whole springboard.
    property real wiggleAngle
    SequentialAnimation on wiggleAngle {
        running: board.controller.editing
        loops: Animation.Infinite
        NumberAnimation { to: 2.865; duration: 100 }
        NumberAnimation { to: -2.865; duration: 100 }
        onRunningChanged: if (!running) board.wiggleAngle = 0
    }

    Image {
        id: background
        objectName: "springboardBackground"
        anchors.fill: parent
        source: Theme.picture(board.controller.backgroundPicture)
        sourceSize.width: 320 * Theme.pictureScale
        sourceSize.height: 460 * Theme.pictureScale
        fillMode: Image.Stretch
        // The picture is made at the window's scale and drawn pixel for pixel: without filtering
        // the renderer copies it (a filtered draw of a picture this large is split over threads).
        smooth: false
    }

    // ---- top bar ---------------------------------------------------------------------------
    Item {
        id: topBar
        width: parent.width
        height: 41
        z: 2

        // The title or logo is centred, and gives way to a wide right-hand button.
        Item {
            id: titleArea
            readonly property real half: Math.min(160 - 42, rightButton.x - 4 - 160)
            x: 160 - Math.max(20, half)
            width: 2 * Math.max(20, half)
            height: parent.height
        }
        Image {
            id: logo
            objectName: "logo"
            visible: board.controller.showsLogo
            anchors.centerIn: titleArea
            width: Math.min(130, titleArea.width)
            height: 30
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 130 * Theme.pictureScale
            sourceSize.height: 30 * Theme.pictureScale
            source: visible ? Theme.picture(board.controller.logoPicture) : ""
        }
        // The title, for themes without a logo (made only for them: a hidden text loads its font).
        Loader {
            id: title
            anchors.fill: titleArea
            active: !board.controller.showsLogo
            source: "SpringboardTitle.qml"
        }
        Binding {
            target: title.item
            property: "text"
            value: board.controller.title
            when: title.status === Loader.Ready
        }
        // The Info button: the light kind, or the dark one on light themes.
        Item {
            objectName: "infoButton"
            Accessible.role: Accessible.Button
            Accessible.name: Texts.tr("Information")
            Accessible.onPressAction: board.controller.infoAction()
            x: 4
            width: 36
            height: 41
            Text {
                anchors.centerIn: parent
                font.family: "Material Icons"
                font.pixelSize: 22
                color: board.controller.darkInfoButton ? "#263238" : "white"
                opacity: infoMouse.pressed ? 0.5 : 0.95
                style: board.controller.darkInfoButton ? Text.Normal : Text.Raised
                styleColor: "#70000000"
                text: "info_outline"
            }
            MouseArea { id: infoMouse; anchors.fill: parent; onClicked: board.controller.infoAction() }
        }
        ThemedButton {
            id: rightButton
            objectName: "rightButton"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: board.controller.rightButtonTitle
            picture: Theme.picture(board.controller.buttonPicture)
            pressedPicture: Theme.picture(board.controller.buttonPressedPicture)
            darkText: board.controller.darkButtonText
            fontSize: board.controller.rightButtonFontSize
            bold: board.controller.rightButtonBold
            onClicked: board.controller.rightButton()
        }
    }

    // ---- the paged area --------------------------------------------------------------------
    Flickable {
        id: pager
        objectName: "pager"
        y: 41
        width: board.pageWidth
        // A taller board holds more rows per page (the controller places them).
        height: board.height - 41
        onHeightChanged: board.controller.setAreaHeight(height)
        Component.onCompleted: board.controller.setAreaHeight(height)
        contentWidth: board.controller.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: board.controller.draggedButton < 0
        pressDelay: 0
        clip: false

        function scrollToPage(page, duration) {
            snap.stop()
            snap.duration = duration
            snap.to = Math.max(0, Math.min(page, board.controller.pageCount - 1)) * board.pageWidth
            snap.start()
        }

        NumberAnimation {
            id: snap
            target: pager
            property: "contentX"
            easing.type: Easing.OutCubic
            onFinished: {
                board.controller.scrollViewDidScroll(pager.contentX)
                board.controller.scrollViewDidEndDecelerating()
            }
        }
        onMovementStarted: board.controller.scrollViewWillBeginDragging()
        onDraggingChanged: {
            if (dragging)
                return
            // The finger let go: settle on the nearest page, or the next one after a flick.
            let page = Math.round(contentX / board.pageWidth)
            const current = board.controller.currentPage
            if (horizontalVelocity > 250) page = Math.max(page, current + 1)
            else if (horizontalVelocity < -250) page = Math.min(page, current - 1)
            cancelFlick()
            scrollToPage(page, 300)
        }

        // Grid icons (every theme but ST03).
        Repeater {
            model: board.controller.buttons
            delegate: SpringboardIcon {
                controller: board.controller
                area: pager.contentItem
                darkLabel: board.controller.darkLabels
                wiggleAngle: board.wiggleAngle
            }
        }
        // The designed pages, special icons and web apps of ST03.
        Repeater {
            model: board.controller.designedItems
            delegate: DesignedIcon { controller: board.controller }
        }
    }

    Connections {
        target: board.controller
        function onCurrentPageChanged() {
            const target = board.controller.currentPage * board.pageWidth
            if (Math.abs(pager.contentX - target) > 0.5 && !pager.dragging)
                pager.scrollToPage(board.controller.currentPage, 450)
        }
        function onSpringboardChanged() {
            Theme.refresh()
            snap.stop()
            pager.contentX = board.controller.currentPage * board.pageWidth
        }
    }

    PageDots {
        objectName: "pageIndicator"
        visible: board.controller.pageIndicatorVisible
        // Under ST06 the last fixed place sits at the bottom centre: the dots move aside.
        x: board.controller.darkLabels ? parent.width - width - 12 : (parent.width - width) / 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        count: board.controller.pageCount
        current: board.controller.currentPage
        dark: board.controller.darkLabels
        onPicked: (page) => board.controller.pageControlValueChanged(page)
    }
}
