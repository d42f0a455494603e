import QtQuick

// Phone-style alerts and action sheets, presented one at a time in the order requested.
Item {
    id: overlay
    required property QtObject host
    property var queue: []
    property var current: null
    visible: current !== null

    function showNext() {
        if (current !== null || queue.length === 0)
            return
        current = queue.shift()
    }
    function finish(index) {
        const c = current
        current = null
        if (c.kind === "alert")
            host.alertFinished(c.id, index)
        else
            host.sheetFinished(c.id, index)
        showNext()
    }

    Connections {
        target: overlay.host
        function onAlertRequested(requestId, title, message, buttons) {
            overlay.queue.push({ kind: "alert", id: requestId, title: title, message: message, buttons: buttons })
            overlay.showNext()
        }
        function onSheetRequested(requestId, title, buttons, destructiveIndex, cancelIndex) {
            overlay.queue.push({ kind: "sheet", id: requestId, title: title, message: "", buttons: buttons,
                                 destructive: destructiveIndex, cancel: cancelIndex })
            overlay.showNext()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.45)
        MouseArea { anchors.fill: parent }
    }

    // Alert: a centred rounded box with the title, message and buttons.
    Rectangle {
        id: alertBox
        objectName: "alertBox"
        visible: overlay.current !== null && overlay.current.kind === "alert"
        width: 270
        height: alertColumn.height
        radius: 12
        anchors.centerIn: parent
        color: "#f2f2f7"
        Column {
            id: alertColumn
            width: parent.width
            Item { width: 1; height: 16 }
            Text {
                objectName: "alertTitle"
                width: parent.width - 24
                x: 12
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 16
                font.bold: true
                text: overlay.current ? overlay.current.title : ""
            }
            Item { width: 1; height: 4 }
            Text {
                objectName: "alertMessage"
                width: parent.width - 24
                x: 12
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 13
                text: overlay.current ? overlay.current.message : ""
            }
            Item { width: 1; height: 14 }
            Repeater {
                model: overlay.current && overlay.current.kind === "alert" ? overlay.current.buttons : []
                delegate: Rectangle {
                    required property string modelData
                    required property int index
                    width: alertColumn.width
                    height: 44
                    color: "transparent"
                    Rectangle { width: parent.width; height: 1; color: "#c8c7cc" }
                    Text {
                        anchors.centerIn: parent
                        color: "#007aff"
                        font.pixelSize: 16
                        font.bold: index === 0
                        text: modelData
                    }
                    MouseArea { anchors.fill: parent; onClicked: overlay.finish(index) }
                }
            }
        }
    }

    // Action sheet: buttons stacked at the bottom, destructive in red, cancel apart.
    Column {
        visible: overlay.current !== null && overlay.current.kind === "sheet"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 16
        spacing: 6
        Repeater {
            model: overlay.current && overlay.current.kind === "sheet" ? overlay.current.buttons : []
            delegate: Rectangle {
                required property string modelData
                required property int index
                width: parent.width
                height: 46
                radius: 10
                color: "#f2f2f7"
                Text {
                    anchors.centerIn: parent
                    font.pixelSize: 17
                    font.bold: index === overlay.current.cancel
                    color: index === overlay.current.destructive ? "#ff3b30" : "#007aff"
                    text: modelData
                }
                MouseArea { anchors.fill: parent; onClicked: overlay.finish(index) }
            }
        }
    }
}
