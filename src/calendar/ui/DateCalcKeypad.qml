pragma ComponentBehavior: Bound

import QtQuick
import Pocketkit.Common

// The digit keypad of the day count: 0-9, backspace and a key that closes it.
Rectangle {
    id: keypad
    signal digit(int value)
    signal backspace()
    signal done()
    color: "#d1d4da"
    Grid {
        anchors.fill: parent
        anchors.margins: 5
        columns: 3
        spacing: 5
        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "done", "0", "backspace"]
            delegate: Rectangle {
                id: key
                required property string modelData
                readonly property bool glyph: modelData.length > 1
                objectName: "dateCalcKey_" + modelData
                width: (keypad.width - 20) / 3
                height: (keypad.height - 25) / 4
                radius: 5
                color: area.pressed ? "#b9bec7" : (glyph ? "#c3c8d0" : "white")
                Text {
                    anchors.centerIn: parent
                    font.family: key.glyph ? Style.iconFont : font.family
                    font.pixelSize: key.glyph ? 22 : 22
                    color: Style.text
                    text: key.modelData === "done" ? "keyboard_hide" : key.modelData
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: {
                        if (key.modelData === "done")
                            keypad.done()
                        else if (key.modelData === "backspace")
                            keypad.backspace()
                        else
                            keypad.digit(Number(key.modelData))
                    }
                }
            }
        }
    }
}
