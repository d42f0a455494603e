import Pocketkit.NumPad
import QtQuick

// A converter view's number pad. It stays hidden until an amount is tapped, so it is made once
// the screen has arrived (`made`) or at once when asked for earlier, and does not hold up the
// screen's opening; made, it slides in and out as always.
Item {
    id: holder
    required property ANumPadViewController controller
    // Set once the screen has arrived: the pad is made then, before it is first asked for.
    property bool made: false
    // Where the pad's top is (the view's bottom until the pad is made).
    readonly property real padY: body.item ? body.implicitHeight : height

    Loader {
        id: body
        anchors.fill: parent
        active: holder.made || holder.controller.isVisible
        Component.onCompleted: body.setSource("CurrencyPadBody.qml", { controller: holder.controller })
    }
}
