#pragma once
// "Price Grab"'s chart on screen: the controller's chart picture shown as the item's texture,
// with no encoding in between. The picture is fetched when the controller redraws it, in the
// item's polish, so a new chart scale set by the view takes effect before the first fetch.

#include "PriceCompareViewController.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pk {

class PriceChartItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(pk::PriceCompareViewController* controller READ controller WRITE setController NOTIFY
                   controllerChanged)
    // The size of the picture shown last (its pixels, the chart's points times its scale).
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY pictureChanged)

public:
    explicit PriceChartItem(QQuickItem* parent = nullptr);

    PriceCompareViewController* controller() const { return controller_; }
    void setController(PriceCompareViewController* controller);
    QSize pictureSize() const { return picture_.size(); }

signals:
    void controllerChanged();
    void pictureChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QPointer<PriceCompareViewController> controller_;
    QMetaObject::Connection redrawn_;
    QImage picture_;
    bool pictureChanged_ = false;
};

}  // namespace pk
