#pragma once
// The zooming picture view's behaviour, for TouchableImageView.qml: the zoom range of the shown
// picture, the view's zoom and scroll position, and what taps, double taps, the mouse wheel and
// pinches do. A single tap waits 0.35 s (on the host's clock) for a second tap when a double tap
// has a meaning, else it is reported at once.

#include "devicetools/ImageZoom.h"
#include "foundation/Lifetime.h"
#include "platform/HostServices.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pk {

class TouchableImageZoom : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal pictureWidth READ pictureWidth NOTIFY pictureChanged)
    Q_PROPERTY(qreal pictureHeight READ pictureHeight NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(qreal viewWidth READ viewWidth WRITE setViewWidth NOTIFY viewChanged)
    Q_PROPERTY(qreal viewHeight READ viewHeight WRITE setViewHeight NOTIFY viewChanged)
    Q_PROPERTY(
        bool doubleTapEnabled READ doubleTapEnabled WRITE setDoubleTapEnabled NOTIFY doubleTapEnabledChanged)
    Q_PROPERTY(qreal zoom READ zoom NOTIFY zoomStateChanged)
    Q_PROPERTY(qreal initialZoom READ initialZoom NOTIFY pictureChanged)
    Q_PROPERTY(qreal minimumZoom READ minimumZoom NOTIFY pictureChanged)
    Q_PROPERTY(qreal maximumZoom READ maximumZoom NOTIFY pictureChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY zoomStateChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY zoomStateChanged)
    Q_PROPERTY(qreal contentX READ contentX NOTIFY zoomStateChanged)
    Q_PROPERTY(qreal contentY READ contentY NOTIFY zoomStateChanged)
    // Where a picture smaller than the view sits inside it.
    Q_PROPERTY(qreal originX READ originX NOTIFY zoomStateChanged)
    Q_PROPERTY(qreal originY READ originY NOTIFY zoomStateChanged)
    // True while the last change should be animated (a double tap).
    Q_PROPERTY(bool animated READ animated NOTIFY zoomStateChanged)

public:
    static constexpr double kSingleTapDelay = 0.35;

    explicit TouchableImageZoom(QObject* parent = nullptr);
    explicit TouchableImageZoom(HostServices& host, QObject* parent = nullptr);
    ~TouchableImageZoom() override;

    qreal pictureWidth() const { return pictureWidth_; }
    qreal pictureHeight() const { return pictureHeight_; }
    bool hasPicture() const { return pictureWidth_ > 0 && pictureHeight_ > 0; }
    qreal viewWidth() const { return viewWidth_; }
    qreal viewHeight() const { return viewHeight_; }
    void setViewWidth(qreal w);
    void setViewHeight(qreal h);
    bool doubleTapEnabled() const { return doubleTapEnabled_; }
    void setDoubleTapEnabled(bool enabled);
    qreal zoom() const { return state_.zoom; }
    qreal initialZoom() const { return range_.initial; }
    qreal minimumZoom() const { return range_.minimum; }
    qreal maximumZoom() const { return range_.maximum; }
    qreal contentWidth() const { return pictureWidth_ * state_.zoom; }
    qreal contentHeight() const { return pictureHeight_ * state_.zoom; }
    qreal contentX() const { return state_.offset.x; }
    qreal contentY() const { return state_.offset.y; }
    qreal originX() const;
    qreal originY() const;
    bool animated() const { return animated_; }
    bool singleTapPending() const { return tapTimer_ != 0; }

    // Shows a picture of this size (0 × 0: none) at zoom 1, then at its initial zoom, centred.
    Q_INVOKABLE void displayImage(qreal width, qreal height);
    // The zoom range for the picture and the current view size; the picture opens centred.
    Q_INVOKABLE void configureForImageSize();
    Q_INVOKABLE void centerImageAfterZoom();
    Q_INVOKABLE void resetZoomScale();
    // A finished tap at (x, y) in view coordinates; the view's scroll position as it stands.
    Q_INVOKABLE void tapped(qreal x, qreal y, int tapCount, qreal contentX, qreal contentY);
    // The user scrolled the view.
    Q_INVOKABLE void scrolled(qreal contentX, qreal contentY);
    // A wheel step or pinch step around (x, y) in view coordinates.
    Q_INVOKABLE void zoomBy(qreal factor, qreal x, qreal y);

signals:
    void pictureChanged();
    void viewChanged();
    void doubleTapEnabledChanged();
    void zoomStateChanged();
    void singleTap();
    void doubleTap();

private:
    void setState(const pictures::ZoomState& state, bool animated);
    void cancelTapTimer();

    HostServices& host_;
    qreal pictureWidth_ = 0, pictureHeight_ = 0;
    qreal viewWidth_ = 320, viewHeight_ = 480;
    bool doubleTapEnabled_ = true;
    pictures::ZoomRange range_;
    pictures::ZoomState state_;
    bool animated_ = false;
    TimerId tapTimer_ = 0;
    // Host callbacks (alerts, sheets, timers, passcode checks) run only while this lives.
    Lifetime lifetime_;
};

}  // namespace pk
