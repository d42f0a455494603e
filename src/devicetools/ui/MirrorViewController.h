#pragma once
// The mirror (tool ID 21): the front camera's picture, mirrored, over the whole screen, under an
// overlay with an exit and a help button. Pinch, rotate and drag move the picture; two taps or a
// shake put it back. The help shows by itself on the first opening only.

#include "devicetools/MirrorGestures.h"
#include "foundation/AppContext.h"
#include "foundation/ToolIds.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pk {

class MirrorViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY cameraChanged)
    Q_PROPERTY(bool cameraActive READ cameraActive NOTIFY cameraChanged)
    Q_PROPERTY(qreal effectiveScale READ effectiveScale NOTIFY transformChanged)
    Q_PROPERTY(qreal effectiveRotationDegrees READ effectiveRotationDegrees NOTIFY transformChanged)
    Q_PROPERTY(qreal translationX READ translationX NOTIFY transformChanged)
    Q_PROPERTY(qreal translationY READ translationY NOTIFY transformChanged)
    Q_PROPERTY(QString noCameraText READ noCameraText CONSTANT)

public:
    static constexpr int kToolID = ToolIds::Mirror;
    static constexpr const char* kHelpDismissedKey = "kMirrorHelpDismissed";
    static constexpr double kTransformAnimation = 0.025;

    explicit MirrorViewController(QObject* parent = nullptr);
    explicit MirrorViewController(AppContext& context, QObject* parent = nullptr);
    ~MirrorViewController() override;

    bool hasCamera() const { return hasCamera_; }
    bool cameraActive() const { return cameraActive_; }
    qreal effectiveScale() const { return gestures_.transform().scale; }
    qreal effectiveRotationDegrees() const;
    qreal translationX() const { return gestures_.transform().translationX; }
    qreal translationY() const { return gestures_.transform().translationY; }
    QString noCameraText() const;
    bool receivesShakes() const { return receivesShakes_; }

    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewDidDisappear();
    Q_INVOKABLE void handlePinchBegan();
    Q_INVOKABLE void handlePinchFrom(qreal scale, bool inside);
    Q_INVOKABLE void handleRotationBegan();
    Q_INVOKABLE void handleRotationFrom(qreal radians, bool inside);
    Q_INVOKABLE void handleDragBegan(qreal x, qreal y);
    Q_INVOKABLE void handleDragFrom(qreal x, qreal y, bool inside);
    Q_INVOKABLE void handleDoubleTapFrom();
    Q_INVOKABLE void handleShake();
    Q_INVOKABLE void applyDefaults();
    Q_INVOKABLE void mirrorHelp();
    Q_INVOKABLE void mirrorExit();
    Q_INVOKABLE QString text(const QString& key) const;

signals:
    void cameraChanged();
    void transformChanged();

private:
    void becomeShakeReceiver();
    void stopShakes();

    AppContext& ctx_;
    MirrorGestures gestures_;
    ShakeDetector shake_;
    bool hasCamera_ = false;
    bool cameraActive_ = false;
    bool setUp_ = false;
    bool receivesShakes_ = false;
};

}  // namespace pk
