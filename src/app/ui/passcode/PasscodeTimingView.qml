pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.App
import Pocketkit.Common

// "Require Passcode for" (a switch per area) or the grace-time list (a check mark).
SettingsPage {
    id: view
    objectName: "PasscodeTimingView"
    PasscodeTimingViewController { id: ctl }

    title: ctl.title
    leftButtonText: ctl.tr("Security")
    leftButtonBack: true
    onLeftClicked: ctl.done()
    StackView.onActivating: ctl.viewWillAppear()

    GroupBox {
        footer: ctl.footer
        Repeater {
            model: ctl.rows
            TableRow {
                id: timingRow
                required property var modelData
                required property int index
                objectName: "row" + index
                text: modelData.title
                last: index === ctl.rows.length - 1
                showCheck: !ctl.areaList
                checked: !ctl.areaList && modelData.checked
                onClicked: if (!ctl.areaList) ctl.chooseGrace(index)
                accessory: PhoneSwitch {
                    name: timingRow.modelData.title
                    visible: ctl.areaList
                    checked: ctl.areaList && timingRow.modelData.on
                    onToggled: (on) => ctl.setAreaOn(timingRow.index, on)
                }
            }
        }
    }
}
