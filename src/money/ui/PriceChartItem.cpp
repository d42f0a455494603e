#include "PriceChartItem.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace pk {

PriceChartItem::PriceChartItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void PriceChartItem::setController(PriceCompareViewController* controller) {
    if (controller_ == controller) return;
    if (redrawn_) disconnect(redrawn_);
    controller_ = controller;
    if (controller_)
        redrawn_ =
            connect(controller_, &PriceCompareViewController::chartChanged, this, [this] { polish(); });
    polish();
    emit controllerChanged();
}

void PriceChartItem::updatePolish() {
    QImage picture;
    if (controller_) {
        const Image& chart = controller_->chartPicture();
        if (!chart.isNull())
            // The chart is opaque: shown as RGB, as a decoded picture would be.
            picture =
                QImage(chart.rgba.data(), chart.width, chart.height, chart.width * 4, QImage::Format_RGBA8888)
                    .convertToFormat(QImage::Format_RGB32);
    }
    picture_ = picture;
    pictureChanged_ = true;
    update();
    emit pictureChanged();
}

QSGNode* PriceChartItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (picture_.isNull() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(QSGTexture::Linear);
        pictureChanged_ = true;
    }
    if (pictureChanged_) {
        node->setTexture(window()->createTextureFromImage(picture_, QQuickWindow::TextureHasMipmaps));
        pictureChanged_ = false;
    }
    node->setRect(boundingRect());
    return node;
}

}  // namespace pk
