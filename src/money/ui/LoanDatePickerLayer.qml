import QtQuick
import Pocketkit.Loan

// The start date's picker over the loan calculator's body, sliding up from its bottom edge.
Item {
    id: layer
    required property LoanCalculatorSubViewController sub
    required property string closeTitle

    LoanDatePicker {
        objectName: "datePicker"
        sub: layer.sub
        closeTitle: layer.closeTitle
    }
}
