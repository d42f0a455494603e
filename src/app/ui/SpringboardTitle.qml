import QtQuick

// The springboard's title, for themes without a logo: it shrinks to fit, down to 12 pixels.
Text {
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 12
    color: "white"
    font.pixelSize: 20
    font.bold: true
    style: Text.Raised
    styleColor: "#90000000"
}
