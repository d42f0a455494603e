import QtQuick
import QtQuick.Dialogs

// The desktop's file chooser for one request; says "chosen" with the file, or "" when cancelled.
// Replacing an existing file is asked by the caller, so the chooser does not ask as well.
FileDialog {
    id: chooser
    objectName: "fileChooser"
    signal chosen(url file)

    function start(save: bool, heading: string, suggestedName: string, filters: list<string>) {
        chooser.fileMode = save ? FileDialog.SaveFile : FileDialog.OpenFile
        // DontConfirmOverwrite (its enumeration is not described to the QML tools in Qt 6.4).
        chooser["options"] = 4
        chooser.title = heading
        chooser.nameFilters = filters
        if (save && suggestedName.length > 0)
            chooser.selectedFile = chooser.currentFolder + "/" + encodeURIComponent(suggestedName)
        chooser.open()
    }

    onAccepted: chooser.chosen(chooser.selectedFile)
    onRejected: chooser.chosen("")
}
