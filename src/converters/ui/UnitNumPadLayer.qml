import QtQuick
import Pocketkit.NumPad
import Pocketkit.Units

// The converter's number pad over the whole view, for the tab on show.
Item {
    id: layer
    required property UnitMainViewController tool

    NumPad {
        objectName: "numPad"
        controller: layer.tool.currentTab.numPad
    }
}
