#pragma once
// The tick marks of one ruler scale, drawn as one item: a filled bar per mark, laid out from the
// controller's marks ({y, level}), long for whole units and shorter for each finer step. One
// item with a bar per mark instead of a QML item per mark keeps the ruler quick to open and to
// scroll.

#include <QColor>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace pk {

class RulerTicks : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariantList marks READ marks WRITE setMarks NOTIFY marksChanged)
    // The marks that carry a number (the whole units), for the view to label.
    Q_PROPERTY(QVariantList labelled READ labelled NOTIFY marksChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)  // from the right edge
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // How much the items around scale this one: the bars are set on device pixels again when it
    // changes.
    Q_PROPERTY(qreal viewScale READ viewScale WRITE setViewScale NOTIFY viewScaleChanged)

public:
    explicit RulerTicks(QQuickItem* parent = nullptr);

    // Bar lengths (points) by level: whole units, halves, quarters / sixteenths..., finest steps.
    static constexpr double kLengths[] = {46, 32, 24, 15};

    QVariantList marks() const { return marks_; }
    void setMarks(const QVariantList& marks);
    QVariantList labelled() const { return labelled_; }
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal viewScale() const { return viewScale_; }
    void setViewScale(qreal scale);

    // The bar of each mark in item coordinates (what is drawn).
    std::vector<QRectF> bars() const;

signals:
    void marksChanged();
    void mirroredChanged();
    void colorChanged();
    void viewScaleChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Mark {
        double y;
        int level;
    };
    QVariantList marks_;
    QVariantList labelled_;
    std::vector<Mark> parsed_;
    bool mirrored_ = false;
    QColor color_ = Qt::black;
    qreal viewScale_ = 1;
};

}  // namespace pk
