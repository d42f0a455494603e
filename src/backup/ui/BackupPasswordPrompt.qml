pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common

// The backup password prompt: a box over the dimmed screen with a title, a message (why the
// last answer was not taken), one or two hidden fields, "Cancel" and "OK". The fields are
// emptied whenever the prompt opens or closes (no typed password stays behind) and after an
// answer that was not taken.
Item {
    id: prompt
    property bool shown: false
    property string title: ""
    property string message: ""
    property var fieldLabels: []
    property string cancelText: ""
    property string okText: ""
    // The fields' texts, in order.
    signal submitted(var values)
    signal cancelled()
    visible: shown
    z: 60

    function clearFields() {
        for (let i = 0; i < fields.count; ++i) {
            const field = fields.itemAt(i) as TextField
            if (field) field.text = ""
        }
        const first = fields.itemAt(0) as TextField
        if (first && prompt.shown) first.forceActiveFocus()
    }
    function submit() {
        const values = []
        for (let i = 0; i < fields.count; ++i) {
            const field = fields.itemAt(i) as TextField
            values.push(field ? field.text : "")
        }
        prompt.submitted(values)
        // Still open: the answer was not taken.
        if (prompt.shown) prompt.clearFields()
    }
    onShownChanged: clearFields()

    Rectangle {
        anchors.fill: parent
        color: "#66000000"
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        objectName: "passwordPrompt"
        anchors.centerIn: parent
        width: Math.min(prompt.width - 40, 320)
        height: box.implicitHeight + 28
        radius: 12
        color: Style.groupBackground
        Column {
            id: box
            anchors.centerIn: parent
            width: parent.width - 28
            spacing: 10
            Text {
                objectName: "passwordPromptTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 17
                font.bold: true
                color: Style.text
                text: prompt.title
            }
            Text {
                objectName: "passwordPromptMessage"
                width: parent.width
                visible: prompt.message !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: "#c0392b"
                text: prompt.message
            }
            Repeater {
                id: fields
                model: prompt.fieldLabels
                TextField {
                    id: passwordField
                    required property string modelData
                    required property int index
                    objectName: "passwordField" + passwordField.index
                    width: box.width
                    placeholderText: passwordField.modelData
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    onAccepted: prompt.submit()
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Button {
                    objectName: "passwordCancel"
                    text: prompt.cancelText
                    onClicked: prompt.cancelled()
                }
                Button {
                    objectName: "passwordOk"
                    text: prompt.okText
                    onClicked: prompt.submit()
                }
            }
        }
    }
}
