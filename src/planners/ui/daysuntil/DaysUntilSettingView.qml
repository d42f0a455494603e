pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common
import Pocketkit.DaysUntil

// "Days Until Settings": the badge option.
ToolScreen {
    id: screen
    objectName: "DaysUntilSettingView"
    property DaysUntilSettingViewController controller: DaysUntilSettingViewController {}
    title: screen.controller.title
    showAppsButton: false
    backButtonText: screen.controller.backTitle

    Column {
        width: parent.width
        topPadding: 10
        Text {
            leftPadding: 14
            height: 34
            verticalAlignment: Text.AlignBottom
            bottomPadding: 6
            font.pixelSize: 13
            color: Style.secondaryText
            text: screen.controller.sectionTitle
        }
        Repeater {
            model: screen.controller.rows
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "badgeOption" + index
                Accessible.role: Accessible.RadioButton
                Accessible.name: row.modelData.text
                Accessible.checkable: true
                Accessible.checked: row.modelData.checked === true
                Accessible.onPressAction: screen.controller.selectRow(row.index)
                width: screen.width
                height: 44
                color: tap.pressed ? "#e5e5ea" : Style.groupBackground
                Rectangle { anchors.bottom: parent.bottom; x: 14; width: parent.width - 14; height: 1; color: Style.separator }
                // Leaves room for the check mark; long captions (German words) shrink to fit.
                Text {
                    x: 14
                    width: parent.width - 14 - 44
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Style.bodySize
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    elide: Text.ElideRight
                    color: Style.text
                    text: row.modelData.text
                }
                Text {
                    visible: row.modelData.checked
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: Style.iconFont
                    font.pixelSize: 22
                    color: Style.tint
                    text: "check"
                }
                MouseArea { id: tap; anchors.fill: parent; onClicked: screen.controller.selectRow(row.index) }
            }
        }
    }
}
