import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Currency

// The currency converter's screen: the picker view and the list view on the two faces of a
// card that flips (0.75 s) between them.
ToolScreen {
    id: screen
    property CurrencyMainViewController controller: CurrencyMainViewController {}

    title: controller.title
    rightButtonText: controller.addButtonTitle
    onRightButtonClicked: controller.addButton()

    StackView.onActivating: controller.viewWillAppear()
    // True once the screen has arrived: the views make their hidden pads then.
    property bool arrived: false
    StackView.onActivated: {
        controller.viewDidAppear()
        arrived = true
    }
    Component.onCompleted: if (!StackView.view) arrived = true
    StackView.onDeactivating: controller.viewWillDisappear()

    Flipable {
        id: card
        objectName: "currencyFlipable"
        anchors.fill: parent
        property bool flipped: screen.controller.showingTable
        // True while the card turns.
        readonly property bool moving: turn.running

        front: CurrencyPickerView {
            anchors.fill: parent
            controller: screen.controller.pickerView
            arrived: screen.arrived
            visible: !card.flipped || rotation.angle < 90
            onFlipClicked: screen.controller.flipView()
            onHelpClicked: screen.controller.helpButton()
        }
        back: CurrencyListView {
            anchors.fill: parent
            controller: screen.controller.tableView
            arrived: screen.arrived
            visible: card.flipped || rotation.angle > 90
            onFlipClicked: screen.controller.flipView()
            onHelpClicked: screen.controller.helpButton()
        }
        transform: Rotation {
            id: rotation
            origin.x: card.width / 2
            origin.y: card.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: card.flipped ? 180 : 0
            Behavior on angle { NumberAnimation { id: turn; duration: 750; easing.type: Easing.InOutQuad } }
        }
    }
}
