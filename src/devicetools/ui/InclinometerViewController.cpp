#include "InclinometerViewController.h"

#include "app/ToolRegistry.h"
#include "foundation/CommonUI.h"
#include "foundation/Strings.h"

#include <cstdio>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string inclinometer(const std::string& key) { return Strings::tr("inclinometer", key); }

}  // namespace

InclinometerViewController::InclinometerViewController(QObject* parent)
    : InclinometerViewController(AppContext::require("InclinometerViewController"), parent) {}

InclinometerViewController::InclinometerViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    registerDefaults(ctx_);
    offset_ = ctx_.settings.doubleForKey(kBarOffsetKey);
    offsetX_ = ctx_.settings.doubleForKey(kSurfaceXOffsetKey);
    offsetY_ = ctx_.settings.doubleForKey(kSurfaceYOffsetKey);
    sensorAvailable_ = ctx_.host.accelerometerAvailable();
    const ScreenRequest request = ctx_.host.visibleScreenRequest();
    if (request.has("sampleX")) {
        // A settled sample: both filters hold it as if it had arrived for a long time.
        bar_ = surface_ =
            InclinometerFilter{request.argument("sampleX").toDouble(), request.argument("sampleY").toDouble(),
                               request.argument("sampleZ").toDouble()};
        sensorAvailable_ = true;
        mode_ = request.argument("mode").toInteger() == Bar ? Bar : Surface;
        calibrating_ = request.argument("calibrating").toBool();
        updateReading();
    }
}

InclinometerViewController::~InclinometerViewController() { viewWillDisappear(); }

void InclinometerViewController::registerDefaults(AppContext& context) {
    for (const char* key : {kBarOffsetKey, kSurfaceXOffsetKey, kSurfaceYOffsetKey})
        context.settings.registerDefault(key, 0.0);
}

PlistDict InclinometerViewController::sampleArguments(const AccelerationSample& sample, int mode,
                                                      bool calibrating) {
    return {{"sampleX", sample.x},
            {"sampleY", sample.y},
            {"sampleZ", sample.z},
            {"mode", mode},
            {"calibrating", calibrating}};
}

QString InclinometerViewController::title() const {
    return q(ctx_.nameForToolID(kToolID, ToolRegistry::defaultName(kToolID).value_or("")));
}

QString InclinometerViewController::text(const QString& key) const {
    return q(Strings::tr("common", key.toStdString()));
}

QString InclinometerViewController::noSensorMessage() const {
    return q(Strings::tr("common", "No motion sensor found on this computer."));
}

QString InclinometerViewController::readout(double v) const {
    switch (unit_) {
    case Slope:
        return q(InclinometerMath::radianToSlopeString(v));
    case Pitch:
        return q(InclinometerMath::radianToPitchString(v));
    default:
        return q(InclinometerMath::radianToAngleString(v));
    }
}

// ---- samples -------------------------------------------------------------------------------

void InclinometerViewController::viewDidAppear() {
    if (shown_) return;
    shown_ = true;
    if (ctx_.host.accelerometerAvailable())
        ctx_.host.startAccelerometerUpdates(
            InclinometerMath::kSampleInterval,
            lifetime_.guard([this](const AccelerationSample& s) { accelerometerDidAccelerate(s); }));
}

void InclinometerViewController::viewWillDisappear() {
    if (!shown_) return;
    shown_ = false;
    ctx_.host.stopAccelerometerUpdates();
    hideToolbar();
}

void InclinometerViewController::accelerometerDidAccelerate(const AccelerationSample& s) {
    if (!lockOnBubble_) bar_.add(s);
    if (!lockOnSurface_) surface_.add(s);
    updateReading();
}

void InclinometerViewController::updateReading() {
    reading_ = InclinometerMath::readingFor(mode_ == Bar ? bar_ : surface_);
    emit readingChanged();
}

// ---- toolbar -------------------------------------------------------------------------------

void InclinometerViewController::showView() {
    if (!toolbarVisible_) {
        toolbarVisible_ = true;
        emit toolbarVisibleChanged();
    }
    if (toolbarTimer_) ctx_.host.cancelTimer(toolbarTimer_);
    toolbarTimer_ = ctx_.host.startTimer(kToolbarTime, false, lifetime_.guard([this] {
        toolbarTimer_ = 0;
        hideToolbar();
    }));
}

