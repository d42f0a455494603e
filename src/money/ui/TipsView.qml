import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.NumPad
import Pocketkit.Tip

// The tip calculator: the bill (with tax rows when tax is on), the tip percentage with its
// choice control, the results (with the split when split is on) and the rounding control.
// Every touch goes to the controller with the places of the fields and controls.
ToolScreen {
    id: screen
    title: tips.title
    rightButtonText: tips.text("Settings")
    onRightButtonClicked: tips.openSettings()

    TipsViewController {
        id: tips
    }

    // Once the screen has arrived, the hidden pad makes its keys.
    StackView.onActivated: {
        tips.viewDidAppear()
        pad.keysMade = true
    }
    StackView.onDeactivating: tips.viewWillDisappear()
    Component.onCompleted: {
        if (!StackView.view) {
            tips.viewDidAppear()
            pad.keysMade = true
        }
    }
    Component.onDestruction: tips.viewWillDisappear()

    // The fields by their position in the input order.
    readonly property var fieldItems: [taxValueRow.field, taxRateRow.field, amountRow.field, tipPercentRow.field,
                                       splitRow.field]

    function reportFrames() {
        for (let k = 0; k < fieldItems.length; ++k) {
            const f = fieldItems[k]
            const p = f.mapToItem(page, 0, 0)
            tips.setInputFrame(k, p.x, p.y, f.width, f.height)
        }
        const controls = [tipChoice, roundChoice]
        for (let c = 0; c < controls.length; ++c) {
            const p = controls[c].mapToItem(page, 0, 0)
            tips.setChoiceFrame(c, p.x, p.y, controls[c].width, controls[c].height)
        }
        tips.setPadTop(pad.shownY)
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
            objectName: "tipsPage"
            width: body.width
            height: body.height
            readonly property real rest: tips.numPad.hasContainer ? tips.numPad.containerY : 0
            y: rest - pad.lift
            Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

            MouseArea {
                objectName: "touchArea"
                anchors.fill: parent
                property bool pressGuard: true  // routes a finger to the fields, which readers press themselves
                onPressed: (mouse) => {
                    screen.reportFrames()
                    tips.touchBegan(mouse.x, mouse.y)
                }
                onPositionChanged: (mouse) => tips.touchMoved(mouse.x, mouse.y)
                onReleased: (mouse) => tips.touchEnded(mouse.x, mouse.y)
            }

            Column {
                id: form
                x: 10
                // A taller screen shares its extra height between the margins and the gaps.
                y: 8 + screen.extraHeight / 6
                width: parent.width - 20
                spacing: 7 + screen.extraHeight / 6

                // ---- the bill ----------------------------------------------------------------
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
                            id: taxValueRow
                            objectName: "taxValueRow"
                            onReaderPressed: tips.moveFocusToNewInput(0, tips.currentInput)
                            width: parent.width
                            height: tips.inputRowSpacing
                            visible: tips.useTax
                            caption: tips.text("Tip_Amount")
                            text: tips.taxValueLabel
                            current: tips.currentInput === 0
                            markerVisible: tips.markerVisible
                        }
                        TipInputRow {
                            id: taxRateRow
                            objectName: "taxRateRow"
                            onReaderPressed: tips.moveFocusToNewInput(1, tips.currentInput)
                            width: parent.width
                            height: tips.inputRowSpacing
                            visible: tips.useTax
                            caption: tips.text("Tax Rate")
                            text: tips.taxRateLabel
                            current: tips.currentInput === 1
                            markerVisible: tips.markerVisible
                        }
                        TipInputRow {
                            id: amountRow
                            objectName: "amountRow"
                            onReaderPressed: tips.moveFocusToNewInput(2, tips.currentInput)
                            width: parent.width
                            height: tips.inputRowSpacing
                            caption: tips.amountCaption
                            text: tips.amountText
                            current: tips.currentInput === 2
                            markerVisible: tips.markerVisible
                        }
                        TipInputRow {
                            id: tipPercentRow
                            objectName: "tipPercentRow"
                            onReaderPressed: tips.moveFocusToNewInput(3, tips.currentInput)
                            width: parent.width
                            height: tips.inputRowSpacing
                            separator: false
                            caption: tips.text("Tip Percent")
                            text: tips.tipPercentLabel
                            current: tips.currentInput === 3
                            markerVisible: tips.markerVisible
                        }
                    }
                }

                TipSegmentControl {
                    id: tipChoice
                    objectName: "tipChoice"
                    onReaderChose: (index) => tips.setTipPercent(index)
                    anchors.horizontalCenter: parent.horizontalCenter
                    titles: tips.tipChoices
                    chosen: tips.tipChoice
                    highlightX: tips.tipHighlightX
                    dragging: tips.tipDragging
                }

                // ---- the results -------------------------------------------------------------
                Rectangle {
                    width: parent.width
                    height: results.height
                    radius: 12
                    color: "#22ffffff"
                    border.width: 1
                    border.color: "#3a4c5e"
                    Column {
                        id: results
                        width: parent.width
                        TipResultRow {
                            objectName: "tipResult"
                            width: parent.width
                            height: tips.outputRowSpacing
                            caption: tips.text("Tip")
                            value: tips.tipLabel
                        }
                        TipResultRow {
                            objectName: "totalResult"
                            width: parent.width
                            height: tips.outputRowSpacing
                            separator: tips.useSplit
                            caption: tips.text("Total")
                            value: tips.totalLabel
                            strong: !tips.useSplit
                        }
                        TipInputRow {
                            id: splitRow
                            objectName: "splitRow"
                            onReaderPressed: tips.moveFocusToNewInput(4, tips.currentInput)
                            width: parent.width
                            height: tips.outputRowSpacing
                            visible: tips.useSplit
                            caption: tips.text("Split")
                            text: tips.splitLabel
                            current: tips.currentInput === 4
                            markerVisible: tips.markerVisible
                        }
                        TipResultRow {
                            id: personTotalRow
                            objectName: "personTotalResult"
                            width: parent.width
                            height: tips.outputRowSpacing
                            visible: tips.useSplit
                            separator: false
                            caption: tips.text("Person Total")
                            value: tips.personTotalLabel
                            strong: true
                        }
                    }
                }

                // ---- rounding ----------------------------------------------------------------
                Item {
                    width: parent.width
                    height: 28
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 4
                        anchors.right: help.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: tips.roundingMethodText
                        color: "#b8c4d0"
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                    TipHelpButton {
                        id: help
                        objectName: "helpButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 2
                        anchors.verticalCenter: parent.verticalCenter
                        tint: "#3d5a78"
                        onClicked: tips.showHelp()
                    }
                }
                TipSegmentControl {
                    id: roundChoice
                    objectName: "roundChoice"
                    onReaderChose: (index) => tips.setRoundModeTo(index)
                    anchors.horizontalCenter: parent.horizontalCenter
                    titles: tips.roundModeChoices
                    chosen: tips.roundMode
                    highlightX: tips.roundHighlightX
                    dragging: tips.roundDragging
                    fontSize: tips.roundModeFontSize
                }
            }
        }

        NumPad {
            id: pad
            objectName: "numPad"
            z: 6
            controller: tips.numPad
            liftedView: page
            liftedViewRest: page.rest
            // The split with the share it gives, which lies just below it.
            keepInSight: tips.currentInput === 4 ? [splitRow, personTotalRow]
                                                 : [[taxValueRow, taxRateRow, amountRow, tipPercentRow][tips.currentInput]]
        }
    }
}
