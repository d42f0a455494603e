pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.Common

// The page indicator: one dot per page, the current one bright; tapping a dot turns to it.
Row {
    id: dots
    property int count: 1
    property int current: 0
    property bool dark: false
    signal picked(int page)
    spacing: 9
    height: 6

    Repeater {
        model: dots.count
        delegate: Rectangle {
            id: dot
            required property int index
            width: 5
            height: 5
            radius: 2.5
            anchors.verticalCenter: parent.verticalCenter
            color: dots.dark ? "#202020" : "white"
            opacity: dot.index === dots.current ? 1 : 0.35
            Accessible.role: Accessible.PageTab
            Accessible.name: Texts.tr("Page %1").arg(dot.index + 1)
            Accessible.selected: dot.index === dots.current
            Accessible.onPressAction: dots.picked(dot.index)
            MouseArea {
                anchors.fill: parent
                anchors.margins: -5
                onClicked: dots.picked(dot.index)
            }
        }
    }
}
