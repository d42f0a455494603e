pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.Currency

// The picker view: the amount and its conversion on a card, the pocket guide, and two wheels
// that choose the "from" and "to" currencies with the swap button between them.
Item {
    id: view
    required property CurrencyViewController controller
    // Set by the screen once it has arrived: the hidden pad is made then.
    property bool arrived: false
    signal flipClicked()
    signal helpClicked()

    readonly property bool editing: controller.numPad.isVisible

    Column {
        id: content
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 8
        spacing: 8

        // ---- amount and result ----------------------------------------------------------------
        Rectangle {
            id: card
            x: 8
            width: parent.width - 16
            height: 118
            radius: 10
            color: Style.groupBackground
            border.color: "#e0e0e5"

            Item {
                id: fromRow
                width: parent.width
                height: 58
                CurrencyFlag {
                    id: fromFlag
                    x: 10
                    y: 8
                    source: view.controller.fromFlagSource
                    glossySource: view.controller.glossySource
                }
                Text {
                    anchors.left: fromFlag.right
                    anchors.leftMargin: 6
                    anchors.verticalCenter: fromFlag.verticalCenter
                    font.pixelSize: Style.bodySize
                    font.bold: true
                    text: view.controller.fromCode
                }
                Text {
                    x: 10
                    y: 34
                    width: parent.width * 0.45
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    color: Style.secondaryText
                    text: view.controller.fromLabel
                }
                Rectangle {
                    id: amountField
                    objectName: "currencyAmountField"
                    Accessible.role: Accessible.EditableText
                    Accessible.name: Texts.tr("Amount")
                    Accessible.onPressAction: view.controller.tapAmount()
                    Accessible.description: view.controller.hintVisible ? view.controller.hintText : view.controller.amountText
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.52
                    height: 40
                    radius: 6
                    color: view.editing ? "#e5f0ff" : "#f4f4f7"
                    border.color: view.editing ? Style.tint : "#d8d8de"
                    Text {
                        anchors.fill: parent
                        anchors.rightMargin: 8
                        anchors.leftMargin: 8
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                        font.pixelSize: view.controller.hintVisible ? 12 : 22
                        font.bold: !view.controller.hintVisible
                        color: view.controller.hintVisible ? Style.secondaryText : Style.text
                        text: view.controller.hintVisible ? view.controller.hintText : view.controller.amountText
                    }
                    MouseArea { anchors.fill: parent; onClicked: view.controller.tapAmount() }
                }
            }
            Rectangle { y: 58; x: 10; width: parent.width - 20; height: 1; color: Style.separator }
            Item {
                y: 59
                width: parent.width
                height: 58
                CurrencyFlag {
                    id: toFlag
                    x: 10
                    y: 8
                    source: view.controller.toFlagSource
                    glossySource: view.controller.glossySource
                }
                Text {
                    anchors.left: toFlag.right
                    anchors.leftMargin: 6
                    anchors.verticalCenter: toFlag.verticalCenter
                    font.pixelSize: Style.bodySize
                    font.bold: true
                    text: view.controller.toCode
                }
                Text {
                    x: 10
                    y: 34
                    width: parent.width * 0.5
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    color: Style.secondaryText
                    text: view.controller.toLabel
                }
                Text {
                    objectName: "currencyResult"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.5
                    horizontalAlignment: Text.AlignRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    font.pixelSize: 22
                    font.bold: true
                    color: Style.tint
                    text: view.controller.resultText
                }
            }
        }

        // How old the pair's rates are, when either is older than the last update.
        Text {
            objectName: "currencyRateNote"
            x: 16
            width: parent.width - 32
            visible: text !== ""
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            font.italic: view.controller.rateNoteStale
            color: view.controller.rateNoteStale ? "#c76a00" : Style.secondaryText
            text: view.controller.rateNote
        }

        // ---- pocket guide ---------------------------------------------------------------------
        Rectangle {
            x: 8
            width: parent.width - 16
            height: guideColumn.height + 8
            radius: 10
            color: Style.groupBackground
            border.color: "#e0e0e5"
            Column {
                id: guideColumn
                y: 4
                width: parent.width
                Text {
                    x: 10
                    height: 20
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 11
                    font.bold: true
                    font.capitalization: Font.AllUppercase
                    color: Style.secondaryText
                    text: view.controller.pocketGuideTitle
                }
                Repeater {
                    model: view.controller.pocketGuide
                    delegate: Item {
                        id: guideRow
                        required property var modelData
                        required property int index
                        width: guideColumn.width
                        height: 20
                        Rectangle {
                            anchors.fill: parent
                            anchors.leftMargin: 4
                            anchors.rightMargin: 4
                            radius: 4
                            color: guideRow.index % 2 === 0 ? "#f6f6f9" : "transparent"
                        }
                        Text {
                            x: 12
                            width: parent.width / 2 - 24
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            font.pixelSize: 13
                            text: guideRow.modelData.fromText
                        }
                        Text {
                            anchors.centerIn: parent
                            font.pixelSize: 13
                            color: Style.secondaryText
                            text: "="
                        }
                        Text {
                            x: parent.width / 2 + 12
                            width: parent.width / 2 - 24
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 13
                            font.bold: true
                            text: guideRow.modelData.toText
                        }
                    }
                }
            }
        }
    }

    // ---- wheels ---------------------------------------------------------------------------------
    Rectangle {
        id: wheels
        anchors.top: content.bottom
        anchors.topMargin: 8
        anchors.bottom: toolbar.top
        anchors.bottomMargin: 6
        x: 8
        width: parent.width - 16
        radius: 10
        color: Style.groupBackground
        border.color: "#e0e0e5"
        clip: true

        component Wheel: Tumbler {
            id: wheel
            property bool ready: false
            signal picked(int index)
            height: parent.height
            visibleItemCount: 3
            wrap: false
            onMovingChanged: if (!moving && ready) picked(currentIndex)
            WheelInput {
                wheel: wheel
                onTurned: index => wheel.picked(index)
            }
            delegate: Component {
                Item {
                    id: wheelRow
                    required property var modelData
                    required property int index
                    width: wheel.width
                    height: wheel.height / 3
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 2.2
                    CurrencyFlag {
                        id: wheelFlag
                        anchors.verticalCenter: parent.verticalCenter
                        x: (wheelRow.width - width - 8 - wheelCode.implicitWidth) / 2
                        source: wheelRow.modelData.flagSource
                        glossySource: view.controller.glossySource
                    }
                    Text {
                        id: wheelCode
                        anchors.left: wheelFlag.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 17
                        font.bold: wheelRow.Tumbler.displacement === 0
                        text: wheelRow.modelData.code
                    }
                }
            }
        }

        // The band of the selected rows.
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 6
            width: parent.width - 12
            height: wheels.height / 3
            radius: 6
            color: "#eef4ff"
        }
        Wheel {
            id: fromWheel
            objectName: "currencyFromWheel"
            x: 0
            width: (parent.width - 44) / 2
            model: view.controller.currencies
            currentIndex: view.controller.fromIndex
            onPicked: (index) => view.controller.selectFrom(index)
        }
        Item {
            id: swap
            objectName: "currencySwapButton"
            Accessible.role: Accessible.Button
            Accessible.name: Texts.tr("Swap Currencies")
            Accessible.onPressAction: view.controller.swapButton()
            anchors.centerIn: parent
            width: 44
            height: 44
            Text {
                anchors.centerIn: parent
                font.family: Style.iconFont
                font.pixelSize: 26
                color: swapArea.pressed ? Qt.lighter(Style.tint, 1.6) : Style.tint
                text: "swap_horiz"
            }
            MouseArea { id: swapArea; anchors.fill: parent; onClicked: view.controller.swapButton() }
        }
        Wheel {
            id: toWheel
            objectName: "currencyToWheel"
            x: parent.width - width
            width: (parent.width - 44) / 2
            model: view.controller.currencies
            currentIndex: view.controller.toIndex
            onPicked: (index) => view.controller.selectTo(index)
        }
        Component.onCompleted: {
            fromWheel.ready = true
            toWheel.ready = true
        }
    }

    CurrencyToolbar {
        id: toolbar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        lastUpdateText: view.controller.lastUpdateText
        flipIcon: "view_list"
        onUpdateClicked: view.controller.updateButton()
        onFlipClicked: view.flipClicked()
        onHelpClicked: view.helpClicked()
    }

    // While typing, the amount and its conversion stay in sight above the pad.
    Rectangle {
        objectName: "currencyEditingStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.max(36, pad.padY)
        visible: view.editing
        color: "#e5f0ff"
        z: 2
        Text {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            font.pixelSize: 17
            textFormat: Text.StyledText
            text: "<b>" + view.controller.amountText + "</b> " + view.controller.fromCode + "  =  <b><font color=\"#007aff\">"
                  + view.controller.resultText + "</font></b> " + view.controller.toCode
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
