#pragma once
// The level (tool ID 4). Two modes: the surface level (lying flat, a bubble in a circle and two
// readouts) and the bar level (standing on the long edge, a bubble in a vial and one readout);
// readouts in degrees, slope percent or roof pitch. Each mode can be locked and calibrated in
// two steps; the offsets are stored. The toolbar appears on a touch and hides 3 s later.
//
// This controller holds the state of both level views (InclinometerView), both calibration
// views (CalibrationView) and the toolbar (ClinometerToolbarViewController). It takes the
// accelerometer while its screen is shown.

#include "devicetools/InclinometerMath.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "foundation/ToolIds.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace pk {

class InclinometerViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int inclinometerMode READ inclinometerMode NOTIFY modeChanged)
    Q_PROPERTY(int unit READ unit NOTIFY readingChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY modeChanged)
    // Surface level: the first and second readouts, and the bubble's move (subtracted from the
    // circle's centre), points.
    Q_PROPERTY(QString surfaceReadout1 READ surfaceReadout1 NOTIFY readingChanged)
    Q_PROPERTY(QString surfaceReadout2 READ surfaceReadout2 NOTIFY readingChanged)
    Q_PROPERTY(qreal surfaceBubbleDx READ surfaceBubbleDx NOTIFY readingChanged)
    Q_PROPERTY(qreal surfaceBubbleDy READ surfaceBubbleDy NOTIFY readingChanged)
    // Bar level: the readout and the bubble's vertical move from the vial's centre, points.
    Q_PROPERTY(QString barReadout READ barReadout NOTIFY readingChanged)
    Q_PROPERTY(qreal barBubbleOffset READ barBubbleOffset NOTIFY readingChanged)
    // Calibration view of the current mode.
    Q_PROPERTY(bool calibrating READ calibrating NOTIFY calibrationChanged)
    Q_PROPERTY(bool calibrate2Enabled READ calibrate2Enabled NOTIFY calibrationChanged)
    Q_PROPERTY(QString calibrationMessage READ calibrationMessage NOTIFY calibrationChanged)
    Q_PROPERTY(bool toolbarVisible READ toolbarVisible NOTIFY toolbarVisibleChanged)
    Q_PROPERTY(bool sensorAvailable READ sensorAvailable CONSTANT)
    Q_PROPERTY(QString noSensorMessage READ noSensorMessage CONSTANT)

public:
    static constexpr int kToolID = ToolIds::Level;
    static constexpr double kToolbarTime = 3.0;  // seconds the toolbar stays after a touch
    static constexpr const char* kBarOffsetKey = "kCalibrationOffsetKeyForBubble";
    static constexpr const char* kSurfaceXOffsetKey = "kCalibrationOffsetXKeyForSurface";
    static constexpr const char* kSurfaceYOffsetKey = "kCalibrationOffsetYKeyForSurface";
    enum Mode { Surface = 0, Bar = 1 };
    enum Unit { Degree = 0, Slope = 1, Pitch = 2 };
    Q_ENUM(Mode)
    Q_ENUM(Unit)

    explicit InclinometerViewController(QObject* parent = nullptr);
    explicit InclinometerViewController(AppContext& context, QObject* parent = nullptr);
    ~InclinometerViewController() override;

    static void registerDefaults(AppContext& context);
    // Arguments for demonstrations such as the screenshot tour: the level opens showing this
    // settled sample in this mode (and its calibration view when asked), as if the sensor gave it.
    static PlistDict sampleArguments(const AccelerationSample& sample, int mode, bool calibrating);

    QString title() const;
    int inclinometerMode() const { return mode_; }
    int unit() const { return unit_; }
    bool locked() const { return mode_ == Surface ? lockOnSurface_ : lockOnBubble_; }
    QString surfaceReadout1() const { return readout(-tiltY()); }
    QString surfaceReadout2() const { return readout(tiltX()); }
    qreal surfaceBubbleDx() const { return InclinometerMath::surfaceBubbleOffset(tiltX(), tiltY()).dx; }
    qreal surfaceBubbleDy() const { return InclinometerMath::surfaceBubbleOffset(tiltX(), tiltY()).dy; }
    QString barReadout() const { return readout(-barAngle()); }
    qreal barBubbleOffset() const { return InclinometerMath::barBubbleOffset(barAngle()); }
    bool calibrating() const { return calibrating_; }
    bool calibrate2Enabled() const;
    QString calibrationMessage() const;
    bool toolbarVisible() const { return toolbarVisible_; }
    bool sensorAvailable() const { return sensorAvailable_; }
    QString noSensorMessage() const;
    double calibrationOffset() const { return offset_; }
    double calibrationOffsetX() const { return offsetX_; }
    double calibrationOffsetY() const { return offsetY_; }

    // One accelerometer sample.
    void accelerometerDidAccelerate(const AccelerationSample& s);

    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewWillDisappear();
    // Toolbar.
    Q_INVOKABLE void showView();  // a touch on the screen
    Q_INVOKABLE void lockUnlock();
    Q_INVOKABLE void calibration();
    Q_INVOKABLE void gotoBubble();
    Q_INVOKABLE void gotoSurface();
    Q_INVOKABLE void setToDegree();
    Q_INVOKABLE void setToSlope();
    Q_INVOKABLE void setToPitch();
    Q_INVOKABLE void exitToHome();
    // Calibration view.
    Q_INVOKABLE void calibrate1Action();
    Q_INVOKABLE void calibrate2Action();
    Q_INVOKABLE void calibrateDoneAction();
    Q_INVOKABLE QString text(const QString& key) const;

signals:
    void modeChanged();
    void readingChanged();
    void calibrationChanged();
    void toolbarVisibleChanged();

private:
    QString readout(double v) const;
    double tiltX() const { return reading_.rawX + offsetX_; }
    double tiltY() const { return reading_.rawY + offsetY_; }
    double barAngle() const { return reading_.raw + offset_; }
    void updateReading();
    void toolbarUsed();
    void hideToolbar();
    void setMode(int mode);
    void resetCalibrationView();

    AppContext& ctx_;
    InclinometerFilter bar_, surface_;
    InclinometerReading reading_;
    double offset_ = 0, offsetX_ = 0, offsetY_ = 0;
    double first_ = InclinometerMath::kNoReading, firstX_ = InclinometerMath::kNoReading,
           firstY_ = InclinometerMath::kNoReading;
    int mode_ = Surface;
    int unit_ = Degree;
    bool lockOnSurface_ = false, lockOnBubble_ = false;
    bool calibrating_ = false;
    bool toolbarVisible_ = false;
    bool shown_ = false;
    bool sensorAvailable_ = false;
    TimerId toolbarTimer_ = 0;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