void InclinometerViewController::hideToolbar() {
    if (toolbarTimer_) ctx_.host.cancelTimer(toolbarTimer_);
    toolbarTimer_ = 0;
    if (!toolbarVisible_) return;
    toolbarVisible_ = false;
    emit toolbarVisibleChanged();
}

void InclinometerViewController::toolbarUsed() {
    CommonUI::playKeyboardSound(ctx_);
    showView();
}

void InclinometerViewController::lockUnlock() {
    toolbarUsed();
    (mode_ == Surface ? lockOnSurface_ : lockOnBubble_) = !locked();
    emit modeChanged();
}

void InclinometerViewController::setMode(int mode) {
    toolbarUsed();
    if (mode == mode_) return;
    mode_ = mode;
    if (calibrating_) resetCalibrationView();
    calibrating_ = false;
    emit modeChanged();
    emit calibrationChanged();
    updateReading();
}

void InclinometerViewController::gotoBubble() { setMode(Bar); }
void InclinometerViewController::gotoSurface() { setMode(Surface); }

void InclinometerViewController::setToDegree() {
    toolbarUsed();
    unit_ = Degree;
    emit readingChanged();
}
void InclinometerViewController::setToSlope() {
    toolbarUsed();
    unit_ = Slope;
    emit readingChanged();
}
void InclinometerViewController::setToPitch() {
    toolbarUsed();
    unit_ = Pitch;
    emit readingChanged();
}

void InclinometerViewController::exitToHome() {
    CommonUI::playKeyboardSound(ctx_);
    viewWillDisappear();
    ctx_.host.popToRootScreen(true);
}

// ---- calibration ---------------------------------------------------------------------------

bool InclinometerViewController::calibrate2Enabled() const {
    return mode_ == Bar
               ? first_ != InclinometerMath::kNoReading
               : (firstX_ != InclinometerMath::kNoReading || firstY_ != InclinometerMath::kNoReading);
}

QString InclinometerViewController::calibrationMessage() const {
    const bool second = calibrate2Enabled();
    if (mode_ == Bar) return q(inclinometer(second ? "Calibrate2Msg" : "Calibrate1Msg"));
    return q(inclinometer(second ? "CalibrateSurface2Msg" : "CalibrateSurface1Msg"));
}

void InclinometerViewController::calibration() {
    toolbarUsed();
    resetCalibrationView();
    calibrating_ = !calibrating_;
    emit calibrationChanged();
}

void InclinometerViewController::resetCalibrationView() {
    first_ = firstX_ = firstY_ = InclinometerMath::kNoReading;
    emit calibrationChanged();
}

void InclinometerViewController::calibrate1Action() {
    CommonUI::playKeyboardSound(ctx_);
    // The raw angles of the visible mode.
    first_ = reading_.raw;
    firstX_ = reading_.rawX;
    firstY_ = reading_.rawY;
    emit calibrationChanged();
}

void InclinometerViewController::calibrate2Action() {
    CommonUI::playKeyboardSound(ctx_);
    bool changed = false;
    auto offsetFrom = [&](double& first, double current, double& offset, const char* key) {
        if (first == InclinometerMath::kNoReading) {
            std::fprintf(stderr, " no initial reading, can't calculate offset\n");
            return;
        }
        offset = InclinometerMath::calibrationOffset(first, current);
        ctx_.settings.setDouble(key, offset);
        first = InclinometerMath::kNoReading;
        changed = true;
    };
    if (mode_ == Bar) {
        offsetFrom(first_, reading_.raw, offset_, kBarOffsetKey);
    } else {
        offsetFrom(firstX_, reading_.rawX, offsetX_, kSurfaceXOffsetKey);
        offsetFrom(firstY_, reading_.rawY, offsetY_, kSurfaceYOffsetKey);
    }
    if (!changed) return;
    ctx_.settings.synchronize();
    resetCalibrationView();
    updateReading();
    ctx_.host.showAlert(Alert{Strings::tr("common", "Info"),
                              inclinometer("CalibrationDone"),
                              {inclinometer("Restart"), inclinometer("Done")}},
                        lifetime_.guard([this](int button) {
                            if (button == 1)
                                calibrateDoneAction();
                            else
                                resetCalibrationView();
                        }));
}

void InclinometerViewController::calibrateDoneAction() {
    resetCalibrationView();
    if (!calibrating_) return;
    calibrating_ = false;
    emit calibrationChanged();
}

}  // namespace pk
