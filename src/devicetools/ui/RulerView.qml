import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pocketkit.Common
import Pocketkit.DeviceTools

// The ruler's screen: inches along the left edge and centimetres along the right, drawn at true
// size (164 ruler points to the inch on the glass), the needle and its reading, and the buttons.
Rectangle {
    id: screen
    color: "#f4d35e"

    RulerViewController { id: ruler }

    // Item units per ruler point, so that an inch on the scale is an inch on the glass: the
    // controller takes the screen's density, how much the window already scales the phone and
    // this screen's stored calibration.
    readonly property real pointScale: ruler.pointScale
    property real sceneScale: 1
    property bool calibrating: false
    function measureScale() {
        const a = screen.mapToItem(null, 0, 0)
        const b = screen.mapToItem(null, 100, 0)
        sceneScale = Math.max(0.1, (b.x - a.x) / 100)
        ruler.setScreen(Screen.name, Screen.width, Screen.height, Screen.pixelDensity * 25.4, sceneScale,
                        Screen.devicePixelRatio)
    }
    onWidthChanged: measureScale()
    Component.onCompleted: measureScale()
    // Moved to another monitor: its density and its own calibration apply.
    readonly property string screenName: Screen.name
    onScreenNameChanged: measureScale()
    readonly property real screenDensity: Screen.pixelDensity
    onScreenDensityChanged: measureScale()

    Item {
        id: points
        objectName: "rulerPoints"
        width: screen.width / screen.pointScale
        height: screen.height / screen.pointScale
        scale: screen.pointScale
        transformOrigin: Item.TopLeft
        onHeightChanged: ruler.screenHeight = height
        Component.onCompleted: ruler.screenHeight = height

        Rectangle {  // the wood grain of the scale
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#f7dc6f" }
                GradientStop { position: 0.5; color: "#f9e79f" }
                GradientStop { position: 1; color: "#f7dc6f" }
            }
        }
        RulerScaleView {
            objectName: "inchScale"
            width: 170
            height: parent.height
            marks: ruler.inchMarks
            viewScale: screen.pointScale
            active: ruler.unit === 0
        }
        RulerScaleView {
            objectName: "centimetreScale"
            anchors.right: parent.right
            width: 170
            height: parent.height
            mirrored: true
            marks: ruler.centimetreMarks
            viewScale: screen.pointScale
            active: ruler.unit === 1
        }

        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => ruler.touchBegan(mouse.y)
            onPositionChanged: (mouse) => ruler.touchMoved(mouse.y)
            onReleased: (mouse) => ruler.touchEnded(mouse.y)
        }
    }

    // The needle: a red hairline across the screen with a grip, drawn at the screen's own size.
    Item {
        objectName: "needle"
        width: parent.width
        y: ruler.needlePos * screen.pointScale
        Rectangle { width: parent.width; height: 2; y: -1; color: "#d62828" }
        Rectangle {
            id: grip
            anchors.horizontalCenter: parent.horizontalCenter
            y: -15; width: 64; height: 30; radius: 15
            color: "#d62828"; opacity: 0.9
            Text {
                anchors.centerIn: parent
                font.family: Style.iconFont
                font.pixelSize: 24
                color: "white"
                text: "unfold_more"
            }
        }
    }
    Binding { target: ruler; property: "needleGrip"; value: 22 / screen.pointScale }

    // The reading and the buttons, in a panel at the middle of the screen.
    Rectangle {
        id: panel
        objectName: "rulerPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: ruler.needlePos * screen.pointScale > parent.height / 2 ? 24 : parent.height - height - 24
        Behavior on y { NumberAnimation { duration: 200 } }
        width: 150
        height: 206
        radius: 14
        color: "#e61f2328"

        Row {
            id: reading
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            Text { objectName: "rulerWhole"; color: "white"; font.pixelSize: 36; font.bold: true; text: ruler.wholeText }
            Text { objectName: "rulerFraction"; color: "#f4d35e"; font.pixelSize: 24; anchors.baseline: parent.children[0].baseline; text: ruler.fractionText }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: reading.bottom
            color: "#c9ced6"
            font.pixelSize: 14
            text: ruler.unitName
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            columns: 3
            spacing: 6
            Repeater {
                model: [
                    { icon: "add", name: "addButton", said: ruler.text("Add"), act: () => ruler.addPosition() },
                    { icon: "restart_alt", name: "clearButton", said: ruler.text("Reset"), act: () => ruler.clear() },
                    { icon: "swap_vert", name: "directionButton", said: ruler.text("Change Direction"), act: () => ruler.swapLR() },
                    { icon: "", name: "unitButton", said: ruler.otherUnitSymbol, act: () => ruler.swapUpDown() },
                    { icon: "apps", name: "exitButton", said: ruler.text("Exit"), act: () => ruler.exitRuler() },
                    { icon: "straighten", name: "calibrateButton", said: ruler.text("Calibrate"), act: () => { screen.calibrating = true } }
                ]
                delegate: Rectangle {
                    id: key
                    required property var modelData
                    objectName: modelData.name
                    Accessible.role: Accessible.Button
                    Accessible.name: key.modelData.said
                    Accessible.onPressAction: key.modelData.act()
                    width: 40; height: 40; radius: 8
                    color: keyMouse.pressed ? "#5b626d" : "#3a3f47"
                    Text {
                        anchors.centerIn: parent
                        font.family: key.modelData.icon !== "" ? Style.iconFont : Qt.application.font.family
                        font.pixelSize: key.modelData.icon !== "" ? 24 : 14
                        font.bold: key.modelData.icon === ""
                        color: "white"
                        // The unit button names the unit it switches to.
                        text: key.modelData.icon !== "" ? key.modelData.icon : ruler.otherUnitSymbol
                    }
                    MouseArea { id: keyMouse; anchors.fill: parent; onClicked: key.modelData.act() }
                }
            }
        }
    }

    // Calibration: a bank card laid on the screen against its top edge; the user drags the mark
    // to the card's far edge. Shown by "Calibrate", and by itself where the screen reports no
    // plausible size, before anything is measured.
    Rectangle {
        id: calibration
        objectName: "calibrationPanel"
        anchors.fill: parent
        visible: screen.calibrating || ruler.needsCalibration
        color: "#f2ffffff"
        property real markY: ruler.cardLength
        onVisibleChanged: if (visible) markY = ruler.cardLength

        Rectangle {  // the card's outline, 85.60 by 53.98 mm
            objectName: "calibrationCard"
            x: (parent.width - width) / 2
            width: calibration.markY * 53.98 / 85.6
            height: calibration.markY
            radius: width * 0.05
            color: "#dde6f0"
            border.color: "#5b626d"
        }
        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => calibration.markY = Math.max(1, mouse.y)
            onPositionChanged: (mouse) => calibration.markY = Math.max(1, mouse.y)
        }
        Rectangle {
            objectName: "calibrationMark"
            width: parent.width
            height: 2
            y: calibration.markY - 1
            color: "#d62828"
        }
        Column {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 40
            spacing: 10
            Text {
                objectName: "calibrationText"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 15
                color: "#1b1b1b"
                text: ruler.text("Lay a bank card on the screen against its top edge and drag the red line to the card's lower edge.")
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Button {
                    objectName: "calibrationCancel"
                    visible: !ruler.needsCalibration
                    text: ruler.text("Cancel")
                    onClicked: screen.calibrating = false
                }
                Button {
                    objectName: "calibrationDone"
                    text: ruler.text("Done")
                    onClicked: if (ruler.calibrate(calibration.markY)) screen.calibrating = false
                }
            }
        }
    }
}
