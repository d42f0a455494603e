#pragma once
// What a screen reader finds on a window: walks the accessibility tree from the window down (the
// interfaces Qt Quick hands to AT-SPI) and lists the controls it could not name, and the areas a
// finger can press that the tree does not show as a control at all.

#include <QStringList>

class QQuickWindow;

namespace pk {

class AccessibilityCheck {
public:
    // Turns the accessibility tree on without a screen reader (offscreen, in the tours); Qt Quick's
    // controls build their interfaces only while it is on, so this goes before the QML loads.
    static void activate();
    // One line per fault on the window as it is drawn now: the role, the item and where it was
    // declared.
    static QStringList faults(QQuickWindow& window);
};

}  // namespace pk
