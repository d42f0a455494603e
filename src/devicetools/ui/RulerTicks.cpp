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
        // Whole points thick (3 for whole units, 2 for the rest), its top just above the line.
        const double thickness = m.level == 0 ? 3.0 : 2.0;
        out.emplace_back(mirrored_ ? width() - length : 0.0, m.y - 0.75, length, thickness);
    }
    return out;
}

// Each bar's edges move to the nearest device pixel edge, so the bar covers the pixels whose
// centres it covers, crisp at any scale, as a plain filled rectangle is drawn.
static QRectF onPixels(const QRectF& r, QPointF origin, QPointF unit) {
    const auto snap = [](double v, double o, double k) {
        return k > 0 ? (std::round(o + v * k) - o) / k : v;
    };
    return QRectF(QPointF(snap(r.left(), origin.x(), unit.x()), snap(r.top(), origin.y(), unit.y())),
                  QPointF(snap(r.right(), origin.x(), unit.x()), snap(r.bottom(), origin.y(), unit.y())));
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
