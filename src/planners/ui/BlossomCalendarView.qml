pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.PCalendar

// The pCalendar screen: six month plates side by side (two on screen) that a drag pages through,
// over the summary panel and the legend. While the area is locked only the backdrop shows.
ToolScreen {
    id: screen
    property BlossomCalendarViewController controller: BlossomCalendarViewController {}

    title: controller.title
    rightButtonText: controller.unlocked ? controller.editTitle : ""
    onRightButtonClicked: controller.editButton()
    onAppsButtonClicked: controller.appsButton()

    Component.onCompleted: controller.showFirstOpenNotices()
    StackView.onActivating: controller.viewWillAppear()
    Connections {
        target: Application
        function onStateChanged() {
            if (Application.state === Qt.ApplicationActive)
                screen.controller.applicationDidBecomeActive()
        }
    }

    FirstFrameOut {
        id: firstFrame
    }

    BlossomBackdrop {}

    Item {
        id: plates
        objectName: "plates"
        visible: screen.controller.unlocked
        y: 6
        width: 320
        height: 194
        clip: true
        // The two plates in sight are made with the screen; the four beside them, off screen
        // until a finger moves the plates, are made in the background once the screen's first
        // frame is out (and finished at once when a touch needs them before that is done).
        Repeater {
            model: screen.controller.plates
            delegate: Loader {
                id: slot
                required property var modelData
                required property int index
                readonly property bool inSight: index === 2 || index === 3
                x: modelData.x + screen.controller.plateShift
                width: 160
                height: 194
                visible: inSight || screen.controller.sidePlatesVisible
                active: inSight || firstFrame.done || dragArea.pressed
                asynchronous: !inSight && !dragArea.pressed
                Behavior on x {
                    enabled: screen.controller.settling
                    NumberAnimation { duration: 300; easing.type: Easing.OutQuad }
                }
                Component.onCompleted: slot.setSource("BlossomCalendarPlateView.qml", { plate_: slot.modelData })
            }
        }

        MouseArea {
            id: dragArea
            anchors.fill: parent
            property real startX: 0
            onPressed: (mouse) => { startX = mouse.x; screen.controller.touchBegan() }
            onPositionChanged: (mouse) => screen.controller.dragMoved(mouse.x - startX)
            onReleased: (mouse) => screen.controller.dragEnded(mouse.x - startX)
        }
    }

    BlossomCalendarBackgroundView {
        objectName: "summaryPanel"
        visible: screen.controller.unlocked
        controller: screen.controller
        anchors.top: plates.bottom
        anchors.topMargin: 4
        width: parent.width
        onInfoClicked: screen.controller.infoButton()
    }
}
