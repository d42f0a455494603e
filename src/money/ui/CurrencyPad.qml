import Pocketkit.Common
import Pocketkit.NumPad
import QtQuick

// A converter view's number pad. It stays hidden until an amount is tapped, so it is made
// just after the screen's first frame is out (or at once when asked for earlier) and
// does not hold up the screen's opening; made, it slides in and out as always.
Item {
    id: holder
    required property ANumPadViewController controller
    // Where the pad's top is (the view's bottom until the pad is made).
    readonly property real padY: body.item ? body.implicitHeight : height
    FirstFrameOut {
        id: firstFrame
    }

    Loader {
        id: body
        anchors.fill: parent
        active: firstFrame.done || holder.controller.isVisible
        Component.onCompleted: body.setSource("CurrencyPadBody.qml", { controller: holder.controller })
    }
}
