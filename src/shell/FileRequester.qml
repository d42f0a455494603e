import QtQuick
import Pocketkit.Shell

// Answers the host's file requests through the desktop's file chooser, which is loaded when a
// request arrives, so starting the application loads no dialog code.
Item {
    id: requester
    objectName: "fileRequester"
    required property QtHost host
    property int requestId: -1
    property bool save: false
    property string title: ""
    property string suggestedName: ""
    property list<string> nameFilters

    function finish(file) {
        const id = requester.requestId
        requester.requestId = -1
        requester.host.fileChooseFinished(id, file)
    }

    Connections {
        target: requester.host
        function onFileChooseRequested(requestId, save, title, suggestedName, nameFilters) {
            // One request at a time: a new one ends the old one unanswered.
            if (requester.requestId >= 0) requester.finish("")
            requester.save = save
            requester.title = title
            requester.suggestedName = suggestedName
            requester.nameFilters = nameFilters
            requester.requestId = requestId
        }
    }

    Loader {
        id: chooserLoader
        active: requester.requestId >= 0
        source: "FileChooser.qml"
        onLoaded: {
            const chooser = chooserLoader.item as FileChooser
            chooser.start(requester.save, requester.title, requester.suggestedName, requester.nameFilters)
        }
        Connections {
            target: chooserLoader.item as FileChooser
            function onChosen(file) { requester.finish(file) }
        }
    }
}
