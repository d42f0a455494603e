#include "devicetools/ui/RulerTicks.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

#include <algorithm>
#include <cmath>

namespace pk {

RulerTicks::RulerTicks(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void RulerTicks::setMarks(const QVariantList& marks) {
    marks_ = marks;
    parsed_.clear();
    labelled_.clear();
    parsed_.reserve(static_cast<size_t>(marks.size()));
    for (const QVariant& v : marks) {
        const QVariantMap m = v.toMap();
        const int level = std::clamp(m.value(QStringLiteral("level")).toInt(), 0, 3);
        parsed_.push_back({m.value(QStringLiteral("y")).toDouble(), level});
        if (level == 0) labelled_.append(m);
    }
    update();
    emit marksChanged();
}

void RulerTicks::setMirrored(bool mirrored) {
    if (mirrored_ == mirrored) return;
    mirrored_ = mirrored;
    update();
    emit mirroredChanged();
}

void RulerTicks::setColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    update();
    emit colorChanged();
}

void RulerTicks::setViewScale(qreal scale) {
    if (viewScale_ == scale) return;
    viewScale_ = scale;
    update();
    emit viewScaleChanged();
}

void RulerTicks::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry != oldGeometry) update();
}

std::vector<QRectF> RulerTicks::bars() const {
    std::vector<QRectF> out;
    out.reserve(parsed_.size());
    for (const Mark& m : parsed_) {
        const double length = kLengths[m.level];
        const double thickness = m.level == 0 ? 2.5 : 1.5;
        // Its top just above the mark's line.
        out.emplace_back(mirrored_ ? width() - length : 0.0, m.y - 0.75, length, thickness);
    }
    return out;
}

// The bars cover every device pixel they touch, as a plain filled rectangle does, so that thin
// ticks stay crisp and keep their weight at any scale.
static QRectF onPixels(const QRectF& r, QPointF origin, QPointF unit) {
    constexpr double kSlack = 1e-7;  // rounding noise of the mapping
    const auto out = [](double v, double o, double k, bool up) {
        if (k <= 0) return v;
        const double p = o + v * k;
        return ((up ? std::ceil(p - kSlack) : std::floor(p + kSlack)) - o) / k;
    };
    return QRectF(
        QPointF(out(r.left(), origin.x(), unit.x(), false), out(r.top(), origin.y(), unit.y(), false)),
        QPointF(out(r.right(), origin.x(), unit.x(), true), out(r.bottom(), origin.y(), unit.y(), true)));
}

QSGNode* RulerTicks::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QSGNode* root = old ? old : new QSGNode;
    std::vector<QRectF> rects = bars();
    // Where the item's origin is and how long one unit is, in device pixels.
    const double dpr = window()->effectiveDevicePixelRatio();
    const QPointF origin = mapToScene(QPointF(0, 0)) * dpr;
    const QPointF unit(mapToScene(QPointF(1, 0)).x() * dpr - origin.x(),
                       mapToScene(QPointF(0, 1)).y() * dpr - origin.y());
    for (QRectF& r : rects) r = onPixels(r, origin, unit);
    // Reuse the bars there are, add or drop the difference.
    int have = root->childCount();
    while (have > static_cast<int>(rects.size())) {
        QSGNode* last = root->lastChild();
        root->removeChildNode(last);
        delete last;
        --have;
    }
    QSGNode* node = root->firstChild();
    for (size_t i = 0; i < rects.size(); ++i) {
        QSGRectangleNode* bar = nullptr;
        if (node) {
            bar = static_cast<QSGRectangleNode*>(node);
            node = node->nextSibling();
        } else {
            bar = window()->createRectangleNode();
            root->appendChildNode(bar);
        }
        bar->setRect(rects[i]);
        bar->setColor(color_);
    }
    return root;
}

}  // namespace pk
