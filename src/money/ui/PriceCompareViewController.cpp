#include "PriceCompareViewController.h"

#include "app/ToolRegistry.h"
#include "foundation/InstructionAlert.h"
#include "foundation/MailExport.h"
#include "foundation/Strings.h"
#include "money/PriceCompare.h"
#include "money/PriceCompareCsv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string common(const std::string& key) { return Strings::tr("common", key); }

// The fields' keys in input order, then the outputs'.
constexpr const char* kInputKeys[4] = {"SavedValuePriceA", "SavedValuePriceB", "SavedValueSizeA",
                                       "SavedValueSizeB"};
constexpr const char* kOutputKeys[3] = {"SavedValueUnitPriceA", "SavedValueUnitPriceB", "SavedValueCompare"};

QRectF widened(const QRectF& frame) { return frame.adjusted(-20, -20, 20, 10); }

// The pad keeps its target within 41 to 144 points from the top. A field's place is handed over
// shifted so that this band ends just above the pad's resting top; a field above that point
// counts as at the band's top, so that the view moves back to rest but never further down.
double padBandTop(double fieldTop, double padTop) {
    return padTop > 0 ? std::max(41.0, fieldTop + 144 - (padTop - 1)) : fieldTop;
}

}  // namespace

PriceCompareViewController::PriceCompareViewController(QObject* parent)
    : PriceCompareViewController(AppContext::require("PriceCompareViewController"), parent) {}

PriceCompareViewController::PriceCompareViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), numPad_(new ANumPadViewController(context, this)) {
    registerDefaults(ctx_);
    ANumPadViewControllerDelegate d;
    d.numberPadWillAppear = [this] { numberPadWillAppear(); };
    d.valueChanged = [this] { valueChanged(); };
    d.numberPadClickedNextButton = [this] { numberPadClickedNextButton(); };
    // No all-clear from the pad: its AC key clears the field being edited only (as its C key
    // does); a shake still clears all four.
    d.commitClose = [this] { commitClose(); };
    numPad_->setDelegate(d);
    shake_ = std::make_unique<ShakeToClear>(ctx_, [this] { commitAllClear(); });
    chart_.headerA = common("Price A");
    chart_.headerB = common("Price B");
    loading_ = true;
    load();
    loading_ = false;
}

PriceCompareViewController::~PriceCompareViewController() {
    viewWillDisappear();
    numPad_->setDelegate({});
}

void PriceCompareViewController::registerDefaults(AppContext& context) {
    const std::string zero = MoneyTexts().decimalText(0);
    for (const char* key : kInputKeys) context.settings.registerDefault(key, zero);
    for (const char* key : kOutputKeys) context.settings.registerDefault(key, zero);
}

void PriceCompareViewController::storeSample(AppContext& context) {
    const MoneyTexts t;
    SettingsStore& s = context.settings;
    s.setString(kInputKeys[PriceA], t.decimalText(3));
    s.setString(kInputKeys[PriceB], t.decimalText(4));
    s.setString(kInputKeys[SizeA], t.decimalText(2));
    s.setString(kInputKeys[SizeB], t.decimalText(3));
    s.setBool(InstructionAlert::shownOnceKey(InstructionTool::PriceGrab), true);
    s.synchronize();
}

QString PriceCompareViewController::title() const {
    return q(ctx_.nameForToolID(kToolID, ToolRegistry::defaultName(kToolID).value_or("")));
}

QString PriceCompareViewController::text(const QString& key) const { return q(common(key.toStdString())); }

QString PriceCompareViewController::input(int index) const {
    return index >= 0 && index < 4 ? inputs_[static_cast<std::size_t>(index)] : QString();
}

void PriceCompareViewController::setInput(int index, const QString& text) {
    if (index < 0 || index >= 4) return;
    QString& slot = inputs_[static_cast<std::size_t>(index)];
    if (slot == text) return;
    slot = text;
    emit textsChanged();
}

void PriceCompareViewController::setChartScale(qreal scale) {
    if (!(scale > 0 && scale <= 4) || scale == chartScale_) return;
    chartScale_ = scale;
    if (chartPending_)
        emit chartChanged();
    else
        drawChart();
}

