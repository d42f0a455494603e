pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pocketkit.Common

// A picker wheel with 50-point rows: each row a bold name (shrinking to 8 points when it does
// not fit) and, for categories, an icon. `picked` tells the row the user stopped on;
// `selectRow` puts the wheel on a row without telling.
Tumbler {
    id: wheel
    property var rows: []            // strings, or {name, icon} objects
    property int fontSize: 20
    property bool ready: false
    signal picked(int index)

    readonly property int rowHeight: 50
    // The odd number of rows that fits in `space`: the wheel is that tall, so rows stay 50 high.
    property real space: rowHeight * 3
    visibleItemCount: Math.max(1, Math.floor((space / rowHeight - 1) / 2) * 2 + 1)
    height: visibleItemCount * rowHeight
    wrap: false
    model: rows

    // Straight to the row, without the wheel's spin.
    function selectRow(index) {
        if (index < 0 || index >= count)
            return
        positionViewAtIndex(index, Tumbler.Center)
        currentIndex = index
    }

    onMovingChanged: if (!moving && ready) picked(currentIndex)
    WheelInput {
        wheel: wheel
        onTurned: index => wheel.picked(index)
    }

    delegate: Component {
        Item {
            id: row
            required property var modelData
            required property int index
            readonly property bool hasIcon: typeof modelData === "object" && modelData.icon !== undefined
            readonly property string name: typeof modelData === "object" ? modelData.name : modelData
            width: wheel.width
            height: wheel.rowHeight
            opacity: 1.0 - Math.min(0.75, Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.6))

            Rectangle {
                id: badge
                visible: row.hasIcon
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                radius: 8
                color: row.hasIcon ? row.modelData.color : Style.tint
                Text {
                    anchors.centerIn: parent
                    font.family: Style.iconFont
                    font.pixelSize: 22
                    color: "white"
                    text: row.hasIcon ? row.modelData.icon : ""
                }
            }
            Text {
                anchors.left: row.hasIcon ? badge.right : parent.left
                anchors.leftMargin: row.hasIcon ? 12 : 6
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                horizontalAlignment: row.hasIcon ? Text.AlignLeft : Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                font.pixelSize: wheel.fontSize
                font.bold: true
                color: Style.text
                text: row.name
            }
        }
    }
    Component.onCompleted: ready = true
}
