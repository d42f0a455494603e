pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Tip

// The tip calculator's settings: "Options" with the Tax and Split switches, "Rounding" with a
// check mark on what the rounding applies to. "Cancel" goes back, "Save" stores and goes back.
ToolScreen {
    id: screen
    title: settings.text("Settings")
    showAppsButton: false
    backButtonText: settings.text("Cancel")
    rightButtonText: settings.text("Save")
    onRightButtonClicked: settings.save()

    TipsSettingTableViewController {
        id: settings
    }

    component SectionTitle: Text {
        leftPadding: 16
        topPadding: 18
        bottomPadding: 6
        color: Style.secondaryText
        font.pixelSize: 13
        font.capitalization: Font.AllUppercase
    }

    component SwitchRow: Item {
        id: row
        property string caption: ""
        property string glyph: ""
        property color glyphColor: Style.tint
        property bool checked: false
        property bool last: false
        signal toggled(bool on)
        Accessible.role: Accessible.CheckBox
        Accessible.name: row.caption
        Accessible.checkable: true
        Accessible.checked: row.checked
        Accessible.onToggleAction: row.toggled(!row.checked)
        Accessible.onPressAction: row.toggled(!row.checked)
        width: parent ? parent.width : 300
        height: Style.rowHeight
        Rectangle {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 29
            height: 29
            radius: 7
            color: row.glyphColor
            Text {
                anchors.centerIn: parent
                font.family: Style.iconFont
                font.pixelSize: 19
                color: "white"
                text: row.glyph
            }
        }
        Text {
            x: 56
            anchors.verticalCenter: parent.verticalCenter
            text: row.caption
            font.pixelSize: Style.bodySize + 2
            color: Style.text
        }
        Rectangle {
            objectName: row.objectName + "Switch"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 51
            height: 31
            radius: 15.5
            color: row.checked ? "#34c759" : "#e5e5ea"
            Behavior on color { ColorAnimation { duration: 150 } }
            Rectangle {
                x: row.checked ? parent.width - width - 2 : 2
                y: 2
                width: 27
                height: 27
                radius: 13.5
                color: "white"
                border.width: 0.5
                border.color: "#d1d1d6"
                Behavior on x { NumberAnimation { duration: 150 } }
            }
        }
        Rectangle {
            visible: !row.last
            x: 56
            anchors.bottom: parent.bottom
            width: parent.width - 56
            height: 1
            color: "#e5e5ea"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: row.toggled(!row.checked)
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 20
        Column {
            id: column
            x: 12
            width: parent.width - 24

            SectionTitle { text: settings.text("Options") }
            Rectangle {
                width: parent.width
                height: options.height
                radius: 10
                color: Style.groupBackground
                Column {
                    id: options
                    width: parent.width
                    SwitchRow {
                        objectName: "taxRow"
                        caption: settings.text("Tax")
                        glyph: "account_balance"
                        glyphColor: "#ff9500"
                        checked: settings.useTax
                        onToggled: (on) => settings.useTax = on
                    }
                    SwitchRow {
                        objectName: "splitRow"
                        caption: settings.text("Split")
                        glyph: "group"
                        glyphColor: "#5856d6"
                        checked: settings.useSplit
                        last: true
                        onToggled: (on) => settings.useSplit = on
                    }
                }
            }

            SectionTitle { text: settings.text("Rounding") }
            Rectangle {
                width: parent.width
                height: rounding.height
                radius: 10
                color: Style.groupBackground
                Column {
                    id: rounding
                    width: parent.width
                    Repeater {
                        model: settings.roundingRows
                        delegate: Item {
                            id: targetRow
                            required property string modelData
                            required property int index
                            objectName: "roundingRow" + index
                            Accessible.role: Accessible.RadioButton
                            Accessible.name: targetRow.modelData
                            Accessible.checkable: true
                            Accessible.checked: settings.roundingTarget === targetRow.index
                            Accessible.onPressAction: settings.selectRoundingTarget(targetRow.index)
                            width: rounding.width
                            height: Style.rowHeight
                            Text {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                text: targetRow.modelData
                                font.pixelSize: Style.bodySize + 2
                                color: Style.text
                            }
                            Text {
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                visible: settings.roundingTarget === targetRow.index
                                font.family: Style.iconFont
                                font.pixelSize: 22
                                color: Style.tint
                                text: "check"
                            }
                            Rectangle {
                                visible: targetRow.index < settings.roundingRows.length - 1
                                x: 16
                                anchors.bottom: parent.bottom
                                width: parent.width - 16
                                height: 1
                                color: "#e5e5ea"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: settings.selectRoundingTarget(targetRow.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
