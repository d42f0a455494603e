pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.NumPad
import Pocketkit.Tip

// The sale-price calculator: the original price, three percentages each with its slider, and
// the price to pay with the saving. Touches outside the sliders go to the controller with the
// fields' places.
ToolScreen {
    id: screen
    title: sale.title

    SalePriceViewController {
        id: sale
    }

    // Once the screen has arrived, the hidden pad makes its keys.
    StackView.onActivated: {
        sale.viewDidAppear()
        pad.keysMade = true
    }
    StackView.onDeactivating: sale.viewWillDisappear()
    Component.onCompleted: {
        if (!StackView.view) {
            sale.viewDidAppear()
            pad.keysMade = true
        }
    }
    Component.onDestruction: sale.viewWillDisappear()

    readonly property var fieldItems: [originalRow.field, discountRow.field, markdownRow.field, taxRow.field]

    function reportFrames() {
        for (let k = 0; k < fieldItems.length; ++k) {
            const f = fieldItems[k]
            const p = f.mapToItem(page, 0, 0)
            sale.setInputFrame(k, p.x, p.y, f.width, f.height)
        }
        sale.setPadTop(pad.shownY)
    }

    component PercentSlider: Slider {
        id: slider
        property int index: 1
        from: 0
        to: 100
        height: 32
        leftPadding: 14
        rightPadding: 14
        onMoved: sale.sliderValueChagne(index, value)
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 4
            radius: 2
            color: "#3a4c5e"
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: 2
                color: "#f5a623"
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 24
            height: 24
            radius: 12
            color: slider.pressed ? "#ffe2b5" : "white"
            border.width: 1
            border.color: "#c7c7cc"
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2c3e50" }
            GradientStop { position: 1; color: "#141d26" }
        }
    }

    Item {
        id: body
        anchors.fill: parent

        Item {
            id: page
            width: body.width
            height: body.height
            readonly property real rest: sale.numPad.hasContainer ? sale.numPad.containerY : 0
            y: rest - pad.lift
            Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

            MouseArea {
                objectName: "touchArea"
                anchors.fill: parent
                onPressed: (mouse) => {
                    screen.reportFrames()
                    sale.touchBegan(mouse.x, mouse.y)
                }
            }

            // A taller screen shares its extra height between the margins and the gap.
            Column {
                x: 10
                y: 8 + screen.extraHeight / 3
                width: parent.width - 20
                spacing: 8 + screen.extraHeight / 3

                Rectangle {
                    width: parent.width
                    height: inputs.height
                    radius: 12
                    color: "#22ffffff"
                    border.width: 1
                    border.color: "#3a4c5e"
                    Column {
                        id: inputs
                        width: parent.width
                        TipInputRow {
                            id: originalRow
                            objectName: "originalPriceRow"
                            width: parent.width
                            height: 44
                            caption: sale.text("Original Price")
                            text: sale.originalPrice
                            current: sale.currentInput === 0
                            markerVisible: sale.markerVisible
                        }
                        TipInputRow {
                            id: discountRow
                            objectName: "discountRow"
                            width: parent.width
                            separator: false
                            caption: sale.text("Discount (%)")
                            fieldWidth: 96
                            text: sale.discountLabel
                            current: sale.currentInput === 1
                            markerVisible: sale.markerVisible
                        }
                        PercentSlider {
                            objectName: "sliderDiscount"
                            width: parent.width
                            index: 1
                            value: sale.sliderDiscount
                        }
                        TipInputRow {
                            id: markdownRow
                            objectName: "markdownRow"
                            width: parent.width
                            separator: false
                            caption: sale.text("Additional Markdown (%)")
                            fieldWidth: 96
                            text: sale.markdownLabel
                            current: sale.currentInput === 2
                            markerVisible: sale.markerVisible
                        }
                        PercentSlider {
                            objectName: "sliderMarkdown"
                            width: parent.width
                            index: 2
                            value: sale.sliderMarkdown
                        }
                        TipInputRow {
                            id: taxRow
                            objectName: "taxRow"
                            width: parent.width
                            separator: false
                            caption: sale.text("Tax (%)")
                            fieldWidth: 96
                            text: sale.taxRate
                            current: sale.currentInput === 3
                            markerVisible: sale.markerVisible
                        }
                        PercentSlider {
                            objectName: "sliderTax"
                            width: parent.width
                            index: 3
                            value: sale.sliderTax
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 104
                    radius: 12
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#1f8f55" }
                        GradientStop { position: 1; color: "#156b3f" }
                    }
                    Text {
                        x: 16
                        y: 10
                        text: sale.text("SALE PRICE")
                        color: "#c9f2da"
                        font.pixelSize: 13
                        font.bold: true
                        font.letterSpacing: 1
                    }
                    Text {
                        objectName: "salePrice"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        y: 24
                        width: parent.width - 32
                        horizontalAlignment: Text.AlignRight
                        text: sale.salePrice
                        color: "white"
                        font.pixelSize: 38
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 14
                    }
                    Rectangle {
                        x: 16
                        y: 72
                        width: parent.width - 32
                        height: 1
                        color: "#40ffffff"
                    }
                    Text {
                        x: 16
                        y: 80
                        text: sale.text("You save")
                        color: "#c9f2da"
                        font.pixelSize: 14
                    }
                    Text {
                        objectName: "savings"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        y: 78
                        text: sale.savings
                        color: "white"
                        font.pixelSize: 17
                        font.bold: true
                    }
                }
            }
        }

        NumPad {
            id: pad
            objectName: "numPad"
            z: 6
            controller: sale.numPad
            liftedView: page
            liftedViewRest: page.rest
            keepInSight: [[originalRow, discountRow, markdownRow, taxRow][sale.currentInput]]
        }
    }
}
