pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.DeviceTools

// The flashlight: the whole screen in the chosen colour or picture, and a menu that slides up
// from the bottom with the brightness and colour bars, the effects with their speed, the
// pictures, the torch and exit.
Rectangle {
    id: screen
    color: "black"

    FlashlightViewController { id: light }

    StackView.onActivated: light.viewDidAppear()
    StackView.onDeactivating: light.viewWillDisappear()
    Component.onCompleted: if (!StackView.view) light.viewDidAppear()
    Component.onDestruction: light.viewWillDisappear()

    Rectangle {
        objectName: "lightArea"
        anchors.fill: parent
        color: Qt.rgba(light.red, light.green, light.blue, light.alpha)
    }
    Image {
        objectName: "lightPicture"
        anchors.fill: parent
        visible: light.pictureSource !== ""
        source: light.pictureSource
        fillMode: Image.PreserveAspectCrop
        opacity: light.alpha
    }
    MouseArea {
        anchors.fill: parent
        onClicked: light.touchScreen()
    }

    // ---- the menu --------------------------------------------------------------------------
    Rectangle {
        id: menu
        objectName: "flashlightMenu"
        width: parent.width
        height: column.height + 12
        y: light.isMenuVisible || menuHover.hovered ? parent.height - height : parent.height
        Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        color: "#e6141619"
        MouseArea { anchors.fill: parent }  // touches on the menu do not reach the light

        Column {
            id: column
            y: 6
            width: parent.width
            spacing: 6

            // Brightness: 26 steps across the bar.
            Item {
                width: parent.width; height: 44
                visible: light.currentSubmenu === FlashlightViewController.Brightness
                Rectangle {
                    x: 17; width: 285; height: 26; radius: 13
                    anchors.verticalCenter: parent.verticalCenter
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "black" }
                        GradientStop { position: 1; color: Qt.rgba(light.red, light.green, light.blue, 1) }
                    }
                    border.color: "#666"
                }
                Rectangle {
                    width: 8; height: 36; radius: 4; color: "white"; border.color: "#333"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 17 + light.brightnessStep * 10.9615 + 5.5 - 4
                }
                MouseArea {
                    objectName: "brightnessBar"
                    anchors.fill: parent
                    onPressed: (mouse) => light.setAlphaWithTouches(mouse.x, false)
                    onPositionChanged: (mouse) => light.setAlphaWithTouches(mouse.x, false)
                    onReleased: (mouse) => light.setAlphaWithTouches(mouse.x, true)
                }
            }
            // Colour: the palette in 28 swatches of 11 points.
            Item {
                width: parent.width; height: 44
                visible: light.currentSubmenu === FlashlightViewController.ColorMenu
                Row {
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    Repeater {
                        model: [[1,1,1],[1,0.039,0],[1,0.29,0.004],[1,0.529,0],[1,0.792,0],[1,0.984,0],[1,0.831,1],
                                [0.588,1,0],[0.361,1,0],[0.247,0.976,0.153],[0,1,0.031],[0.145,1,0.529],[0,1,0.722],
                                [0,1,0.906],[0.004,0.878,1],[0.004,0.675,1],[0,0.396,1],[0,0.137,1],[0.035,0,1],
                                [0.349,0.004,1],[0.51,0,1],[0.675,0,1],[0.894,0.004,1],[1,0,0.98],[1,0.004,0.749],
                                [1,0.004,0.404],[1,0,0.098],[0,0,0]]
                        delegate: Rectangle {
                            required property var modelData
                            width: 11; height: 32
                            color: Qt.rgba(modelData[0], modelData[1], modelData[2], 1)
                        }
                    }
                }
                MouseArea {
                    objectName: "colorBar"
                    anchors.fill: parent
                    onPressed: (mouse) => light.setBackgroundColorWithRange(mouse.x, false)
                    onPositionChanged: (mouse) => light.setBackgroundColorWithRange(mouse.x, false)
                    onReleased: (mouse) => light.setBackgroundColorWithRange(mouse.x, true)
                }
            }
            // Effects and their speed.
            Column {
                width: parent.width
                spacing: 4
                visible: light.currentSubmenu === FlashlightViewController.Effects
                Flow {
                    x: 6; width: parent.width - 12; spacing: 5
                    Repeater {
                        model: light.effectNames
                        delegate: Rectangle {
                            id: effectKey
                            required property int index
                            required property string modelData
                            width: (parent.width - 15) / 4; height: 32; radius: 7
                            color: light.currentEffect === index ? "#f4d35e" : "#33373e"
                            Text {
                                anchors.centerIn: parent
                                width: parent.width - 4
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                color: light.currentEffect === effectKey.index ? "black" : "white"
                                text: effectKey.modelData
                            }
                            MouseArea { anchors.fill: parent; onClicked: light.setEffect(effectKey.index) }
                        }
                    }
                }
                Row {
                    x: 10; spacing: 8
                    Text { anchors.verticalCenter: parent.verticalCenter; font.family: Style.iconFont; font.pixelSize: 20; color: "#aaa"; text: "slow_motion_video" }
                    Slider {
                        objectName: "speedSlider"
                        width: 236
                        from: -80; to: 80
                        value: light.strobeSpeedFactor
                        onMoved: light.speedChanged(value)
                    }
                    Text { anchors.verticalCenter: parent.verticalCenter; font.family: Style.iconFont; font.pixelSize: 20; color: "#aaa"; text: "speed" }
                }
            }
            // Pictures: nine thumbnails and the delete button.
            Flow {
                x: 8; width: parent.width - 16; spacing: 6
                visible: light.currentSubmenu === FlashlightViewController.Pictures
                Repeater {
                    model: light.thumbnailSources
                    delegate: Image {
                        id: thumb
                        required property int index
                        required property string modelData
                        width: 54; height: 54
                        source: modelData
                        fillMode: Image.PreserveAspectCrop
                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            border.width: light.pictureNumber === thumb.index + 1 ? 3 : 1
                            border.color: light.pictureNumber === thumb.index + 1 ? "#f4d35e" : "#555"
                        }
                        MouseArea { anchors.fill: parent; onClicked: light.changeImageTo(thumb.index + 1) }
                    }
                }
                Rectangle {
                    width: 54; height: 54; color: "#33373e"
                    Text { anchors.centerIn: parent; font.family: Style.iconFont; font.pixelSize: 28; color: "white"; text: "delete" }
                    MouseArea { anchors.fill: parent; onClicked: light.photoDelete() }
                }
            }

            // The menu bar itself.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 2
                Repeater {
                    model: [
                        { icon: "brightness_6", caption: "Brightness", sub: FlashlightViewController.Brightness },
                        { icon: "palette", caption: "Color", sub: FlashlightViewController.ColorMenu },
                        { icon: "flare", caption: "Effects", sub: FlashlightViewController.Effects },
                        { icon: "image", caption: "Pictures", sub: FlashlightViewController.Pictures }
                    ]
                    delegate: ToolbarIconButton {
                        required property var modelData
                        objectName: "submenu_" + modelData.caption
                        width: 58
                        icon: modelData.icon
                        caption: light.text(modelData.caption)
                        selected: light.currentSubmenu === modelData.sub
                        onClicked: light.showSubmenu(modelData.sub)
                    }
                }
                ToolbarIconButton {
                    objectName: "torchButton"
                    visible: light.isLEDAvailable
                    width: 58
                    icon: "flashlight_on"
                    caption: light.text("LED")
                    selected: light.isTorchOn
                    onClicked: light.toggleTorch()
                }
                ToolbarIconButton {
                    objectName: "exitButton"
                    width: 58
                    icon: "apps"
                    caption: light.text("Apps")
                    onClicked: light.exitApp()
                }
            }
        }
    }

    // With a mouse, the pointer over the band where the menu lies brings it up and keeps it
    // there, so that it never slides away under a pointer about to click.
    Item {
        objectName: "menuBand"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: menu.height
        HoverHandler { id: menuHover }
    }
}
