import QtQuick
import Pocketkit.NumPad

// The pad of CurrencyPad, over the whole view; its implicit height follows the pad's top.
Item {
    id: body
    required property ANumPadViewController controller
    implicitHeight: pad.y

    NumPad {
        id: pad
        controller: body.controller
        keysMade: true
    }
}
