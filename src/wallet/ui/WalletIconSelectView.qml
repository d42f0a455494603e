pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Wallet

// "Select Icon": the 60 icons, five to a row; a tap chooses, "Cancel" keeps the old one.
Rectangle {
    id: view
    objectName: "WalletIconSelectView"
    WalletIconSelectViewController { id: ctl }
    property alias controller: ctl
    color: Style.background
    Rectangle {
        id: bar
        width: parent.width
        height: Style.navigationBarHeight
        color: Style.navigationBar
        z: 2
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Style.separator }
        NavigationTitle {
            anchors.verticalCenter: parent.verticalCenter
            barWidth: bar.width
            leftEdge: cancelButton.x + cancelButton.width + 8
            rightEdge: bar.width - 8
            text: ctl.tr("Select Icon")
        }
        NavButton {
            id: cancelButton
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            text: ctl.tr("Cancel")
            onClicked: ctl.cancelButton()
        }
    }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: 320
        contentHeight: 720
        clip: true
        Repeater {
            model: 60
            Rectangle {
                id: cell
                required property int index
                objectName: "icon" + cell.index
                Accessible.role: Accessible.RadioButton
                Accessible.name: Texts.tr("Icon %1").arg(cell.index + 1)
                Accessible.checkable: true
                Accessible.checked: cell.index === ctl.current
                Accessible.onPressAction: ctl.iconSelected(cell.index)
                x: 25 + 60 * (cell.index % 5) - 8
                y: 13 + 60 * Math.floor(cell.index / 5) - 8
                width: 48
                height: 48
                radius: 10
                color: cell.index === ctl.current ? "#cfe0fb" : "transparent"
                WalletIcon { anchors.centerIn: parent; number: cell.index + 1 }
                MouseArea { anchors.fill: parent; onClicked: ctl.iconSelected(cell.index) }
            }
        }
    }
}
