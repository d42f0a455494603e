import QtQuick
import QtQuick.Controls
import Pocketkit.App
import Pocketkit.Common

// Rename: the tool's name in a text field; "Save" (or the return key) keeps the text.
SettingsPage {
    id: view
    objectName: "ToolEditView"
    ToolEditViewController { id: ctl }

    title: ctl.tr("Rename")
    leftButtonText: ctl.tr("Cancel")
    rightButtonText: ctl.tr("Save")
    onLeftClicked: ctl.cancel()
    onRightClicked: ctl.save(field.text)

    GroupBox {
        footer: ctl.tr("The name is shown under the tool's icon and as its title.")
        Item {
            width: parent.width
            height: Style.rowHeight
            TextInput {
                id: field
                objectName: "nameField"
                anchors.fill: parent
                anchors.leftMargin: 15
                anchors.rightMargin: 15
                verticalAlignment: TextInput.AlignVCenter
                font.pixelSize: 17
                color: Style.text
                clip: true
                text: ctl.name
                focus: true
                selectByMouse: true
                onAccepted: ctl.save(text)
            }
        }
    }
}
