pragma ComponentBehavior: Bound
import QtQuick
import Pocketkit.App
import Pocketkit.Common
import Pocketkit.Shell

// The phone-sized window: a status bar, the navigation stack with the springboard at its root,
// and the alerts and action sheets that controllers present. A plain window: the controls module,
// which only the pushed screens use, is loaded behind the springboard's first frame.
Window {
    id: window
    objectName: "mainWindow"
    required property AppShell shell
    readonly property QtHost host: shell.host
    readonly property MainViewController main: shell.main
    // Points to pixels as the window opens: fitted to the desktop (a quarter step at a time)
    // unless the shell says.
    readonly property real fit: shell.windowScale
    readonly property alias stack: stack

    width: Math.round(shell.startWidth * fit)
    height: Math.round(shell.startHeight * fit)
    minimumWidth: 320
    minimumHeight: 480
    // The screens are 320 points wide and as tall as the window's shape gives, from the phone's
    // 2:3 to 9:21: a taller window centres a 9:21 screen, a wider one a 2:3 column on the
    // theme's background.
    readonly property real aspect: height / Math.max(1, width)
    readonly property real canvasScale: aspect < 1.5 ? height / 480 : width / 320
    readonly property real canvasHeight: aspect < 1.5 ? 480 : Math.min(320 * aspect, 320 * 21 / 9)
    // The user's size is kept for the next start once the resizing has stopped.
    onWidthChanged: sizeSaver.restart()
    onHeightChanged: sizeSaver.restart()
    Timer {
        id: sizeSaver
        interval: 800
        onTriggered: window.shell.windowResized(window.width / window.fit, window.height / window.fit)
    }
    visible: true
    title: "Pocketkit"
    color: "black"

    // The controller names of the screens above the springboard, bottom first.
    property var screenNames: []

    // Closes whatever alert or sheet is up (the screenshot tour uses it between stops).
    function dismissPresented() { alerts.dismissAll() }
    // The controller name of the screen on top (a presented one first); "" on the springboard.
    function topScreenName() {
        if (modals.names.length > 0) return modals.names[modals.names.length - 1]
        return screenNames.length > 0 ? screenNames[screenNames.length - 1] : ""
    }

    // The way back from the screen on top, as its own back button goes: the navigation bar's
    // "Apps" or back button, a tool's exit button or a presented screen's Cancel; a pushed screen
    // without one is popped. Says whether there was a screen to leave.
    readonly property var backButtonNames: ["appsButton", "backButton", "leftButton", "exitButton", "cancelButton"]
    function findVisible(item: Item, name: string): Item {
        if (!item || !item.visible)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findVisible(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    function focusScreen(page: Item) {
        if (!page)
            return
        for (let item = window.activeFocusItem; item; item = item.parent)
            if (item === page)
                return
        page.forceActiveFocus()
    }
    // The screen on top (a presented one first), or null on the springboard.
    function topPage(): Item {
        if (modals.pages.length > 0)
            return modals.pages[modals.pages.length - 1]
        return stack.depth > 1 ? stack.currentItem : null
    }
    // The first visible item under `item` that `match` accepts, depth first.
    function findFirst(item: Item, match: var): Item {
        if (!item || !item.visible)
            return null
        if (match(item))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findFirst(item.children[i], match)
            if (found)
                return found
        }
        return null
    }
    // Ctrl+F: the keyboard goes to the search field of the screen on top, if it has one.
    function focusSearch(): bool {
        const field = findFirst(topPage(), item => item.objectName.endsWith("earchField") && item.enabled)
        if (!field)
            return false
        field.forceActiveFocus(Qt.ShortcutFocusReason)
        return true
    }
    // Up/Down a row, Page Up/Down a screenful, Home/End to the ends: the first list (or other
    // vertical scroller) in sight on the screen on top that has more than it shows (a list view's
    // height is a guess until it has laid out its rows). Says whether there was one.
    function scrollList(key: int): bool {
        const list = findFirst(topPage(), item => item instanceof Flickable && item.interactive &&
                               item.flickableDirection !== Flickable.HorizontalFlick &&
                               (item.contentHeight > item.height + 1 || (item instanceof ListView && item.count > 0))) as Flickable
        if (!list)
            return false
        const top = list.originY - list.topMargin
        const bottom = list.originY + list.contentHeight + list.bottomMargin - list.height
        const page = Math.max(40, list.height - 40)
        const moves = { [Qt.Key_Up]: -40, [Qt.Key_Down]: 40, [Qt.Key_PageUp]: -page, [Qt.Key_PageDown]: page }
        list.cancelFlick()
        if (list instanceof ListView)
            (list as ListView).forceLayout()
        // A list view knows its ends only once it has made the rows there.
        if (list instanceof ListView && (key === Qt.Key_Home || key === Qt.Key_End)) {
            if (key === Qt.Key_Home)
                (list as ListView).positionViewAtBeginning()
            else
                (list as ListView).positionViewAtEnd()
            return true
        }
        const y = key === Qt.Key_Home ? top : key === Qt.Key_End ? bottom : list.contentY + moves[key]
        list.contentY = Math.max(top, Math.min(bottom, y))
        return true
    }
    readonly property var scrollKeys: [Qt.Key_Up, Qt.Key_Down, Qt.Key_PageUp, Qt.Key_PageDown, Qt.Key_Home, Qt.Key_End]
    // A scrolling key no screen took; says whether a list moved.
    function takeScrollKey(key: int, modifiers: int): bool {
        return window.scrollKeys.indexOf(key) >= 0 && !(modifiers & (Qt.ControlModifier | Qt.AltModifier)) &&
               window.scrollList(key)
    }
    function goBack(): bool {
        const presented = modals.pages.length > 0
        const page = presented ? modals.pages[modals.pages.length - 1] : (stack.depth > 1 ? stack.currentItem : null)
        if (!page || stack.busy)
            return false
        for (let i = 0; i < backButtonNames.length; ++i) {
            const button = findVisible(page, backButtonNames[i])
            if (button && button.enabled !== false && typeof button.clicked === "function") {
                button.clicked()
                return true
            }
        }
        if (presented)
            return false
        stack.navigation().popView(true)
        window.screenNames = window.screenNames.slice(0, stack.depth - 1)
        return true
    }

    // Ctrl+Q quits from any screen.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    // Minimising is going to the background; closing the window goes there first.
    onVisibilityChanged: window.shell.windowMinimizedChanged(window.visibility === Window.Minimized)
    onClosing: window.shell.windowClosing()

    // Beside a 2:3 column in a wide window: the springboard's background.
    Image {
        anchors.fill: parent
        visible: window.aspect < 1.5 - 0.01
        source: visible ? Theme.picture(window.main.backgroundPicture) : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    // Everything is laid out in points, 320 wide, and scaled to the window.
    Item {
        id: phone
        objectName: "phone"
        width: 320
        height: window.canvasHeight
        anchors.centerIn: parent
        scale: window.canvasScale
        // Keys no screen took: Escape or Alt+Left is the back button, Ctrl+F the search field,
        // the scrolling keys move the list in sight.
        focus: true
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Escape || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier)))
                event.accepted = window.goBack()
            else if (event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier))
                event.accepted = window.focusSearch()
            else
                event.accepted = window.takeScrollKey(event.key, event.modifiers)
        }

        StatusBar {
            id: statusBar
            width: parent.width
            z: 10
            host: window.host
        }

        // The navigation stack. The first frame shows only the springboard; the stack view
        // (NavigationStack.qml) is made behind it, or at the first push if that comes first, with
        // the springboard as its root.
        Item {
            id: stack
            objectName: "stack"
            // The stack view, once made. Not named by its type here: that would compile it, and
            // import its module, with this file.
            readonly property var view: stackLoader.item
            readonly property int depth: view ? view.depth : 1
            readonly property Item currentItem: view ? view.currentItem : board
            readonly property bool busy: view ? view.busy : false
            anchors.top: statusBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            // Back at the springboard (the window's completion reports its first appearance).
            onDepthChanged: if (depth === 1 && view) window.shell.mainScreenAppeared()
            // The screen on top takes the keyboard, unless something on it already has it.
            onCurrentItemChanged: window.focusScreen(currentItem)

            function navigation(): var {
                if (stackLoader.status !== Loader.Ready)
                    stackLoader.setSource("NavigationStack.qml", { initialItem: board })
                return stackLoader.item
            }

            Springboard {
                id: board
                width: stack.width
                height: stack.height
                controller: window.main
            }
            Loader {
                id: stackLoader
                anchors.fill: parent
                // The springboard moved into the stack view: the keyboard stays with it.
                onLoaded: window.focusScreen(stack.currentItem)
            }
        }

        // Presented (modal) screens: over the navigation stack, sliding up from the bottom.
        Item {
            id: modals
            objectName: "modals"
            property var names: []
            property var pages: []
            anchors.fill: stack
            z: 15

            function present(screenName, view, animated) {
                const component = Qt.createComponent(view)
                if (component.status !== Component.Ready) {
                    console.warn("The screen " + screenName + " could not be created from " + view + ": " + component.errorString())
                    return
                }
                const page = component.createObject(modals, { width: modals.width, height: modals.height, y: animated ? modals.height : 0 }) as Item
                if (!page) return
                page.objectName = page.objectName || screenName
                if (animated) slideIn.createObject(modals, { target: page })
                page.forceActiveFocus()
                names = names.concat([screenName])
                pages = pages.concat([page])
            }
            function dismiss(animated) {
                if (pages.length === 0) return
                const page = pages[pages.length - 1]
                names = names.slice(0, names.length - 1)
                pages = pages.slice(0, pages.length - 1)
                if (animated) {
                    slideOut.createObject(modals, { target: page })
                } else {
                    page.destroy()
                }
                if (pages.length > 0) pages[pages.length - 1].forceActiveFocus()
            }
            // The slides run as soon as they are made for a page.
            Component {
                id: slideIn
                NumberAnimation {
                    running: true
                    property: "y"; to: 0; duration: 300; easing.type: Easing.OutCubic
                    onFinished: destroy()
                }
            }
            Component {
                id: slideOut
                NumberAnimation {
                    running: true
                    property: "y"; to: modals.height; duration: 300; easing.type: Easing.InCubic
                    onFinished: { target.destroy(); destroy() }
                }
            }
        }

        // What the tools lay over every screen, presented ones included (the alarm's ring panels).
        Repeater {
            model: window.shell.overlayViews
            delegate: Loader {
                required property string modelData
                anchors.fill: parent
                z: 18
                source: modelData
            }
        }

        PhotoPicker {
            anchors.fill: parent
            host: window.host
            z: 19
        }

        FileRequester {
            host: window.host
        }

        AlertOverlay {
            id: alerts
            anchors.fill: parent
            host: window.host
            z: 20
        }
    }

    // The start's work behind the first frame is done: the stack view is made now, while the
    // springboard is only looked at, instead of with the first screen pushed.
    Connections {
        target: window.shell
        function onSettled() { stack.navigation() }
    }

    Connections {
        target: window.host
        function onPushRequested(screenName, view, animated) {
            if (view === "") {
                console.warn("No view is registered for the screen " + screenName)
                return
            }
            const navigation = stack.navigation()
            const page = navigation ? navigation.pushView(view, animated) : null
            if (!page) {
                console.warn("The screen " + screenName + " could not be created from " + view)
                return
            }
            page.objectName = page.objectName || screenName
            window.screenNames = window.screenNames.concat([screenName])
        }
        function onPopRequested(animated) {
            if (stack.depth > 1) {
                stack.navigation().popView(animated)
                window.screenNames = window.screenNames.slice(0, stack.depth - 1)
            }
        }
        function onPresentRequested(screenName, view, animated) {
            if (view === "") {
                console.warn("No view is registered for the screen " + screenName)
                return
            }
            modals.present(screenName, view, animated)
        }
        function onDismissRequested(animated) { modals.dismiss(animated) }
        // A due alarm brings the window forward; vibration asks for attention.
        function onRaiseRequested() {
            window.showNormal()
            window.raise()
            window.requestActivate()
        }
        function onAttentionRequested() { window.alert(0) }
        function onPopToRootRequested(animated) {
            if (stack.depth > 1)
                stack.navigation().popToRoot(animated)
            window.screenNames = []
        }
    }

    Component.onCompleted: {
        window.focusScreen(board)
        window.shell.mainScreenAppeared()
    }
}
