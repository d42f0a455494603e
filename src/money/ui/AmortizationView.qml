pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common
import Pocketkit.Loan

// The Amortization tab: one loan's inputs, its results and interest / principal bar, and the
// buttons for the schedule and the e-mail report. The content moves with the number pad to keep
// the current input in sight.
Item {
    id: view
    required property LoanCalculatorSubViewController sub
    required property LoanCalculatorViewController tool
    // The pad's resting top within this view: inputs must stay above it while it is shown.
    property real padTop: height
    // The height beyond the 320 x 480 layout, shared between the column's gaps and its margins.
    property real extraHeight: 0

    function tr(key) { return tool.text(key) }

    Component.onCompleted: fieldItems = { 0: amountField, 1: yearField, 2: monthField, 3: rateField, 4: dateField }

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

    Item {
        id: page
        width: view.width
        height: view.height
        y: view.sub.numPad.hasContainer ? view.sub.numPad.containerY : 0
        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Column {
            x: 10
            y: 6 + view.extraHeight / 8
            width: parent.width - 20
            spacing: 6 + view.extraHeight / 8

            // ---- inputs ------------------------------------------------------------------
            Rectangle {
                width: parent.width
                height: inputs.height
                radius: 10
                color: Style.groupBackground
                Column {
                    id: inputs
                    width: parent.width
                    LoanFormRow {
                        width: parent.width
                        caption: view.tr("Amount")
                        LoanInputField {
                            id: amountField
                            objectName: "amountInput"
                            anchors.fill: parent
                            anchors.margins: 3
                            text: view.sub.amountInput
                            current: view.sub.currentInput === 0
                            markerVisible: view.sub.markerVisible
                            onTapped: view.focusInput(0)
                        }
                    }
                    LoanFormRow {
                        width: parent.width
                        height: 46
                        caption: view.tr("Term")
                        Text {
                            id: termCaption
                            width: parent.width
                            y: 2
                            horizontalAlignment: Text.AlignHCenter
                            text: view.tr("Years or                Months")
                            color: Style.secondaryText
                            font.pixelSize: 10
                        }
                        LoanInputField {
                            id: yearField
                            objectName: "termYearInput"
                            anchors.top: termCaption.bottom
                            anchors.topMargin: 1
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 3
                            x: 3
                            width: parent.width / 2 - 6
                            text: view.sub.termYearInput
                            current: view.sub.currentInput === 1
                            markerVisible: view.sub.markerVisible
                            onTapped: view.focusInput(1)
                        }
                        LoanInputField {
                            id: monthField
                            objectName: "termMonthInput"
                            anchors.top: termCaption.bottom
                            anchors.topMargin: 1
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 3
                            x: parent.width / 2 + 3
                            width: parent.width / 2 - 6
                            text: view.sub.termMonthInput
                            current: view.sub.currentInput === 2
                            markerVisible: view.sub.markerVisible
                            onTapped: view.focusInput(2)
                        }
                    }
                    LoanFormRow {
                        width: parent.width
                        caption: view.tr("Annual Interest Rate(%)")
                        LoanInputField {
                            id: rateField
                            objectName: "annualInterestRateInput"
                            anchors.fill: parent
                            anchors.margins: 3
                            text: view.sub.annualInterestRateInput
                            current: view.sub.currentInput === 3
                            markerVisible: view.sub.markerVisible
                            onTapped: view.focusInput(3)
                        }
                    }
                    LoanFormRow {
                        width: parent.width
                        separator: false
                        caption: view.tr("Start Date")
                        LoanInputField {
                            id: dateField
                            objectName: "startDateInput"
                            anchors.fill: parent
                            anchors.margins: 3
                            pixelSize: 15
                            text: view.sub.startDateInput
                            current: view.sub.currentInput === 4
                            markerVisible: view.sub.markerVisible
                            onTapped: view.focusInput(4)
                        }
                    }
                }
            }

            // ---- results -----------------------------------------------------------------
            Rectangle {
                width: parent.width
                height: results.height
                radius: 10
                color: Style.groupBackground
                Column {
                    id: results
                    width: parent.width
                    LoanResultRow {
                        width: parent.width
                        height: 25
                        objectName: "monthlyPaymentResult"
                        caption: view.tr("Monthly Payment")
                        value: view.sub.monthlyPayment
                        valueColor: "#1b7f3b"
                        strong: true
                    }
                    LoanResultRow {
                        width: parent.width
                        height: 25
                        caption: view.tr("Monthly Avg. Interest")
                        value: view.sub.monthlyAvgInterest
                    }
                    LoanResultRow {
                        width: parent.width
                        height: 25
                        objectName: "totalInterestResult"
                        caption: view.tr("Total Interest")
                        value: view.sub.totalInterest
                        valueColor: "#d2521f"
                    }
                    LoanResultRow {
                        width: parent.width
                        height: 25
                        separator: false
                        objectName: "totalAmountResult"
                        caption: view.tr("Total Amount")
                        value: view.sub.totalAmount
                        strong: true
                    }
                }
            }

            // ---- interest / principal ------------------------------------------------------
            Item { width: 1; height: 2 }
            PieChartView {
                id: pie
                objectName: "pieChartView1"
                height: 20
                barWidth: view.sub.pieBarWidth
                anchors.horizontalCenter: parent.horizontalCenter
                values: view.sub.pieChart1
                interestCaption: view.tr("Interest")
                principalCaption: view.tr("Principal")
            }
            LoanChartLegend {
                width: parent.width
                interestCaption: view.tr("Interest")
                principalCaption: view.tr("Principal")
            }

            // ---- buttons ---------------------------------------------------------------------
            Item { width: 1; height: 2 }
            Row {
                width: parent.width
                spacing: 8
                LoanButton {
                    objectName: "scheduleButton"
                    width: parent.width - mailButton.width - parent.spacing
                    text: view.tr("Amortization Schedule")
                    icon: "view_list"
                    filled: true
                    onClicked: view.sub.scheduleButton()
                }
                LoanButton {
                    id: mailButton
                    objectName: "emailButton"
                    name: Texts.tr("Email")
                    width: 64
                    icon: "email"
                    onClicked: view.sub.sendScheduleWithemail()
                }
            }
        }
    }
}
