import QtQuick

// Tells when the first frame of the window it is in is out: `done` turns true right after the
// frame is handed over, behind whatever else it set going. Views make the parts they hide at
// first once it does, so that the first frame does not wait for them.
Item {
    id: watch
    property bool done: false
    Connections {
        target: watch.Window.window
        enabled: !watch.done
        function onFrameSwapped() { after.start() }
    }
    Timer {
        id: after
        interval: 0
        onTriggered: watch.done = true
    }
}
