pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.NumPad
import Pocketkit.Tip

// "Price Grab": the chart (header, bar pairs, circles) drawn by the controller through the
// host's canvas, with offer A's fields on the left and B's on the right of each row, the unit
// prices below and the verdict between the circles.
ToolScreen {
    id: screen
    title: grab.title

    PriceCompareViewController {
        id: grab
    }

    // Once the screen has arrived, the hidden pad makes its keys.
    StackView.onActivated: {
        grab.viewDidAppear()
        pad.keysMade = true
    }
    StackView.onDeactivating: grab.viewWillDisappear()
    Component.onCompleted: {
        // The chart is asked for (in the item's polish) once its scale is known: it is drawn
        // once, at that scale.
        grab.chartScale = Theme.pictureScale
        if (!StackView.view) {
            grab.viewDidAppear()
            pad.keysMade = true
        }
    }
    Component.onDestruction: grab.viewWillDisappear()

    // The chart's rows (points): base lines 125, 225 and 335.
    readonly property var baseLines: [125, 225, 335]
    readonly property var fieldItems: [priceAField, priceBField, sizeAField, sizeBField]

    function reportFrames() {
        for (let k = 0; k < fieldItems.length; ++k) {
            const f = fieldItems[k]
            const p = f.mapToItem(page, 0, 0)
            grab.setInputFrame(k, p.x, p.y, f.width, f.height)
        }
        grab.setPadTop(pad.shownY)
    }

    component RowCaption: Text {
        property int row: 0
        x: 0
        y: screen.baseLines[row] - 96
        width: 320
        horizontalAlignment: Text.AlignHCenter
        color: "#b8c4d0"
        font.pixelSize: 14
        font.bold: true
    }
    component Slot: Rectangle {
        property int row: 0
        property bool columnB: false
        x: columnB ? 186 : 8
        y: screen.baseLines[row] - 62
        width: 126
        height: 46
        radius: 9
        color: "#22ffffff"
        border.width: 1
        border.color: "#3a4c5e"
    }

    Rectangle {
        anchors.fill: parent
        color: "#141d26"
    }

    Item {
        id: body
        anchors.fill: parent

        Item {
            id: page
            width: body.width
            height: body.height
            readonly property real rest: grab.numPad.hasContainer ? grab.numPad.containerY : 0
            y: rest - pad.lift
            Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

            MouseArea {
                objectName: "touchArea"
                anchors.fill: parent
                onPressed: (mouse) => {
                    screen.reportFrames()
                    grab.touchBegan(mouse.x, mouse.y)
                }
            }

            // The header band across the whole width (the chart may be scaled a little narrower).
            Rectangle {
                width: parent.width
                height: 30 * chart.scale
                color: Qt.rgba(0.16, 0.42, 0.78, 1)
            }

            Item {
                id: chart
                x: Math.max(0, (page.width - 320) / 2)
                width: 320
                height: 430
                // The whole chart with its circles stays on screens a little shorter than it.
                scale: Math.min(1, page.height / height)
                transformOrigin: Item.Top

                PriceChartItem {
                    objectName: "chart"
                    anchors.fill: parent
                    controller: grab
                }

                TipHelpButton {
                    objectName: "helpButton"
                    x: 160 - width / 2
                    y: 1
                    tint: "#1f5fa8"
                    onClicked: grab.showHelp()
                }

                // The two offers as a spreadsheet file, by mail.
                Rectangle {
                    id: exportButton
                    objectName: "priceExportButton"
                    x: 320 - width - 8
                    y: 1
                    width: 28
                    height: 28
                    radius: 14
                    color: exportArea.pressed ? Qt.darker("#1f5fa8", 1.3) : "#1f5fa8"
                    Accessible.role: Accessible.Button
                    Accessible.name: grab.text("Email")
                    Text {
                        anchors.centerIn: parent
                        font.family: Style.iconFont
                        font.pixelSize: 18
                        color: "white"
                        text: "share"
                    }
                    MouseArea {
                        id: exportArea
                        anchors.fill: parent
                        anchors.margins: -6
                        onClicked: grab.exportButton()
                    }
                }

                RowCaption { row: 0; text: grab.text("Price") }
                RowCaption { row: 1; text: grab.text("Size/Quantity/Count") }
                RowCaption { row: 2; text: grab.text("Unit Price") }

                Slot { row: 0 }
                Slot { row: 0; columnB: true }
                Slot { row: 1 }
                Slot { row: 1; columnB: true }

                TipInputField {
                    id: priceAField
                    objectName: "priceA"
                    x: 12; y: screen.baseLines[0] - 55; width: 118; height: 32
                    horizontalAlignment: Text.AlignHCenter
                    text: grab.priceA
                    current: grab.currentInput === 0
                    markerVisible: grab.markerVisible
                }
                TipInputField {
                    id: priceBField
                    objectName: "priceB"
                    x: 190; y: screen.baseLines[0] - 55; width: 118; height: 32
                    horizontalAlignment: Text.AlignHCenter
                    text: grab.priceB
                    current: grab.currentInput === 1
                    markerVisible: grab.markerVisible
                }
                TipInputField {
                    id: sizeAField
                    objectName: "sizeA"
                    x: 12; y: screen.baseLines[1] - 55; width: 118; height: 32
                    horizontalAlignment: Text.AlignHCenter
                    text: grab.sizeA
                    current: grab.currentInput === 2
                    markerVisible: grab.markerVisible
                }
                TipInputField {
                    id: sizeBField
                    objectName: "sizeB"
                    x: 190; y: screen.baseLines[1] - 55; width: 118; height: 32
                    horizontalAlignment: Text.AlignHCenter
                    text: grab.sizeB
                    current: grab.currentInput === 3
                    markerVisible: grab.markerVisible
                }

                Text {
                    objectName: "unitPriceA"
                    x: 8; y: screen.baseLines[2] - 60; width: 126; height: 40
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: grab.unitPriceA.trim()
                    color: "#8fc3ff"
                    font.pixelSize: 22
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                }
                Text {
                    objectName: "unitPriceB"
                    x: 186; y: screen.baseLines[2] - 60; width: 126; height: 40
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: grab.unitPriceB.trim()
                    color: "#9be58f"
                    font.pixelSize: 22
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                }

                Text {
                    objectName: "resultCompare"
                    x: 95; y: 380; width: 130; height: 40
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: grab.resultCompare
                    color: "white"
                    font.pixelSize: 26
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                }
                Text {
                    x: 35; y: 388; width: 50; height: 24
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "A"
                    color: "white"
                    font.pixelSize: 16
                    font.bold: true
                }
                Text {
                    x: 235; y: 388; width: 50; height: 24
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "B"
                    color: "white"
                    font.pixelSize: 16
                    font.bold: true
                }
            }
        }

        NumPad {
            id: pad
            objectName: "numPad"
            z: 6
            controller: grab.numPad
            liftedView: page
            liftedViewRest: page.rest
            keepInSight: [[priceAField, priceBField, sizeAField, sizeBField][grab.currentInput]]
        }
    }
}
