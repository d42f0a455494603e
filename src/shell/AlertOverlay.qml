pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Pocketkit.Shell

// Phone-style alerts and action sheets, presented one at a time in the order requested.
Item {
    id: overlay
    required property QtHost host
    property var queue: []
    property var current: null
    // An alert or sheet has been asked for: the boxes exist from then on.
    property bool used: false
    readonly property bool isAlert: current !== null && current.kind === "alert"
    readonly property bool isSheet: current !== null && current.kind === "sheet"
    visible: current !== null

    function prepare() {
        if (!overlay.used) {
            overlay.used = true
            boxesLoader.setSource("AlertBoxes.qml", { overlay: overlay })
        }
    }
    function showNext() {
        if (current !== null || queue.length === 0)
            return
        current = queue.shift()
    }
    // While an alert or sheet is up it takes the keyboard; the item that had it gets it back.
    property Item focusBefore: null
    onCurrentChanged: {
        if (current !== null && !activeFocus) {
            focusBefore = Window.activeFocusItem
            forceActiveFocus()
        } else if (current === null && focusBefore !== null) {
            focusBefore.forceActiveFocus()
            focusBefore = null
        }
    }
    // Return answers with the default button (an alert's last, a sheet's first ordinary one),
    // Escape with the cancel button (an alert's first); no other key reaches the screen below.
    Keys.onPressed: (event) => {
        event.accepted = true
        if (current === null)
            return
        const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        if (current.kind === "alert") {
            if (enter)
                finish(Math.max(0, current.buttons.length - 1))
            else if (event.key === Qt.Key_Escape)
                finish(0)
            return
        }
        if (event.key === Qt.Key_Escape && current.cancel >= 0) {
            finish(current.cancel)
        } else if (enter) {
            for (let i = 0; i < current.buttons.length; ++i)
                if (i !== current.cancel && i !== current.destructive) {
                    finish(i)
                    return
                }
        }
    }
    function finish(index) {
        const c = current
        current = null
        if (c.kind === "alert")
            host.alertFinished(c.id, index)
        else
            host.sheetFinished(c.id, index)
        showNext()
    }
    // Closes everything presented as if its cancel (or only) button had been pressed.
    function dismissAll() {
        while (current !== null)
            finish(current.kind === "sheet" ? Math.max(0, current.cancel) : 0)
    }

    Connections {
        target: overlay.host
        function onAlertRequested(requestId, title, message, buttons) {
            overlay.prepare()
            overlay.queue.push({ kind: "alert", id: requestId, title: title, message: message, buttons: buttons })
            overlay.showNext()
        }
        function onSheetRequested(requestId, title, buttons, destructiveIndex, cancelIndex) {
            overlay.prepare()
            overlay.queue.push({ kind: "sheet", id: requestId, title: title, message: "", buttons: buttons,
                                 destructive: destructiveIndex, cancel: cancelIndex })
            overlay.showNext()
        }
        function onDismissPresentedRequested() { overlay.dismissAll() }
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.45)
        MouseArea { anchors.fill: parent; property bool pressGuard: true }
    }

    // The boxes (AlertBoxes.qml) are made when the first alert or sheet arrives: until then
    // there is nothing to draw, and their texts would only load fonts before the first frame.
    Loader {
        id: boxesLoader
        anchors.fill: parent
    }
}
