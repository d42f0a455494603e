pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Backup

// "Data Management": the destination segments, the grouped rows of the chosen destination, its
// notice, and the progress panel over everything while an operation runs.
BackupPage {
    id: screen
    objectName: "DMMenuView"
    DMMenuViewController { id: ctl }
    property alias controller: ctl
    title: ctl.title
    rightButtonText: ctl.tr("Done")
    buttonsEnabled: ctl.tableEnabled
    onRightClicked: ctl.done()
    StackView.onActivating: ctl.viewWillAppear()

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            width: flick.width
            topPadding: 12
            BackupSegments {
                objectName: "segments"
                x: 10
                width: parent.width - 20
                titles: ctl.segmentTitles
                current: ctl.segment
                enabled: ctl.tableEnabled
                onChosen: (index) => ctl.selectionChanged(index)
            }
            Item { width: 1; height: 8 }
            Repeater {
                model: ctl.sections
                Column {
                    id: group
                    required property var modelData
                    required property int index
                    width: column.width
                    topPadding: 14
                    Text {
                        visible: group.modelData.header !== ""
                        x: 20
                        bottomPadding: 6
                        font.pixelSize: 13
                        color: Style.secondaryText
                        text: group.modelData.header.toUpperCase()
                    }
                    Rectangle {
                        x: 10
                        width: group.width - 20
                        height: rows.implicitHeight
                        radius: 10
                        color: Style.groupBackground
                        border.color: "#d9d9de"
                        clip: true
                        Column {
                            id: rows
                            width: parent.width
                            Repeater {
                                model: group.modelData.rows
                                Rectangle {
                                    id: tableRow
                                    required property var modelData
                                    required property int index
                                    readonly property bool isSwitch: tableRow.modelData.switch === true
                                    objectName: "row_" + tableRow.modelData.key
                                    Accessible.role: tableRow.isSwitch ? Accessible.CheckBox : Accessible.Button
                                    Accessible.name: tableRow.modelData.title
                                    Accessible.checkable: tableRow.isSwitch
                                    Accessible.checked: tableRow.isSwitch && tableRow.modelData.on === true
                                    Accessible.onPressAction: ctl.tapRow(tableRow.modelData.key)
                                    width: rows.width
                                    height: Style.rowHeight
                                    color: rowMouse.pressed && tableRow.modelData.enabled ? "#d9d9de" : "transparent"
                                    Rectangle {
                                        visible: tableRow.index > 0
                                        x: 15
                                        width: parent.width - 15
                                        height: 1
                                        color: Style.separator
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        x: 10
                                        width: parent.width - 20 - (tableRow.isSwitch ? rowSwitch.width + 10 : 0)
                                        horizontalAlignment: tableRow.isSwitch ? Text.AlignLeft : Text.AlignHCenter
                                        fontSizeMode: Text.HorizontalFit
                                        minimumPixelSize: 11
                                        elide: Text.ElideRight
                                        font.pixelSize: tableRow.isSwitch ? 15 : 17
                                        font.bold: !tableRow.isSwitch && !tableRow.modelData.grey && tableRow.modelData.enabled
                                        color: tableRow.modelData.grey || !tableRow.modelData.enabled ? "#b8b8bf" : Style.text
                                        text: tableRow.modelData.title
                                    }
                                    // Shows the setting; the row's taps toggle it.
                                    Switch {
                                        id: rowSwitch
                                        objectName: "switch_" + tableRow.modelData.key
                                        visible: tableRow.isSwitch
                                        anchors.verticalCenter: parent.verticalCenter
                                        anchors.right: parent.right
                                        anchors.rightMargin: 8
                                        checkable: false
                                        checked: tableRow.isSwitch && tableRow.modelData.on === true
                                    }
                                    MouseArea {
                                        id: rowMouse
                                        anchors.fill: parent
                                        enabled: ctl.tableEnabled && tableRow.modelData.enabled
                                        onClicked: ctl.tapRow(tableRow.modelData.key)
                                    }
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "footer" + group.index
                        visible: group.modelData.footer !== ""
                        x: 20
                        width: group.width - 40
                        topPadding: 6
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Style.secondaryText
                        text: group.modelData.footer
                    }
                }
            }
            Text {
                objectName: "notice"
                x: 20
                width: column.width - 40
                topPadding: 18
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: "#4a4a4f"
                text: ctl.notice
            }
        }
    }

    BackupProgressPanel {
        anchors.fill: parent
        shown: ctl.panelVisible
        title: ctl.panelTitle
        showsProgress: ctl.panelShowsProgress
        counter: ctl.panelCounter
        progress: ctl.panelProgress
        cancelVisible: ctl.panelCancelVisible
        cancelText: ctl.tr("Cancel")
        onCancelClicked: ctl.cancelPanel()
    }

    BackupPasswordPrompt {
        anchors.fill: parent
        shown: ctl.passwordPromptVisible
        title: ctl.passwordPromptTitle
        message: ctl.passwordPromptMessage
        fieldLabels: ctl.passwordPromptFields
        cancelText: ctl.tr("Cancel")
        okText: ctl.tr("OK")
        onSubmitted: (values) => ctl.submitPassword(values)
        onCancelled: ctl.cancelPassword()
    }
}
