#include "TouchableImageZoom.h"

#include "foundation/AppContext.h"

#include <cmath>

namespace pk {

using pictures::ImageZoom;

TouchableImageZoom::TouchableImageZoom(QObject* parent)
    : TouchableImageZoom(AppContext::require("TouchableImageView").host, parent) {}

TouchableImageZoom::TouchableImageZoom(HostServices& host, QObject* parent) : QObject(parent), host_(host) {}

TouchableImageZoom::~TouchableImageZoom() { cancelTapTimer(); }

void TouchableImageZoom::setViewWidth(qreal w) {
    if (w == viewWidth_) return;
    viewWidth_ = w;
    emit viewChanged();
    emit zoomStateChanged();
}

void TouchableImageZoom::setViewHeight(qreal h) {
    if (h == viewHeight_) return;
    viewHeight_ = h;
    emit viewChanged();
    emit zoomStateChanged();
}

void TouchableImageZoom::setDoubleTapEnabled(bool enabled) {
    if (enabled == doubleTapEnabled_) return;
    doubleTapEnabled_ = enabled;
    emit doubleTapEnabledChanged();
}

qreal TouchableImageZoom::originX() const {
    return ImageZoom::contentOrigin(contentWidth(), contentHeight(), viewWidth_, viewHeight_).x;
}

qreal TouchableImageZoom::originY() const {
    return ImageZoom::contentOrigin(contentWidth(), contentHeight(), viewWidth_, viewHeight_).y;
}

void TouchableImageZoom::displayImage(qreal width, qreal height) {
    const bool valid = std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
    pictureWidth_ = valid ? width : 0;
    pictureHeight_ = valid ? height : 0;
    range_ = {};
    state_ = {};
    animated_ = false;
    emit pictureChanged();
    emit zoomStateChanged();
    if (valid) configureForImageSize();
}

void TouchableImageZoom::configureForImageSize() {
    if (!hasPicture()) return;
    range_ = ImageZoom::configureForImageSize(pictureWidth_, pictureHeight_, viewWidth_, viewHeight_);
    emit pictureChanged();
    const double zoom = range_.initial;
    setState({zoom,
              ImageZoom::centredOffset(pictureWidth_ * zoom, pictureHeight_ * zoom, viewWidth_, viewHeight_)},
             false);
}

void TouchableImageZoom::centerImageAfterZoom() {
    setState(
        {state_.zoom, ImageZoom::centredOffset(contentWidth(), contentHeight(), viewWidth_, viewHeight_)},
        false);
}

void TouchableImageZoom::resetZoomScale() { configureForImageSize(); }

void TouchableImageZoom::tapped(qreal x, qreal y, int tapCount, qreal contentX, qreal contentY) {
    if (tapCount <= 1) {
        if (!doubleTapEnabled_) {
            emit singleTap();
            return;
        }
        // A tap while a single tap waits is the second half of a double tap the platform did
        // not count as one: it only stops the wait.
        if (tapTimer_) {
            cancelTapTimer();
            return;
        }
        tapTimer_ = host_.startTimer(kSingleTapDelay, false, lifetime_.guard([this] {
            tapTimer_ = 0;
            emit singleTap();
        }));
        return;
    }
    cancelTapTimer();
    if (!doubleTapEnabled_ || !hasPicture()) return;
    state_.offset = {contentX, contentY};
    setState(
        ImageZoom::doubleTap(state_, x, y, pictureWidth_, pictureHeight_, viewWidth_, viewHeight_, range_),
        true);
    emit doubleTap();
}

void TouchableImageZoom::scrolled(qreal contentX, qreal contentY) {
    state_.offset = {contentX, contentY};  // the view is already there: no change to report
}

void TouchableImageZoom::zoomBy(qreal factor, qreal x, qreal y) {
    if (!hasPicture()) return;
    setState(ImageZoom::zoomAround(state_, factor, x, y, pictureWidth_, pictureHeight_, viewWidth_,
                                   viewHeight_, range_),
             false);
}

void TouchableImageZoom::setState(const pictures::ZoomState& state, bool animated) {
    state_ = state;
    animated_ = animated;
    emit zoomStateChanged();
}

void TouchableImageZoom::cancelTapTimer() {
    if (!tapTimer_) return;
    host_.cancelTimer(tapTimer_);
    tapTimer_ = 0;
}

}  // namespace pk
