#include "RulerViewController.h"

#include "app/ToolRegistry.h"
#include "foundation/CommonUI.h"
#include "foundation/Strings.h"

#include <QVariantMap>

#include <cmath>

namespace pk {

namespace {

constexpr const char* kUnitKey = "kDefaultRulerUnit";
constexpr const char* kLeftToRightKey = "kDefaultRulerLeftToRight";
constexpr const char* kOffsetKey = "kDefaultRulerOffset";
constexpr const char* kNeedlePosKey = "kDefaultRulerNeedlePos";

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

RulerViewController::RulerViewController(QObject* parent)
    : RulerViewController(AppContext::require("RulerViewController"), parent) {}

RulerViewController::RulerViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    registerDefaults(ctx_);
    const SettingsStore& s = ctx_.settings;
    scale_.unit = s.integerForKey(kUnitKey) == 1 ? RulerUnit::Centimetre : RulerUnit::Inch;
    scale_.leftToRight = s.boolForKey(kLeftToRightKey);
    const double offset = s.doubleForKey(kOffsetKey);
    scale_.offset =
        std::isfinite(offset) ? std::fmin(std::fmax(offset, 0.0), RulerScale::kMaximumOffset) : 0.0;
    const double needle = s.doubleForKey(kNeedlePosKey);
    scale_.needlePos = std::isfinite(needle) ? needle : RulerScale::kDefaultNeedlePos;
}

void RulerViewController::registerDefaults(AppContext& context) {
    SettingsStore& s = context.settings;
    s.registerDefault(kUnitKey, 0LL);
    s.registerDefault(kLeftToRightKey, "YES");
    s.registerDefault(kOffsetKey, 0.0);
    s.registerDefault(kNeedlePosKey, RulerScale::kDefaultNeedlePos);
}

QString RulerViewController::title() const {
    return q(ctx_.nameForToolID(kToolID, ToolRegistry::defaultName(kToolID).value_or("")));
}

QString RulerViewController::text(const QString& key) const {
    return q(Strings::tr("common", key.toStdString()));
}

void RulerViewController::setScreenHeight(qreal h) {
    if (!(h > 10) || h == scale_.screenHeight()) return;
    scale_.setScreenHeight(h);
    // A needle left below a shorter screen comes back onto it.
    if (!scale_.acceptsNeedleAt(scale_.needlePos)) scale_.needlePos = std::fmax(1, h - 4);
    emit scaleChanged();
    emit readingChanged();
}

QString RulerViewController::wholeText() const { return q(scale_.reading().wholeText); }
QString RulerViewController::fractionText() const { return q(scale_.reading().fractionText); }
QString RulerViewController::unitName() const {
    return q(Strings::tr("unit", scale_.unit == RulerUnit::Centimetre ? "cm" : "inch"));
}

QString RulerViewController::otherUnitSymbol() const {
    return q(Strings::tr("unitShort", scale_.unit == RulerUnit::Centimetre ? "inches" : "centimeters"));
}

QVariantList RulerViewController::marks(RulerUnit unit) const {
    const double perUnit =
        unit == RulerUnit::Inch ? RulerScale::kPointsPerInch : RulerScale::kPointsPerCentimetre;
    const int steps = unit == RulerUnit::Inch ? 16 : 10;  // sixteenths, millimetres
    const double step = perUnit / steps;
    // The scale positions (points from zero) that fall on the screen.
    const double from = std::fmax(0, scale_.offset - 8);
    const double to = scale_.offset + scale_.screenHeight() + 8;
    QVariantList out;
    for (long k = static_cast<long>(std::ceil(from / step)); k * step <= to; ++k) {
        const long inUnit = k % steps;
        const int level =
            inUnit == 0 ? 0
                        : (inUnit * 2 == steps ? 1 : (unit == RulerUnit::Inch && inUnit % 4 == 0 ? 2 : 3));
        QVariantMap m{{"y", scale_.screenPositionOf(static_cast<double>(k) * step)}, {"level", level}};
        if (level == 0) m.insert("label", QString::number(k / steps));
        out.append(m);
    }
    return out;
}

qreal RulerViewController::pointScale() const {
    const double factor = calibrationFactor_.value_or(1);
    return PhysicalRuler::effectivePointsPerMillimetre(screenPointsPerMm_, factor) /
           PhysicalRuler::kFallbackPointsPerMillimetre;
}

qreal RulerViewController::cardLength() const {
    return PhysicalRuler::kCardWidthMillimetres *
           PhysicalRuler::effectivePointsPerMillimetre(screenPointsPerMm_, calibrationFactor_.value_or(1));
}

void RulerViewController::setScreen(const QString& name, int widthPixels, int heightPixels, qreal logicalDpi,
                                    qreal itemScale, qreal devicePixelRatio) {
    // Qt counts the density in logical pixels; the arithmetic takes device pixels.
    screenPointsPerMm_ =
        PhysicalRuler::pointsPerMillimetre(logicalDpi * devicePixelRatio, itemScale, devicePixelRatio);
    calibrationKey_ = PhysicalRuler::calibrationKey(name.toStdString(), widthPixels, heightPixels);
    calibrationFactor_.reset();
    if (ctx_.settings.objectForKey(calibrationKey_)) {
        const double stored = ctx_.settings.doubleForKey(calibrationKey_);
        const double limit = PhysicalRuler::kMaxCalibrationFactor;
        if (std::isfinite(stored) && stored >= 1 / limit && stored <= limit) calibrationFactor_ = stored;
    }
    emit physicalScaleChanged();
}

bool RulerViewController::calibrate(qreal cardItemUnits) {
    const auto factor = PhysicalRuler::calibrationFactor(cardItemUnits, screenPointsPerMm_);
    if (!factor) return false;
    calibrationFactor_ = factor;
    ctx_.settings.setDouble(calibrationKey_, *factor);
    ctx_.settings.synchronize();
    emit physicalScaleChanged();
    return true;
}

void RulerViewController::setNeedleView(qreal y) {
    if (!scale_.moveNeedle(y)) return;
    ctx_.settings.setDouble(kNeedlePosKey, scale_.needlePos);
    emit readingChanged();
}

void RulerViewController::layoutRulerViews(qreal dy) {
    if (scale_.scrollBy(dy)) {
        emit scaleChanged();
        emit readingChanged();
    }
}

void RulerViewController::storeOffset() {
    ctx_.settings.setDouble(kOffsetKey, scale_.offset);
    ctx_.settings.synchronize();
}

void RulerViewController::touchBegan(qreal y) {
    needleMoveBegan_ = std::fabs(y - scale_.needlePos) <= needleGrip_;
    rulerMoveBegan_ = !needleMoveBegan_;
    rulerMoveStartPoint_ = y;
}

void RulerViewController::touchMoved(qreal y) {
    if (needleMoveBegan_) {
        setNeedleView(y);
    } else if (rulerMoveBegan_) {
        layoutRulerViews(y - rulerMoveStartPoint_);
        rulerMoveStartPoint_ = y;
    }
}

void RulerViewController::touchEnded(qreal y) {
    if (needleMoveBegan_) {
        setNeedleView(y);
        ctx_.settings.synchronize();
    } else if (rulerMoveBegan_) {
        layoutRulerViews(y - rulerMoveStartPoint_);
        storeOffset();
    }
    needleMoveBegan_ = rulerMoveBegan_ = false;
}

void RulerViewController::addPosition() {
    CommonUI::playKeyboardSound(ctx_);
    if (!scale_.addPosition()) return;
    storeOffset();
    emit scaleChanged();
    emit readingChanged();
}

void RulerViewController::clear() {
    CommonUI::playKeyboardSound(ctx_);
    scale_.clear();
    storeOffset();
    emit scaleChanged();
    emit readingChanged();
}

void RulerViewController::swapUpDown() {
    CommonUI::playKeyboardSound(ctx_);
    scale_.swapUnit();
    ctx_.settings.setInteger(kUnitKey, static_cast<int>(scale_.unit));
    ctx_.settings.synchronize();
    emit scaleChanged();
    emit readingChanged();
}

void RulerViewController::swapLR() {
    CommonUI::playKeyboardSound(ctx_);
    scale_.swapDirection();
    // The needle stays where the finger left it, on the screen of the new direction.
    if (!scale_.acceptsNeedleAt(scale_.needlePos)) scale_.needlePos = RulerScale::kDefaultNeedlePos;
    ctx_.settings.setString(kLeftToRightKey, scale_.leftToRight ? "YES" : "NO");
    storeOffset();
    emit scaleChanged();
    emit readingChanged();
}

void RulerViewController::exitRuler() {
    CommonUI::playKeyboardSound(ctx_);
    ctx_.host.popToRootScreen(true);
}

}  // namespace pk
