pragma ComponentBehavior: Bound
import QtQuick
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
        MouseArea { anchors.fill: parent }
    }

    // The boxes (AlertBoxes.qml) are made when the first alert or sheet arrives: until then
    // there is nothing to draw, and their texts would only load fonts before the first frame.
    Loader {
        id: boxesLoader
        anchors.fill: parent
    }
}
