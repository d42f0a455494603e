import QtQuick

// The launcher: the shown tools of the registry as a grid of icons with their names.
Rectangle {
    id: board
    required property QtObject controller

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#1d2b64" }
        GradientStop { position: 1.0; color: "#0b0f24" }
    }

    readonly property var glyphs: ({
        "currency": "currency_exchange", "datecalc": "date_range", "daysuntil": "hourglass_bottom",
        "holiday": "celebration", "clinometer": "straighten", "loan": "account_balance",
        "pcalc": "favorite", "tip": "restaurant", "unit": "square_foot", "price": "shopping_cart",
        "sale": "sell", "flashlight": "flashlight_on", "random": "casino", "sysinfo": "memory",
        "webapp": "public", "battery": "battery_full", "ruler": "straighten", "dashboard": "dashboard",
        "translator": "translate", "securewallet": "account_balance_wallet", "alarm": "alarm",
        "mirror": "face", "webgames": "sports_esports", "gbooks": "menu_book", "greader": "rss_feed",
        "gtalk": "chat", "gnews": "newspaper", "gmail": "mail", "gdocs": "description",
        "gbuzz": "campaign", "gcalendar": "event", "igoogle": "home", "yahoo": "search"
    })
    readonly property var tints: ["#ff9500", "#34c759", "#007aff", "#af52de", "#ff2d55", "#5ac8fa", "#ffcc00", "#ff3b30"]

    Text {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        text: "Pocketkit"
        color: "white"
        font.pixelSize: 17
        font.bold: true
    }

    GridView {
        id: grid
        objectName: "springboardGrid"
        anchors.top: heading.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 4
        cellWidth: 78
        cellHeight: 84
        clip: true
        model: board.controller ? board.controller.tools : []
        delegate: Item {
            id: cell
            required property var modelData
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            Rectangle {
                id: icon
                width: 57
                height: 57
                radius: 13
                anchors.horizontalCenter: parent.horizontalCenter
                color: board.tints[cell.index % board.tints.length]
                border.color: Qt.rgba(1, 1, 1, 0.25)
                Text {
                    anchors.centerIn: parent
                    font.family: "Material Icons"
                    font.pixelSize: 34
                    color: "white"
                    text: board.glyphs[cell.modelData.icon] || "apps"
                }
            }
            Text {
                anchors.top: icon.bottom
                anchors.topMargin: 3
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 11
                text: cell.modelData.name
            }
            MouseArea {
                anchors.fill: parent
                onClicked: board.controller.switchTool(cell.index)
            }
        }
    }
}
