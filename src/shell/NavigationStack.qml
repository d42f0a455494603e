pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The navigation stack: the screens pushed over the springboard, sliding in from the right. The
// window makes it on the first push, with the springboard as its root item: the controls module
// it comes from is not needed to draw the springboard.
StackView {
    id: view

    // Pushes the screen made from the view file; returns it (null if it could not be made).
    function pushView(file: string, animated: bool): Item {
        return push(file, {}, animated ? StackView.PushTransition : StackView.Immediate)
    }
    function popView(animated: bool) {
        pop(animated ? StackView.PopTransition : StackView.Immediate)
    }
    function popToRoot(animated: bool) {
        pop(null, animated ? StackView.PopTransition : StackView.Immediate)
    }

    pushEnter: Transition {
        XAnimator { from: view.width; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {
        XAnimator { from: 0; to: -view.width / 3; duration: 300; easing.type: Easing.OutCubic }
    }
    popEnter: Transition {
        XAnimator { from: -view.width / 3; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }
    popExit: Transition {
        XAnimator { from: 0; to: view.width; duration: 300; easing.type: Easing.OutCubic }
    }
}