// ---- loading and the calculation -----------------------------------------------------------

void PriceCompareViewController::load() {
    const SettingsStore& s = ctx_.settings;
    const std::string zero = texts_.decimalText(0);
    for (int k = 0; k < 4; ++k) {
        // A stored text that is not a number of the region starts from zero.
        const std::string t = s.stringForKey(kInputKeys[k]).value_or(zero);
        inputs_[static_cast<std::size_t>(k)] = q(texts_.parseDecimal(t) ? t : zero);
    }
    for (int k = 0; k < 3; ++k)
        outputs_[static_cast<std::size_t>(k)] = q(s.stringForKey(kOutputKeys[k]).value_or(zero));
    emit textsChanged();
    moveIndicatorToControl(PriceA);
    updateResultForPriceChecker();
}

void PriceCompareViewController::updateResultForPriceChecker() {
    double v[4];
    for (int k = 0; k < 4; ++k) v[k] = texts_.leadingNumber(input(k).toStdString());
    const UnitPrice a = PriceCompare::unitPrice(v[PriceA], v[SizeA]);
    const UnitPrice b = PriceCompare::unitPrice(v[PriceB], v[SizeB]);
    auto shown = [this](const UnitPrice& u, const char* enterQuantity) {
        switch (u.state) {
        case UnitPrice::State::EnterPrice:
            return q(common("Enter price"));
        case UnitPrice::State::EnterQuantity:
            return q(common(enterQuantity));
        case UnitPrice::State::NotANumber:
            return QStringLiteral("-");
        case UnitPrice::State::Value:
            break;
        }
        return q(texts_.decimalText(u.value));
    };
    outputs_ = {shown(a, "Enter quantity  "), shown(b, "  Enter quantity  "),
                q(common(PriceCompare::compare(a, b)))};
    emit textsChanged();

    drawChart();
    if (padTarget_ >= 0) moveIndicatorToControl(padTarget_);

    SettingsStore& s = ctx_.settings;
    for (int k = 0; k < 4; ++k) s.setString(kInputKeys[k], input(k).toStdString());
    for (int k = 0; k < 3; ++k)
        s.setString(kOutputKeys[k], outputs_[static_cast<std::size_t>(k)].toStdString());
    s.synchronize();
}

void PriceCompareViewController::drawChart() {
    // The chart reads the fields as they stand; a prompt or "-" counts as 0.
    auto value = [this](const QString& text) {
        return texts_.parseDecimal(text.toStdString()).value_or(0.0);
    };
    chart_.priceA = value(priceA());
    chart_.priceB = value(priceB());
    chart_.sizeA = value(sizeA());
    chart_.sizeB = value(sizeB());
    chart_.unitPriceA = value(unitPriceA());
    chart_.unitPriceB = value(unitPriceB());
    if (loading_) {
        chartPending_ = true;
        return;
    }
    renderChart();
    emit chartChanged();
}

void PriceCompareViewController::renderChart() const {
    const double scale = chartScale_;
    const PriceCheckerBarChartView& chart = chart_;
    Image picture =
        ctx_.host.drawPicture(static_cast<int>(std::lround(PriceCheckerBarChartView::kWidth * scale)),
                              static_cast<int>(std::lround(PriceCheckerBarChartView::kHeight * scale)),
                              [&chart, scale](Canvas& canvas) { chart.draw(canvas, scale); });
    chartPicture_ = std::move(picture);
    chartPending_ = false;
}

const Image& PriceCompareViewController::chartPicture() const {
    if (chartPending_) renderChart();
    return chartPicture_;
}

// ---- focus ---------------------------------------------------------------------------------

void PriceCompareViewController::targetPad(int index) {
    padTarget_ = index;
    const QRectF frame = frames_[static_cast<std::size_t>(index)];
    numPad_->setTextfield(NumPadTarget{[this, index](const std::string& text) { setInput(index, q(text)); },
                                       padBandTop(frame.y(), padTop_), frame.height()});
}

void PriceCompareViewController::moveIndicatorToControl(int input) {
    if (input < 0 || input > 3) return;
    stopBlinking();
    if (currentInput_ != input) {
        currentInput_ = input;
        emit currentInputChanged();
    }
    if (padTarget_ != input) targetPad(input);
    startBlinking();
}

