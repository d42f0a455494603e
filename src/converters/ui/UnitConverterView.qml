pragma ComponentBehavior: Bound

import QtQuick
import Pocketkit.Common
import Pocketkit.Units

// One converter tab: the heading, the input and result rows, the "Categories" / "Units" bar and
// the wheel area that flips (0.7 s) between the unit wheels and the category wheel.
Item {
    id: view
    required property UnitConverterViewControllerV2 controller
    readonly property bool editing: controller.numPad.isVisible

    // Any touch outside the input puts the pad away (the pad's own Close button does so for a
    // screen reader).
    MouseArea {
        anchors.fill: parent
        enabled: view.editing
        property bool pressGuard: true
        z: 10
        onPressed: (mouse) => {
            const p = mapToItem(inputField, mouse.x, mouse.y)
            if (p.x < -20 || p.y < -20 || p.x > inputField.width + 20 || p.y > inputField.height + 10)
                view.controller.touchOutside()
            else
                view.controller.tapInput()
        }
    }

    // ---- heading ----------------------------------------------------------------------------
    Item {
        id: heading
        x: 12
        width: parent.width - 24
        height: 30
        Text {
            id: categoryLabel
            objectName: "unitCategoryName"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Style.bodySize
            font.bold: true
            color: Style.text
            text: view.controller.categoryName
        }
        Text {
            objectName: "unitPairText"
            anchors.left: categoryLabel.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            font.pixelSize: Style.captionSize
            color: Style.secondaryText
            text: view.controller.unitPairText
        }
    }

    // ---- input and result ----------------------------------------------------------------------
    Rectangle {
        id: card
        anchors.top: heading.bottom
        x: 8
        width: parent.width - 16
        height: 100
        radius: 10
        color: Style.groupBackground
        border.color: "#e0e0e5"

        component ShortName: Rectangle {
            property alias text: label.text
            property bool accent: false
            x: 10
            width: Math.min(92, Math.max(44, label.implicitWidth + 16))
            height: 26
            radius: 13
            color: accent ? "#e5f0ff" : "#f0f0f4"
            Text {
                id: label
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                font.pixelSize: 14
                font.bold: true
                color: parent.accent ? Style.tint : "#55555c"
            }
        }

        ShortName {
            id: fromShort
            objectName: "unitFromShortName"
            y: 12
            text: view.controller.fromShortName
        }
        Rectangle {
            id: inputField
            objectName: "unitInputField"
            Accessible.role: Accessible.EditableText
            Accessible.name: view.controller.fromShortName
            Accessible.description: view.controller.inputText
            Accessible.onPressAction: view.controller.tapInput()
            anchors.left: fromShort.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: 5
            height: 40
            radius: 6
            color: view.editing ? "#e5f0ff" : "#f4f4f7"
            border.color: view.editing ? Style.tint : "#d8d8de"
            Text {
                objectName: "unitInputText"
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                font.pixelSize: 30
                color: Style.text
                text: view.controller.inputText
            }
            MouseArea {
                // A generous target: the field and the margin around it.
                x: -20
                y: -20
                width: parent.width + 40
                height: parent.height + 30
                onClicked: view.controller.tapInput()
            }
        }
        Rectangle { y: 50; x: 10; width: parent.width - 20; height: 1; color: Style.separator }
        ShortName {
            id: toShort
            objectName: "unitToShortName"
            y: 62
            accent: true
            text: view.controller.toShortName
        }
        Text {
            objectName: "unitResultText"
            anchors.left: toShort.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 55
            height: 40
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            font.pixelSize: 30
            font.bold: true
            color: Style.tint
            text: view.controller.resultText
        }
    }

    // ---- Categories / Units ----------------------------------------------------------------------
    Rectangle {
        id: switchBar
        objectName: "unitSwitchBar"
        anchors.top: card.bottom
        anchors.topMargin: 8
        x: 8
        width: parent.width - 16
        height: 32
        radius: 8
        color: "#e3e3e8"

        component SwitchButton: Rectangle {
            id: button
            property string title
            property string icon
            property bool current: false
            signal clicked()
            Accessible.role: Accessible.PageTab
            Accessible.name: button.title
            Accessible.selected: button.current
            Accessible.onPressAction: button.clicked()
            y: 2
            width: (switchBar.width - 6) / 2
            height: switchBar.height - 4
            radius: 6
            color: current ? Style.tint : "transparent"
            Row {
                anchors.centerIn: parent
                spacing: 5
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: Style.iconFont
                    font.pixelSize: 17
                    color: button.current ? "white" : Style.text
                    text: button.icon
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    font.bold: true
                    color: button.current ? "white" : Style.text
                    text: button.title
                }
            }
            MouseArea { anchors.fill: parent; enabled: !button.current; onClicked: button.clicked() }
        }

        SwitchButton {
            objectName: "unitCategoriesButton"
            x: 2
            title: view.controller.categoriesButtonTitle
            icon: "category"
            current: view.controller.showingCategories
            onClicked: view.controller.viewCategory()
        }
        SwitchButton {
            objectName: "unitUnitsButton"
            x: switchBar.width / 2 + 1
            title: view.controller.unitsButtonTitle
            icon: "swap_vert"
            current: !view.controller.showingCategories
            onClicked: view.controller.viewUnits()
        }
    }

    // ---- wheels ------------------------------------------------------------------------------------
    Flipable {
        id: wheelArea
        objectName: "unitWheelArea"
        anchors.top: switchBar.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        x: 8
        width: parent.width - 16
        readonly property bool flipped: view.controller.showingCategories
        // While the flip turns (tests wait for it to end before touching a wheel).
        readonly property bool moving: rotation.angle !== (flipped ? 180 : 0)

        component Panel: Rectangle {
            anchors.fill: parent
            radius: 10
            color: Style.groupBackground
            border.color: "#e0e0e5"
            clip: true
            // The band of the selected rows.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: 6
                width: parent.width - 12
                height: 50
                radius: 8
                color: "#eef4ff"
                border.color: "#d6e6ff"
            }
        }

        front: Panel {
            visible: !wheelArea.flipped || rotation.angle < 90
            UnitWheel {
                id: fromWheel
                objectName: "unitFromWheel"
                x: 4
                width: (parent.width - 52) / 2
                anchors.verticalCenter: parent.verticalCenter
                space: parent.height
                rows: view.controller.unitRows
                onPicked: (index) => view.controller.selectUnit(0, index)
            }
            Rectangle {
                id: swap
                objectName: "unitSwapButton"
                Accessible.role: Accessible.Button
                Accessible.name: Texts.tr("Swap Units")
                Accessible.onPressAction: view.controller.swapButton()
                anchors.centerIn: parent
                width: 38
                height: 38
                radius: 19
                color: swapArea.pressed ? Qt.darker(Style.tint, 1.2) : Style.tint
                Text {
                    anchors.centerIn: parent
                    font.family: Style.iconFont
                    font.pixelSize: 24
                    color: "white"
                    text: "swap_horiz"
                }
                MouseArea { id: swapArea; anchors.fill: parent; anchors.margins: -4; onClicked: view.controller.swapButton() }
            }
            UnitWheel {
                id: toWheel
                objectName: "unitToWheel"
                x: parent.width - width - 4
                width: (parent.width - 52) / 2
                anchors.verticalCenter: parent.verticalCenter
                space: parent.height
                rows: view.controller.unitRows
                onPicked: (index) => view.controller.selectUnit(1, index)
            }
        }
        // The category wheel is on the back: it is made once the screen's first frame is out
        // (or at once when the view opens on it), so that opening does not wait for it.
        back: Panel {
            visible: wheelArea.flipped || rotation.angle > 90
            Loader {
                id: categoryLoader
                readonly property bool wanted: firstFrame.done || wheelArea.flipped
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                onWantedChanged: categoryLoader.make()
                Component.onCompleted: categoryLoader.make()
                onLoaded: view.syncCategoryWheel()
                function make() {
                    if (categoryLoader.wanted && categoryLoader.status === Loader.Null)
                        categoryLoader.setSource("UnitCategoryWheel.qml", { controller: view.controller })
                }
            }
            // As tall as the back, as the wheel was when the back held it.
            Binding {
                target: categoryLoader.item
                property: "space"
                value: categoryLoader.parent.height
                when: categoryLoader.status === Loader.Ready
            }
        }
        transform: Rotation {
            id: rotation
            origin.x: wheelArea.width / 2
            origin.y: wheelArea.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: wheelArea.flipped ? 180 : 0
            Behavior on angle { NumberAnimation { duration: 700; easing.type: Easing.InOutQuad } }
        }
    }

    function syncWheels() {
        fromWheel.selectRow(controller.from)
        toWheel.selectRow(controller.to)
        view.syncCategoryWheel()
    }
    function syncCategoryWheel() {
        const wheel = categoryLoader.item as UnitWheel
        if (wheel)
            wheel.selectRow(view.controller.currentCategory)
    }
    Connections {
        target: view.controller
        function onSelectionChanged() { view.syncWheels() }
        // The wheels take their new rows first.
        function onUnitWheelsReloaded() { resync.restart() }
    }
    Timer { id: resync; interval: 0; onTriggered: view.syncWheels() }
    FirstFrameOut { id: firstFrame }
    Component.onCompleted: syncWheels()
}
