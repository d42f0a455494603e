import QtQuick
import Pocketkit.Common

// A currency's flag (30 x 20 points) under the glossy overlay, both decoded at the size the
// window shows them.
Item {
    id: flag
    property string source: ""
    property string glossySource: ""
    width: 30
    height: 20

    Image {
        anchors.fill: parent
        source: flag.source
        sourceSize.width: Math.round(30 * Theme.pictureScale)
        sourceSize.height: Math.round(20 * Theme.pictureScale)
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }
    Image {
        anchors.fill: parent
        source: flag.glossySource
        sourceSize.width: Math.round(30 * Theme.pictureScale)
        sourceSize.height: Math.round(20 * Theme.pictureScale)
        visible: flag.glossySource !== ""
        smooth: true
    }
}
