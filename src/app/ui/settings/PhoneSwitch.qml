import QtQuick

// An on/off switch in the phone's style.
Item {
    id: sw
    property bool checked: false
    signal toggled(bool checked)
    property string name: ""  // the label beside it, for screen readers
    Accessible.role: Accessible.CheckBox
    Accessible.name: name
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: sw.toggled(!sw.checked)
    Accessible.onPressAction: sw.toggled(!sw.checked)
    width: 51
    height: 31

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: sw.checked ? "#4cd964" : "#e5e5ea"
        Behavior on color { ColorAnimation { duration: 150 } }
    }
    Rectangle {
        width: 27
        height: 27
        radius: 13.5
        y: 2
        x: sw.checked ? sw.width - width - 2 : 2
        color: "white"
        border.color: "#d0d0d4"
        Behavior on x { NumberAnimation { duration: 150 } }
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        // The owner stores the new state; `checked` follows through its binding.
        onClicked: sw.toggled(!sw.checked)
    }
}
