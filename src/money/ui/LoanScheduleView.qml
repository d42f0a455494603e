pragma ComponentBehavior: Bound
import QtQuick

// One block of the schedule: up to 32 rows of 32 points on alternating bands, each row's texts
// centred in their columns in white. The controller gives {block, y, height, visible, rows}.
Item {
    id: block
    property var model: ({})
    property var widths: []
    property real rowHeight: 32
    property real fontSize: 13
    property string message: ""

    y: model.y || 0
    height: model.height || 0
    visible: model.visible === true

    // The fill-out message of an empty loan, near the top.
    Text {
        visible: block.message !== ""
        y: 40
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: block.message
        color: "#d0d8e2"
        font.pixelSize: 15
    }

    Repeater {
        model: block.model.rows || []
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            y: index * block.rowHeight
            width: block.width
            height: block.rowHeight
            // Bands of 0.1 and 0.2 grey at 0.6 alpha, a line under each row.
            Rectangle {
                anchors.fill: parent
                color: row.index % 2 === 0 ? Qt.rgba(0.1, 0.1, 0.1, 0.6) : Qt.rgba(0.2, 0.2, 0.2, 0.6)
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.12)
            }
            Row {
                anchors.fill: parent
                Repeater {
                    model: row.modelData
                    delegate: Text {
                        required property var modelData
                        required property int index
                        width: block.widths[index] || 0
                        height: block.rowHeight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        color: "white"
                        font.pixelSize: block.fontSize
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 7
                    }
                }
            }
        }
    }
}
