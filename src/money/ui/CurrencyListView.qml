pragma ComponentBehavior: Bound

import QtQuick
import Pocketkit.Common
import Pocketkit.Currency

// The list view: every favourite with its flag, name, converted amount and rate; tapping a
// row opens the number pad on it.
Item {
    id: view
    required property CurrencyViewControllerV2 controller
    // Set by the screen once it has arrived: the hidden pad is made then.
    property bool arrived: false
    signal flipClicked()
    signal helpClicked()

    readonly property bool editing: controller.numPad.isVisible
    readonly property var selectedRow: controller.rows.length > controller.selectedIndex
                                       ? controller.rows[controller.selectedIndex] : null

    ListView {
        id: list
        objectName: "currencyList"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: toolbar.top
        clip: true
        model: view.controller.rows
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            objectName: "currencyRow_" + modelData.code
            width: ListView.view.width
            height: modelData.rateDateText === "" ? 58 : 74
            color: modelData.selected ? "#e5f0ff" : (tap.pressed ? "#f2f2f7" : Style.groupBackground)

            CurrencyFlag {
                id: flag
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                source: row.modelData.flagSource
                glossySource: view.controller.glossySource
            }
            Text {
                id: name
                anchors.left: flag.right
                anchors.leftMargin: 10
                anchors.right: value.left
                anchors.rightMargin: 8
                y: 10
                elide: Text.ElideRight
                font.pixelSize: Style.bodySize
                font.weight: Font.DemiBold
                color: Style.text
                text: row.modelData.name
            }
            Text {
                id: detail
                anchors.left: name.left
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.top: name.bottom
                anchors.topMargin: 3
                elide: Text.ElideRight
                font.pixelSize: Style.captionSize
                color: row.modelData.selected ? Style.tint : Style.secondaryText
                text: row.modelData.detailText
            }
            // How old the rate is, when it is older than the last update or than a week.
            Text {
                objectName: "currencyRateDate_" + row.modelData.code
                visible: text !== ""
                anchors.left: name.left
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.top: detail.bottom
                anchors.topMargin: 2
                elide: Text.ElideRight
                font.pixelSize: Style.captionSize
                font.italic: row.modelData.rateStale
                color: row.modelData.rateStale ? "#c93400" : Style.secondaryText
                text: row.modelData.rateDateText
            }
            Text {
                id: value
                objectName: "currencyValue_" + row.modelData.code
                anchors.right: parent.right
                anchors.rightMargin: 12
                y: 8
                width: Math.min(implicitWidth, parent.width * 0.55)
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                font.pixelSize: 17
                font.bold: true
                color: row.modelData.selected ? Style.tint : Style.text
                text: row.modelData.valueText
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: 52
                width: parent.width - 52
                height: 1
                color: Style.separator
            }
            MouseArea {
                id: tap
                anchors.fill: parent
                onClicked: {
                    view.controller.selectRow(row.index)
                    list.positionViewAtIndex(row.index, ListView.Contain)
                }
            }
        }
    }

    CurrencyToolbar {
        id: toolbar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        lastUpdateText: view.controller.lastUpdateText
        flipIcon: "tune"
        onUpdateClicked: view.controller.updateButton()
        onFlipClicked: view.flipClicked()
        onHelpClicked: view.helpClicked()
    }

    // While typing, the selected row stays in sight above the pad.
    Rectangle {
        id: editingRow
        objectName: "currencyEditingRow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.max(36, pad.padY)
        visible: view.editing && view.selectedRow !== null
        color: "#e5f0ff"
        z: 2
        CurrencyFlag {
            id: editingFlag
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            source: view.selectedRow ? view.selectedRow.flagSource : ""
            glossySource: view.controller.glossySource
        }
        Text {
            anchors.left: editingFlag.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Style.bodySize
            font.bold: true
            color: Style.text
            text: view.selectedRow ? view.selectedRow.code : ""
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.7
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            font.pixelSize: 20
            font.bold: true
            color: Style.tint
            text: view.selectedRow ? view.selectedRow.valueText : ""
        }
    }

    CurrencyPad {
        id: pad
        anchors.fill: parent
        controller: view.controller.numPad
        made: view.arrived
        z: 3
    }

    CurrencyUpdatingAlert {
        anchors.fill: parent
        shown: view.controller.updating
        text: view.controller.updatingText
    }
}
