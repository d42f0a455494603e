pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pocketkit.Common
import Pocketkit.NumPad
import Pocketkit.DeviceTools

// The random-number tool: the range on two inputs typed on the number pad, the result, and the
// button (or a shake) that draws.
ToolScreen {
    id: screen
    title: random.title

    RandomViewController { id: random }

    StackView.onActivated: random.viewDidAppear()
    StackView.onDeactivating: random.viewWillDisappear()
    Component.onCompleted: if (!StackView.view) random.viewDidAppear()
    Component.onDestruction: random.viewWillDisappear()

    Item {
        anchors.fill: parent

        Column {
            id: form
            x: 16
            // A taller screen shares its extra height between the three gaps and the result.
            y: 18 + screen.extraHeight / 4 - pad.lift
            width: parent.width - 32
            spacing: 10

            Text { font.pixelSize: Style.bodySize; color: Style.secondaryText; text: random.text("Enter number range:") }

            Repeater {
                id: fields
                model: 2
                delegate: Rectangle {
                    id: field
                    required property int index
                    readonly property bool selected: random.currentInput === index
                    objectName: index === 0 ? "lowestInput" : "highestInput"
                    Accessible.role: Accessible.EditableText
                    Accessible.name: random.text(field.index === 0 ? "Lowest number" : "Highest number")
                    Accessible.onPressAction: random.selectInput(field.index)
                    width: form.width
                    height: 50
                    radius: 10
                    color: Style.groupBackground
                    border.color: selected ? Style.tint : Style.separator
                    border.width: selected ? 2 : 1
                    Text {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: Style.bodySize
                        color: Style.secondaryText
                        text: random.text(field.index === 0 ? "Lowest number" : "Highest number")
                    }
                    Text {
                        objectName: field.index === 0 ? "lowestText" : "highestText"
                        anchors.right: marker.left
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.55
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                        font.pixelSize: 20
                        font.bold: true
                        color: Style.text
                        text: field.index === 0 ? random.smallNumber : random.largeNumber
                    }
                    Rectangle {
                        id: marker
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 3; height: 24; radius: 1.5
                        color: Style.tint
                        visible: field.selected && random.indicatorVisible
                    }
                    MouseArea { anchors.fill: parent; onClicked: random.selectInput(field.index) }
                }
            }
        }

        Rectangle {
            id: resultBox
            anchors.top: form.bottom
            anchors.topMargin: 18 + screen.extraHeight / 4
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 32
            height: 120 + screen.extraHeight / 4
            radius: 16
            gradient: Gradient {
                GradientStop { position: 0; color: "#2b5876" }
                GradientStop { position: 1; color: "#4e4376" }
            }
            Text {
                objectName: "randomNumber"
                anchors.centerIn: parent
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                font.pixelSize: 64
                font.bold: true
                color: "white"
                text: random.randomNumber
            }
        }

        Rectangle {
            objectName: "generateButton"
            Accessible.role: Accessible.Button
            Accessible.name: random.text("Click or Shake!")
            Accessible.onPressAction: if (!random.generating) random.buttonGenerate()
            anchors.top: resultBox.bottom
            anchors.topMargin: 18 + screen.extraHeight / 4
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 32
            height: 50
            radius: 12
            color: random.generating ? "#a7c7ef" : generate.pressed ? "#0062cc" : Style.tint
            Row {
                anchors.centerIn: parent
                spacing: 8
                Text { font.family: Style.iconFont; font.pixelSize: 24; color: "white"; text: "casino" }
                Text { anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 18; font.bold: true; color: "white"; text: random.text("Click or Shake!") }
            }
            MouseArea { id: generate; anchors.fill: parent; enabled: !random.generating; onClicked: random.buttonGenerate() }
        }

        NumPad {
            id: pad
            objectName: "numPad"
            z: 6
            controller: random.numPad
            liftedView: form
            liftedViewRest: 18
            keepInSight: [fields.itemAt(random.currentInput)]
        }
    }
}
