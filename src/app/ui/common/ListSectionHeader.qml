import QtQuick

// The letter band above the first row of each section of an alphabetical list. Drawn by the row
// itself rather than as a ListView section delegate: a section delegate made in a file with
// bound components is never ready in this Qt, and its bands were missing.
Rectangle {
    id: band
    property string text: ""
    height: text === "" ? 0 : 22
    visible: text !== ""
    color: "#f0f0f4"
    Text {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 13
        font.bold: true
        color: Style.secondaryText
        text: band.text
    }
}
