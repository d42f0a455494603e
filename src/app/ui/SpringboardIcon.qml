pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.App
import Pocketkit.Common

// One springboard icon: the tool's picture and name at the place the controller gives. In
// editing mode it wiggles and shows its delete badge; the icon being dragged grows to 1.5 times
// and follows the finger while the others slide to their new places.
Item {
    id: icon
    required property int buttonId
    required property var toolId
    required property string name
    required property string icon
    required property real iconX
    required property real iconY
    required property real iconWidth
    required property real iconHeight
    required property real labelX
    required property real labelY
    required property real labelWidth
    required property real labelHeight
    required property bool wiggling
    required property bool dragging
    required property bool badge
    required property MainViewController controller
    required property Item area       // the paged area, for the finger's position
    property bool darkLabel: false
    property real wiggleAngle: 0  // the springboard's one wiggle, followed while this icon wiggles
    // A screen reader says the tool's name; its press opens the tool as a tap does.
    Accessible.role: Accessible.Button
    Accessible.name: icon.name
    Accessible.onPressAction: {
        icon.controller.touchDown(icon.buttonId)
        icon.controller.touchUpInside(icon.buttonId)
    }

    objectName: "icon_" + toolId
    x: iconX
    y: iconY
    width: iconWidth
    height: iconHeight
    z: dragging ? 100 : 1

    Behavior on x { enabled: !icon.dragging; NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
    Behavior on y { enabled: !icon.dragging; NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
    scale: dragging ? 1.5 : 1
    Behavior on scale { NumberAnimation { duration: 300 } }
    transform: Rotation {
        origin.x: icon.width / 2
        origin.y: icon.height / 2
        axis { x: 0; y: 1; z: 2 }
        angle: icon.wiggling ? icon.wiggleAngle : 0
    }

    Image {
        id: picture
        objectName: "iconPicture"
        anchors.fill: parent
        source: Theme.picture(icon.icon)
        sourceSize.width: Math.round(icon.iconWidth * Theme.pictureScale)
        sourceSize.height: Math.round(icon.iconHeight * Theme.pictureScale)
        smooth: true
        opacity: mouse.pressed && !icon.controller.editing ? 0.6 : 1
    }
    Text {
        id: label
        objectName: "iconLabel"
        // A long name shrinks to fit its place, down to 8 of its 11 pixels, and then ends in an
        // ellipsis. The laid-out text is scaled: fitting the font size instead would lay the
        // text out once per size tried and load a font for each.
        readonly property real fit: implicitWidth > icon.labelWidth
                                    ? Math.max(8 / 11, icon.labelWidth / implicitWidth) : 1
        x: icon.labelX - icon.iconX - (width - icon.labelWidth) / 2
        y: icon.labelY - icon.iconY
        width: icon.labelWidth / fit
        height: icon.labelHeight
        scale: fit
        visible: !icon.dragging
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 11
        font.bold: true
        elide: Text.ElideRight
        color: icon.darkLabel ? "black" : "white"
        style: icon.darkLabel ? Text.Normal : Text.Raised
        styleColor: "#b0000000"
        text: icon.name
    }

    // Tab brings the keyboard here (and the icon's page in sight); Return opens the tool as a
    // tap does.
    activeFocusOnTab: !icon.controller.editing
    onActiveFocusChanged: if (activeFocus) icon.controller.pageControlValueChanged(Math.floor((icon.x + icon.width / 2) / 320))
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        icon.controller.touchDown(icon.buttonId)
        icon.controller.touchUpInside(icon.buttonId)
        event.accepted = true
    }
    Rectangle {
        objectName: "iconFocus"
        anchors.fill: picture
        anchors.margins: -3
        visible: icon.activeFocus
        color: "transparent"
        border.color: "white"
        border.width: 2
        radius: 12
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        preventStealing: icon.controller.editing
        onPressed: icon.controller.touchDown(icon.buttonId)
        onPositionChanged: (event) => {
            if (!icon.dragging)
                return
            const p = mapToItem(icon.area, event.x, event.y)
            icon.controller.touchMoved(icon.buttonId, p.x, p.y)
        }
        onReleased: {
            if (containsMouse)
                icon.controller.touchUpInside(icon.buttonId)
            else
                icon.controller.touchUpOutside(icon.buttonId)
        }
        onCanceled: icon.controller.touchCancelled(icon.buttonId)
    }

    // The delete badge at the top-left corner, made only while it shows. (A component written
    // inline here could not be made by the loader: this file binds its components.)
    Loader {
        x: -7
        y: -7
        active: icon.badge && !icon.dragging
        source: "DeleteBadge.qml"
        onLoaded: (item as DeleteBadge).clicked.connect(() => icon.controller.deleteTool(icon.buttonId))
    }
}
