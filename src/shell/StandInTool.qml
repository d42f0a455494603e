import QtQuick
import Pocketkit.Common

// A tool screen for the shell's own test: the frame every tool wears, with nothing inside.
ToolScreen {
    objectName: "standInTool"
    title: "Ruler"
}
