pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common
import Pocketkit.Loan

// The Comparison tab: loans A and B side by side, their results and bars, and the comparison
// chart. The content moves with the number pad to keep the current input in sight.
Item {
    id: view
    required property LoanCalculatorSubViewController sub
    required property LoanCalculatorViewController tool
    property real padTop: height

    readonly property real captionWidth: 110
    readonly property real columnWidth: (width - 20 - captionWidth) / 2

    function tr(key) { return tool.text(key) }

    // The input fields by their index in arrayOfInputs.
    property var fieldItems: ({})

    // Hands every input's place to the controller, mapped so that the pad's visible band (41 to
    // 144 points) is the strip just above the pad, so that the pad keeps the input it types
    // into in sight, also when "Next" moves on.
    function reportFrames() {
        for (const key in fieldItems) {
            const item = fieldItems[key]
            sub.setInputFrame(Number(key), item.mapToItem(page, 0, 0).y + 144 - (padTop - 4), item.height)
        }
    }

    function focusInput(index) {
        reportFrames()
        sub.moveFocusToNewInput(index)
    }

    component Caption: Text {
        width: view.captionWidth - 14
        x: 10
        color: Style.text
        font.pixelSize: 11
        lineHeight: 0.9
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Item {
        id: page
        width: view.width
        height: view.height
        y: view.sub.numPad.hasContainer ? view.sub.numPad.containerY : 0
        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Column {
            x: 10
            y: 6
            width: parent.width - 20
            spacing: 6

            // ---- column titles and the e-mail button ----------------------------------------
            Item {
                width: parent.width
                height: 24
                LoanButton {
                    objectName: "emailButton"
                    name: Texts.tr("Email")
                    width: 44
                    height: 24
                    radius: 7
                    icon: "email"
                    onClicked: view.sub.sendScheduleWithemail()
                }
                Repeater {
                    model: [
                        { title: view.tr("Loan A"), color: "#f49c12" },
                        { title: view.tr("Loan B"), color: "#4caf50" }
                    ]
                    delegate: Row {
                        id: head
                        required property var modelData
                        required property int index
                        x: view.captionWidth + head.index * view.columnWidth + (view.columnWidth - width) / 2
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 5
                        Rectangle {
                            width: 9; height: 9; radius: 4.5
                            color: head.modelData.color
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            text: head.modelData.title
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: Style.text
                        }
                    }
                }
            }

            // ---- inputs --------------------------------------------------------------------
            Rectangle {
                width: parent.width
                height: 3 * 32
                radius: 10
                color: Style.groupBackground
                Repeater {
                    // Rows of arrayOfInputs: amount A/B (0, 1), term A/B (2, 3), rate A/B (4, 5).
                    model: [
                        { caption: view.tr("Amount"), a: view.sub.amountInput, b: view.sub.amountInput2 },
                        { caption: view.tr("Term(months)"), a: view.sub.termMonthInput, b: view.sub.termMonthInput2 },
                        { caption: view.tr("Annual Interest Rate(%)"), a: view.sub.annualInterestRateInput,
                          b: view.sub.annualInterestRateInput2 }
                    ]
                    delegate: Item {
                        id: inputRow
                        required property var modelData
                        required property int index
                        y: index * 32
                        width: parent.width
                        height: 32
                        Caption {
                            anchors.verticalCenter: parent.verticalCenter
                            text: inputRow.modelData.caption
                        }
                        LoanInputField {
                            id: fieldA
                            objectName: "comparisonInput" + (inputRow.index * 2)
                            x: view.captionWidth - 10 + 2
                            y: 3
                            width: view.columnWidth - 4
                            height: 26
                            pixelSize: 14
                            text: inputRow.modelData.a
                            current: view.sub.currentInput === inputRow.index * 2
                            markerVisible: view.sub.markerVisible
                            onTapped: view.focusInput(inputRow.index * 2)
                        }
                        LoanInputField {
                            id: fieldB
                            objectName: "comparisonInput" + (inputRow.index * 2 + 1)
                            x: view.captionWidth - 10 + view.columnWidth + 2
                            y: 3
                            width: view.columnWidth - 4
                            height: 26
                            pixelSize: 14
                            text: inputRow.modelData.b
                            current: view.sub.currentInput === inputRow.index * 2 + 1
                            markerVisible: view.sub.markerVisible
                            onTapped: view.focusInput(inputRow.index * 2 + 1)
                        }
                        Component.onCompleted: {
                            view.fieldItems[inputRow.index * 2] = fieldA
                            view.fieldItems[inputRow.index * 2 + 1] = fieldB
                        }
                        Rectangle {
                            visible: inputRow.index < 2
                            anchors.bottom: parent.bottom
                            x: 10
                            width: parent.width - 10
                            height: 1
                            color: "#e5e5ea"
                        }
                    }
                }
            }

            // ---- results -------------------------------------------------------------------
            Rectangle {
                width: parent.width
                height: 4 * 24
                radius: 10
                color: Style.groupBackground
                Repeater {
                    model: [
                        { caption: view.tr("Monthly Payment"), a: view.sub.monthlyPayment, b: view.sub.monthlyPayment2,
                          color: "#1b7f3b" },
                        { caption: view.tr("Monthly Avg. Interest"), a: view.sub.monthlyAvgInterest,
                          b: view.sub.monthlyAvgInterest2, color: Style.text },
                        { caption: view.tr("Total Interest"), a: view.sub.totalInterest, b: view.sub.totalInterest2,
                          color: "#d2521f" },
                        { caption: view.tr("Total Amount"), a: view.sub.totalAmount, b: view.sub.totalAmount2,
                          color: Style.text }
                    ]
                    delegate: Item {
                        id: resultRow
                        required property var modelData
                        required property int index
                        y: index * 24
                        width: parent.width
                        height: 24
                        Caption {
                            anchors.verticalCenter: parent.verticalCenter
                            text: resultRow.modelData.caption
                            color: Style.secondaryText
                            font.pixelSize: 10
                        }
                        Repeater {
                            model: [resultRow.modelData.a, resultRow.modelData.b]
                            delegate: Text {
                                required property var modelData
                                required property int index
                                x: view.captionWidth - 10 + index * view.columnWidth + 2
                                width: view.columnWidth - 10
                                height: 24
                                horizontalAlignment: Text.AlignRight
                                verticalAlignment: Text.AlignVCenter
                                text: modelData
                                color: resultRow.modelData.color
                                font.pixelSize: 13
                                font.weight: Font.Medium
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 8
                            }
                        }
                        Rectangle {
                            visible: resultRow.index < 3
                            anchors.bottom: parent.bottom
                            x: 10
                            width: parent.width - 10
                            height: 1
                            color: "#e5e5ea"
                        }
                    }
                }
            }

            // ---- bars and the comparison chart ---------------------------------------------
            Item { width: 1; height: 1 }
            Repeater {
                model: [
                    { label: "A", chart: view.sub.pieChart1 },
                    { label: "B", chart: view.sub.pieChart2 }
                ]
                delegate: Row {
                    id: pieRow
                    required property var modelData
                    required property int index
                    spacing: 6
                    Text {
                        width: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: pieRow.modelData.label
                        font.pixelSize: 12
                        font.bold: true
                        color: Style.secondaryText
                    }
                    PieChartView {
                        objectName: "pieChartView" + (pieRow.index + 1)
                        height: 16
                        barWidth: view.sub.pieBarWidth
                        values: pieRow.modelData.chart
                        interestCaption: view.tr("Interest")
                        principalCaption: view.tr("Principal")
                    }
                }
            }
            LoanChartLegend {
                width: parent.width
                interestCaption: view.tr("Interest")
                principalCaption: view.tr("Principal")
            }
            BarChartView {
                objectName: "barChartView"
                width: parent.width
                rows: view.sub.barChart
            }
        }
    }
}
