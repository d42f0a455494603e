import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.NumPad
import Pocketkit.Loan

// The loan calculator's screen: the Amortization and Comparison tabs over a tab bar, with the
// number pad and the date picker sliding in over them.
ToolScreen {
    id: screen
    title: loan.title

    LoanCalculatorViewController {
        id: loan
    }

    // The tool is on top: marker, shake and the first-use alert; covered or left: they stop.
    StackView.onActivated: loan.viewDidAppear()
    StackView.onDeactivating: loan.viewWillDisappear()
    Component.onCompleted: if (!StackView.view) loan.viewDidAppear()
    Component.onDestruction: loan.viewWillDisappear()

    Item {
        id: body
        anchors.fill: parent

        AmortizationView {
            id: amortization
            objectName: "amortizationView"
            anchors.top: parent.top
            anchors.bottom: tabBar.top
            width: parent.width
            visible: loan.selectedTab === 0
            sub: loan.amortization
            tool: loan
            padTop: pad.shownY
            extraHeight: screen.extraHeight
        }
        // The Comparison tab is made the first time it is chosen and then kept.
        Loader {
            id: comparison
            objectName: "comparisonView"
            anchors.top: parent.top
            anchors.bottom: tabBar.top
            width: parent.width
            visible: loan.selectedTab === 1
            onVisibleChanged: comparison.make()
            Component.onCompleted: comparison.make()
            onLoaded: comparison.item.padTop = Qt.binding(() => pad.shownY)
            function make() {
                if (comparison.visible && comparison.status === Loader.Null)
                    comparison.setSource("ComparisonView.qml", { sub: loan.comparison, tool: loan, padTop: pad.shownY })
            }
        }

        LoanTabBar {
            id: tabBar
            anchors.bottom: parent.bottom
            width: parent.width
            tabs: [
                { title: loan.text("Amortization"), icon: "account_balance" },
                { title: loan.text("Comparison"), icon: "equalizer" }
            ]
            currentIndex: loan.selectedTab
            onTabSelected: (index) => loan.selectTab(index)
        }

        // The date picker stays hidden until the start date is tapped: it is made once the
        // screen's first frame is out (or at once when asked for earlier), over the whole body
        // as before, so that it still slides in.
        FirstFrameOut { id: firstFrame }
        Loader {
            id: datePickerLayer
            readonly property bool wanted: firstFrame.done || loan.amortization.datePickerVisible
            anchors.fill: parent
            z: 5
            onWantedChanged: datePickerLayer.make()
            Component.onCompleted: datePickerLayer.make()
            function make() {
                if (datePickerLayer.wanted && datePickerLayer.status === Loader.Null)
                    datePickerLayer.setSource("LoanDatePickerLayer.qml",
                                              { sub: loan.amortization, closeTitle: loan.text("Close Date Picker") })
            }
        }

        NumPad {
            id: pad
            objectName: "numPad"
            z: 6
            controller: loan.currentTab.numPad
        }
    }
}
