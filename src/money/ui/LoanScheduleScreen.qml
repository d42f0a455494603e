import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Loan

// The "Amortization Schedule" screen: the column titles over the scrolling table, whose two
// block views the controller reassigns while it scrolls.
ToolScreen {
    id: screen
    title: schedule.title
    showAppsButton: false
    backButtonText: schedule.doneTitle
    rightButtonText: schedule.exportTitle
    onRightButtonClicked: schedule.exportButton()

    LoanScheduleViewController {
        id: schedule
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1f2a36" }
            GradientStop { position: 1.0; color: "#0e141b" }
        }
    }

    LoanScheduleReportHeaderView {
        id: header
        objectName: "scheduleHeader"
        width: parent.width
        titles: schedule.columnTitles
        widths: schedule.columnWidths
    }

    Flickable {
        id: table
        objectName: "scheduleTable"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: schedule.contentHeight
        interactive: schedule.scrollEnabled
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: schedule.scrollViewDidScroll(contentY)
        ScrollIndicator.vertical: ScrollIndicator {}

        LoanScheduleView {
            objectName: "scheduleBlock1"
            width: table.width
            model: schedule.view1
            widths: schedule.columnWidths
            rowHeight: schedule.rowHeight
            fontSize: schedule.rowFontSize
            message: schedule.fillOutMessage
        }
        LoanScheduleView {
            objectName: "scheduleBlock2"
            width: table.width
            model: schedule.view2
            widths: schedule.columnWidths
            rowHeight: schedule.rowHeight
            fontSize: schedule.rowFontSize
        }
    }
}
