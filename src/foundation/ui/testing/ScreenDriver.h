#pragma once
// Drives an offscreen window the way a person does: presses, drags and flicks made of real
// intermediate moves, clicks and double clicks on items found by object name, mouse-wheel notches
// (120 eighths of a degree each) and touchpad scrolls (pixel deltas), keys, and finger taps.
// Every event goes through the window, so whatever lies on top at the point gets it.

#include "foundation/ui/testing/QuickTest.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace pk::test {

class ScreenDriver {
public:
    explicit ScreenDriver(QQuickWindow* window) : window_(window) {}

    QQuickWindow* window() const { return window_; }
    QQuickItem* root() const { return window_->contentItem(); }
    // The first visible item with the object name.
    QQuickItem* item(const QString& objectName) const { return findItem(root(), objectName, true); }
    QQuickItem* item(QQuickItem* scope, const QString& objectName) const {
        return findItem(scope, objectName, true);
    }
    QString text(const QString& objectName) const {
        QQuickItem* it = item(objectName);
        return it ? it->property("text").toString() : QString();
    }

    // A point of an item in window coordinates; (0.5, 0.5) is its centre.
    static QPoint at(const QQuickItem* it, double fx = 0.5, double fy = 0.5) {
        return it->mapToScene(QPointF(it->width() * fx, it->height() * fy)).toPoint();
    }
    // The item's rectangle in window coordinates.
    static QRectF sceneRect(const QQuickItem* it) {
        return it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
    }

    // ---- mouse ------------------------------------------------------------------------------
    void press(QPoint p) { QTest::mousePress(window_, Qt::LeftButton, Qt::NoModifier, p); }
    // The event's time stamp moves on by delayMs (views take a flick's speed from time stamps).
    void move(QPoint p, int delayMs = -1) { QTest::mouseMove(window_, p, delayMs); }
    void release(QPoint p) { QTest::mouseRelease(window_, Qt::LeftButton, Qt::NoModifier, p); }
    void click(QPoint p) { QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, p); }
    void doubleClick(QPoint p) {
        // As the platform delivers one: press, release, press with the double-click flag, release.
        QTest::mouseDClick(window_, Qt::LeftButton, Qt::NoModifier, p);
    }
    bool click(const QString& objectName) {
        QQuickItem* it = item(objectName);
        EXPECT_TRUE(it) << objectName.toStdString();
        if (!it) return false;
        click(at(it));
        return true;
    }

    // Press at `from`, move to `to` in `steps` moves `stepMs` apart, release. The speed of the
    // last moves is what a view takes as the flick's speed, so a slow drag (long stepMs) lands
    // where the finger let go and a quick one (short stepMs, few steps) flings on.
    void drag(QPoint from, QPoint to, int steps = 10, int stepMs = 30, int holdMs = 0) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            const double f = double(i) / steps;
            move(QPoint(from.x() + int(std::lround((to.x() - from.x()) * f)),
                        from.y() + int(std::lround((to.y() - from.y()) * f))),
                 stepMs);
        }
        if (holdMs > 0) move(to, holdMs);
        release(to);
    }
    // A flick from `from` to `to` at about `pixelsPerSecond`.
    void flick(QPoint from, QPoint to, double pixelsPerSecond) {
        const double length = std::hypot(double(to.x() - from.x()), double(to.y() - from.y()));
        const int steps = 6;
        const int stepMs = std::max(5, int(std::lround(length / pixelsPerSecond * 1000.0 / steps)));
        drag(from, to, steps, stepMs);
    }

    // ---- wheel ------------------------------------------------------------------------------
    // `notches` turns of a mouse wheel at p: +1 is one notch away from the user (up), 120 eighths
    // of a degree, sent one event per notch as a mouse sends them.
    void wheel(QPoint p, int notches) {
        const int sign = notches < 0 ? -1 : 1;
        for (int i = 0; i < std::abs(notches); ++i) {
            sendWheel(p, QPoint(), QPoint(0, 120 * sign), Qt::NoScrollPhase, mouseWheel());
            QCoreApplication::processEvents();
        }
    }
    // A two-finger touchpad scroll at p of `pixels` (positive: the content moves down), in
    // `steps` pixel-delta events between a begin and an end phase.
    void touchpadScroll(QPoint p, int pixels, int steps = 5) {
        sendWheel(p, QPoint(), QPoint(), Qt::ScrollBegin, touchpad());
        for (int i = 0; i < steps; ++i) {
            const int dy = pixels / steps + (i == steps - 1 ? pixels % steps : 0);
            sendWheel(p, QPoint(0, dy), QPoint(0, dy * 4), Qt::ScrollUpdate, touchpad());
            QTest::qWait(16);
        }
        sendWheel(p, QPoint(), QPoint(), Qt::ScrollEnd, touchpad());
    }

    // ---- keys and fingers -------------------------------------------------------------------
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window_, k, modifiers);
    }
    void type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(window_, c.toLatin1());
    }

    // One finger down and up at p.
    void tap(QPoint p) {
        QTest::touchEvent(window_, touchScreen()).press(0, p, window_);
        QTest::touchEvent(window_, touchScreen()).release(0, p, window_);
        QCoreApplication::processEvents();
    }

private:
    void sendWheel(QPoint p, QPoint pixelDelta, QPoint angleDelta, Qt::ScrollPhase phase,
                   const QPointingDevice* device) {
        const QPointF global = window_->mapToGlobal(QPointF(p));
        QWheelEvent event(QPointF(p), global, pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier, phase,
                          false, Qt::MouseEventNotSynthesized, device);
        QCoreApplication::sendEvent(window_, &event);
    }
    static const QPointingDevice* mouseWheel() { return QPointingDevice::primaryPointingDevice(); }
    static const QPointingDevice* touchpad() {
        static const QPointingDevice* device =
            new QPointingDevice(QStringLiteral("test touchpad"), 1002, QInputDevice::DeviceType::TouchPad,
                                QPointingDevice::PointerType::Finger,
                                QInputDevice::Capability::Position | QInputDevice::Capability::Scroll |
                                    QInputDevice::Capability::PixelScroll,
                                2, 0);
        return device;
    }
    static QPointingDevice* touchScreen() {
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }

    QQuickWindow* window_;
};

}  // namespace pk::test
