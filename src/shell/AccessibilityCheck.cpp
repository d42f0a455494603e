#include "AccessibilityCheck.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QUrl>

namespace pk {

namespace {

// The roles a user acts on: each needs a name a reader can say.
bool actionable(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

QString roleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::RadioButton:
        return QStringLiteral("radio button");
    case QAccessible::EditableText:
        return QStringLiteral("field");
    case QAccessible::ListItem:
        return QStringLiteral("list row");
    default:
        return QStringLiteral("control (role %1)").arg(int(role));
    }
}

// The item's type and the QML file that declared it, so that a fault points at its source.
QString describe(QObject* object) {
    QString type = QString::fromLatin1(object->metaObject()->className());
    const int cut = type.indexOf(QLatin1String("_QML"));
    if (cut > 0) type.truncate(cut);
    if (!object->objectName().isEmpty()) type += QStringLiteral(" \"%1\"").arg(object->objectName());
    if (QQmlContext* context = qmlContext(object))
        type += QStringLiteral(" in ") + context->baseUrl().fileName();
    if (object->objectName().isEmpty())
        for (QObject* up = object->parent(); up; up = up->parent())
            if (!up->objectName().isEmpty()) {
                type += QStringLiteral(" under \"%1\"").arg(up->objectName());
                break;
            }
    return type;
}

// Drawn and inside the window: what a reader would walk over.
bool shown(QQuickItem* item, QQuickWindow& window) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
    for (QQuickItem* up = item; up; up = up->parentItem())
        if (up->opacity() <= 0) return false;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return box.intersects(QRectF(0, 0, window.width(), window.height()));
}

void walk(QAccessibleInterface* iface, QQuickWindow& window, QStringList& out, int depth) {
    if (!iface || !iface->isValid() || depth > 200) return;
    const QAccessible::State state = iface->state();
    if (state.invisible) return;
    auto* item = qobject_cast<QQuickItem*>(iface->object());
    if (item && !shown(item, window)) return;
    if (item && actionable(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
        out << QStringLiteral("a %1 without a name: %2").arg(roleName(iface->role()), describe(item));
    for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), window, out, depth + 1);
}

// True when the item, or one of the items around it, is a named control in the tree.
bool insideNamedControl(QQuickItem* item) {
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(up);
        if (iface && actionable(iface->role())) return !iface->text(QAccessible::Name).trimmed().isEmpty();
    }
    return false;
}

bool pressable(QQuickItem* item) {
    const QByteArray type = item->metaObject()->className();
    if (type == "QQuickMouseArea" || type.startsWith("QQuickMouseArea_QML")) {
        // An area that only keeps presses from the items below (a dimmed background), or whose
        // work named controls also do (a tap beside a field puts the pad away, the pad has Close),
        // is no control of its own: it says so with a property `pressGuard`.
        const QVariant buttons = item->property("acceptedButtons");
        return item->isEnabled() && buttons.toInt() != Qt::NoButton && !item->property("pressGuard").toBool();
    }
    for (QObject* child : item->children())
        if (QByteArray(child->metaObject()->className()).startsWith("QQuickTapHandler"))
            return child->property("enabled").toBool();
    return false;
}

void walkItems(QQuickItem* item, QQuickWindow& window, QStringList& out) {
    if (!shown(item, window)) return;
    if (pressable(item) && !insideNamedControl(item))
        out << QStringLiteral("a pressable area that is not a named control: %1").arg(describe(item));
    for (QQuickItem* child : item->childItems()) walkItems(child, window, out);
}

}  // namespace

void AccessibilityCheck::activate() { QAccessible::setActive(true); }

QStringList AccessibilityCheck::faults(QQuickWindow& window) {
    QStringList out;
    walk(QAccessible::queryAccessibleInterface(&window), window, out, 0);
    walkItems(window.contentItem(), window, out);
    out.removeDuplicates();
    return out;
}

}  // namespace pk