void PriceCompareViewController::focusInput(int input) {
    if (input < 0 || input > 3) return;
    setInput(input, QStringLiteral("0"));
    numPad_->setText(QStringLiteral("0"));
    moveIndicatorToControl(input);
    if (!numPad_->isVisible()) numPad_->setContainerY(0);
    numPad_->showNumPad();
}

void PriceCompareViewController::setInputFrame(int index, qreal x, qreal y, qreal width, qreal height) {
    if (index >= 0 && index < 4) frames_[static_cast<std::size_t>(index)] = QRectF(x, y, width, height);
}

void PriceCompareViewController::touchBegan(qreal x, qreal y) {
    const QPointF p(x, y);
    for (int k = 0; k < 4; ++k)
        if (frames_[static_cast<std::size_t>(k)].contains(p)) return focusInput(k);
    for (int k = 0; k < 4; ++k)
        if (widened(frames_[static_cast<std::size_t>(k)]).contains(p)) return focusInput(k);
    if (numPad_->isVisible()) numPad_->hideNumPad();
}

// ---- pad callbacks -------------------------------------------------------------------------

void PriceCompareViewController::valueChanged() {
    moveIndicatorToControl(padTarget_);
    updateResultForPriceChecker();
}

void PriceCompareViewController::commitClose() { updateResultForPriceChecker(); }

void PriceCompareViewController::numberPadWillAppear() {
    numPad_->setNextButtonEnabled(currentInput_ != SizeB);
}

void PriceCompareViewController::numberPadClickedNextButton() {
    if (currentInput_ < SizeB)
        focusInput(currentInput_ + 1);
    else
        numPad_->hideNumPad();
}

void PriceCompareViewController::commitAllClear() {
    const QString zero = q(texts_.decimalText(0));
    for (int k = 0; k < 4; ++k) setInput(k, zero);
    updateResultForPriceChecker();
    targetPad(PriceA);
    numPad_->setText(QStringLiteral("0"));
    moveIndicatorToControl(PriceA);
}

// ---- blinking and the screen ---------------------------------------------------------------

void PriceCompareViewController::setMarkerVisible(bool visible) {
    if (visible == markerVisible_) return;
    markerVisible_ = visible;
    emit markerVisibleChanged();
}

void PriceCompareViewController::startBlinking() {
    setMarkerVisible(true);
    if (!shown_ || blinkTimer_) return;
    blinkTimer_ = ctx_.host.startTimer(kBlinkInterval, true,
                                       lifetime_.guard([this] { setMarkerVisible(!markerVisible_); }));
}

void PriceCompareViewController::stopBlinking() {
    if (blinkTimer_) ctx_.host.cancelTimer(blinkTimer_);
    blinkTimer_ = 0;
    setMarkerVisible(true);
}

void PriceCompareViewController::viewDidAppear() {
    if (shown_) return;
    shown_ = true;
    startBlinking();
    shake_->start();
    InstructionAlert::instructionAlert(ctx_, InstructionTool::PriceGrab);
}

void PriceCompareViewController::viewWillDisappear() {
    if (!shown_) return;
    shown_ = false;
    stopBlinking();
    shake_->stop();
    if (numPad_->isVisible()) numPad_->hideNumPad();
}

void PriceCompareViewController::showHelp() {
    ctx_.host.showAlert(Alert{common("How To Use"), common("PG_GUIDE"), {common("OK")}});
}

void PriceCompareViewController::exportButton() {
    composeMailOrTell(ctx_.host, [&] {
        double v[4];
        for (int k = 0; k < 4; ++k) v[k] = texts_.leadingNumber(input(k).toStdString());
        const std::string text = PriceCompareCsv::write(v[PriceA], v[SizeA], v[PriceB], v[SizeB]);
        MailMessage mail;
        mail.subject = title().toStdString();
        mail.attachments.push_back(
            {Bytes(text.begin(), text.end()), PriceCompareCsv::kMimeType, PriceCompareCsv::kFileName});
        return mail;
    });
}

}  // namespace pk
