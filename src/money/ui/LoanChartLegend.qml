import QtQuick
import Pocketkit.Common

// What the bar's two colours stand for.
Item {
    id: legend
    property string interestCaption: ""
    property string principalCaption: ""
    implicitHeight: 14

    Row {
        anchors.centerIn: parent
        spacing: 14
        Row {
            spacing: 5
            Rectangle { width: 9; height: 9; radius: 2; color: "#f46a3c"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: legend.interestCaption; color: Style.secondaryText; font.pixelSize: 11 }
        }
        Row {
            spacing: 5
            Rectangle { width: 9; height: 9; radius: 2; color: "#2e89d9"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: legend.principalCaption; color: Style.secondaryText; font.pixelSize: 11 }
        }
    }
}
