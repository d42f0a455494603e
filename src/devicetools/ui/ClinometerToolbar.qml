import QtQuick
import Pocketkit.Common
import Pocketkit.DeviceTools

// The level's toolbar: lock, calibration, bar and surface mode, the three units and exit.
Rectangle {
    id: bar
    objectName: "clinometerToolbar"
    required property InclinometerViewController level
    height: 52
    color: "#e0101216"

    Row {
        anchors.centerIn: parent
        spacing: 0
        ToolbarIconButton {
            objectName: "lockButton"
            icon: bar.level.locked ? "lock" : "lock_open"
            caption: bar.level.text(bar.level.locked ? "Unlock" : "Lock")
            selected: bar.level.locked
            onClicked: bar.level.lockUnlock()
        }
        ToolbarIconButton {
            objectName: "calibrationButton"
            icon: "tune"; caption: bar.level.text("Calibrate")
            selected: bar.level.calibrating
            onClicked: bar.level.calibration()
        }
        ToolbarIconButton {
            objectName: "barButton"
            icon: "straighten"; caption: bar.level.text("Bar")
            selected: bar.level.inclinometerMode === InclinometerViewController.Bar
            onClicked: bar.level.gotoBubble()
        }
        ToolbarIconButton {
            objectName: "surfaceButton"
            icon: "radio_button_checked"; caption: bar.level.text("Surface")
            selected: bar.level.inclinometerMode === InclinometerViewController.Surface
            onClicked: bar.level.gotoSurface()
        }
        ToolbarIconButton {
            objectName: "degreeButton"
            icon: "architecture"; caption: "º"
            selected: bar.level.unit === InclinometerViewController.Degree
            onClicked: bar.level.setToDegree()
        }
        ToolbarIconButton {
            objectName: "slopeButton"
            icon: "percent"; caption: "%"
            selected: bar.level.unit === InclinometerViewController.Slope
            onClicked: bar.level.setToSlope()
        }
        ToolbarIconButton {
            objectName: "pitchButton"
            icon: "roofing"; caption: "/12"
            selected: bar.level.unit === InclinometerViewController.Pitch
            onClicked: bar.level.setToPitch()
        }
        ToolbarIconButton {
            objectName: "exitButton"
            icon: "apps"; caption: bar.level.text("Apps")
            onClicked: bar.level.exitToHome()
        }
    }
}
