#include "SalePriceViewController.h"

#include "app/ToolRegistry.h"
#include "foundation/Strings.h"
#include "money/SalePrice.h"

#include <algorithm>
#include <cmath>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string common(const std::string& key) { return Strings::tr("common", key); }

constexpr const char* kOriginalPriceKey = "kDefaultSalePriceOriginalPrice";
constexpr const char* kSliderKeys[4] = {nullptr, "kDefaultSalePriceDiscount", "kDefaultSalePriceMarkdown",
                                        "kDefaultSalePriceTax"};

QRectF widened(const QRectF& frame) { return frame.adjusted(-20, -20, 20, 10); }

// The pad keeps its target within 41 to 144 points from the top. A field's place is handed over
// shifted so that this band ends just above the pad's resting top; a field above that point
// counts as at the band's top, so that the view moves back to rest but never further down.
double padBandTop(double fieldTop, double padTop) {
    return padTop > 0 ? std::max(41.0, fieldTop + 144 - (padTop - 1)) : fieldTop;
}

}  // namespace

SalePriceViewController::SalePriceViewController(QObject* parent)
    : SalePriceViewController(AppContext::require("SalePriceViewController"), parent) {}

SalePriceViewController::SalePriceViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), numPad_(new ANumPadViewController(context, this)) {
    registerDefaults(ctx_);
    ANumPadViewControllerDelegate d;
    d.numberPadWillAppear = [this] { numberPadWillAppear(); };
    d.valueChanged = [this] { valueChanged(); };
    d.numberPadClickedNextButton = [this] { numberPadClickedNextButton(); };
    d.commitAllClear = [this] { commitAllClear(); };
    d.commitClose = [this] { commitClose(); };
    numPad_->setDelegate(d);
    numPad_->setNextButtonEnabled(true);
    shake_ = std::make_unique<ShakeToClear>(ctx_, [this] { commitAllClear(); });
    load();
}

SalePriceViewController::~SalePriceViewController() {
    viewWillDisappear();
    numPad_->setDelegate({});
}

void SalePriceViewController::registerDefaults(AppContext& context) {
    SettingsStore& s = context.settings;
    s.registerDefault(kOriginalPriceKey, MoneyTexts().zeroMoneyText());
    s.registerDefault(kSliderKeys[Discount], 30);
    s.registerDefault(kSliderKeys[Markdown], 0);
    s.registerDefault(kSliderKeys[Tax], 0);
}

void SalePriceViewController::storeSample(AppContext& context) {
    SettingsStore& s = context.settings;
    s.setString(kOriginalPriceKey, MoneyTexts().moneyText(100));
    s.setDouble(kSliderKeys[Discount], 30);
    s.setDouble(kSliderKeys[Markdown], 10);
    s.setDouble(kSliderKeys[Tax], 8);
    s.synchronize();
}

QString SalePriceViewController::title() const {
    return q(ctx_.nameForToolID(kToolID, ToolRegistry::defaultName(kToolID).value_or("")));
}

QString SalePriceViewController::text(const QString& key) const { return q(common(key.toStdString())); }

QString SalePriceViewController::input(int index) const {
    return index >= 0 && index < 4 ? inputs_[static_cast<std::size_t>(index)] : QString();
}

void SalePriceViewController::setInput(int index, const QString& text) {
    if (index < 0 || index >= 4) return;
    QString& slot = inputs_[static_cast<std::size_t>(index)];
    if (slot == text) return;
    slot = text;
    emit textsChanged();
}

// ---- loading and the calculation -----------------------------------------------------------

void SalePriceViewController::load() {
    const SettingsStore& s = ctx_.settings;
    const std::string original = s.stringForKey(kOriginalPriceKey).value_or("");
    // A stored price that does not read as money of the region starts from zero.
    inputs_[OriginalPrice] = q(texts_.parseMoney(original) ? original : texts_.zeroMoneyText());
    for (int k = Discount; k <= Tax; ++k) {
        const double v = s.doubleForKey(kSliderKeys[k]);
        sliders_[static_cast<std::size_t>(k)] = SalePrice::sliderValueForTyped(std::isfinite(v) ? v : 0);
        inputs_[static_cast<std::size_t>(k)] = q(texts_.decimalText(sliders_[static_cast<std::size_t>(k)]));
    }
    emit textsChanged();
    emit slidersChanged();
    moveIndicatorToControl(OriginalPrice);
    numPad_->setLabelCurrencyCode(q(texts_.currencyCode()));
    calculateSalePrice();
}

void SalePriceViewController::calculateSalePrice() {
    const double original = texts_.readMoneyField(originalPrice().toStdString());
    const double tax = sliders_[Tax];
    const double sale = SalePrice::salePrice(original, sliders_[Discount], sliders_[Markdown], tax);
    salePrice_ = q(texts_.moneyText(sale));
    // Against the price as shown, so that sale price and saving add up on screen.
    const double shown = texts_.parseMoney(salePrice_.toStdString()).value_or(0.0);
    savings_ = q(texts_.moneyText(SalePrice::savings(original, tax, shown)));
    emit textsChanged();

    SettingsStore& s = ctx_.settings;
    s.setString(kOriginalPriceKey, originalPrice().toStdString());
    for (int k = Discount; k <= Tax; ++k) s.setDouble(kSliderKeys[k], sliders_[static_cast<std::size_t>(k)]);
    s.synchronize();
}

void SalePriceViewController::setSliderValue() {
    for (int k = Discount; k <= Tax; ++k) {
        const std::string t = input(k).toStdString();
        const double typed = texts_.parseDecimal(t).value_or(texts_.leadingNumber(t));
        sliders_[static_cast<std::size_t>(k)] = SalePrice::sliderValueForTyped(typed);
    }
    emit slidersChanged();
}

void SalePriceViewController::sliderValueChagne(int slider, double value) {
    if (slider < Discount || slider > Tax) return;
    const double snapped = SalePrice::snapSliderValue(value);
    sliders_[static_cast<std::size_t>(slider)] = snapped;
    // Always told, so that a slider left between two steps goes back onto its step.
    emit slidersChanged();
    setInput(slider, q(texts_.decimalText(snapped, 0)));
    moveIndicatorToControl(slider);
    calculateSalePrice();
}

// ---- focus ---------------------------------------------------------------------------------

void SalePriceViewController::targetPad(int index) {
    padTarget_ = index;
    const QRectF frame = frames_[static_cast<std::size_t>(index)];
    numPad_->setTextfield(NumPadTarget{[this, index](const std::string& text) { setInput(index, q(text)); },
                                       padBandTop(frame.y(), padTop_), frame.height()});
}

void SalePriceViewController::moveIndicatorToControl(int input) {
    if (input < 0 || input > 3) return;
    stopBlinking();
    if (currentInput_ != input) {
        currentInput_ = input;
        emit currentInputChanged();
    }
    if (padTarget_ != input) targetPad(input);
    startBlinking();
}

void SalePriceViewController::focusInput(int input) {
    if (input < 0 || input > 3) return;
    if (input == OriginalPrice) {
        setInput(OriginalPrice, q(texts_.zeroMoneyText()));
        numPad_->setLabelCurrencyCode(q(texts_.currencyCode()));
    } else {
        setInput(input, QStringLiteral("0"));
        numPad_->setLabelCurrencyCode(QString());
        setSliderValue();
    }
    numPad_->setText(QStringLiteral("0"));
    moveIndicatorToControl(input);
    if (!numPad_->isVisible()) numPad_->setContainerY(0);
    numPad_->showNumPad();
}

void SalePriceViewController::setInputFrame(int index, qreal x, qreal y, qreal width, qreal height) {
    if (index >= 0 && index < 4) frames_[static_cast<std::size_t>(index)] = QRectF(x, y, width, height);
}

void SalePriceViewController::touchBegan(qreal x, qreal y) {
    const QPointF p(x, y);
    for (int k = 0; k < 4; ++k)
        if (frames_[static_cast<std::size_t>(k)].contains(p)) return focusInput(k);
    for (int k = 0; k < 4; ++k)
        if (widened(frames_[static_cast<std::size_t>(k)]).contains(p)) return focusInput(k);
    if (numPad_->isVisible()) numPad_->hideNumPad();
}

// ---- pad callbacks -------------------------------------------------------------------------

void SalePriceViewController::valueChanged() {
    // "Calculating..." (an expression that does not evaluate yet) is not a value to store.
    if (numPad_->state() == 0) {
        setSliderValue();
        calculateSalePrice();
    }
    moveIndicatorToControl(padTarget_);
}

void SalePriceViewController::commitClose() {
    setSliderValue();
    calculateSalePrice();
    moveIndicatorToControl(padTarget_);
}

void SalePriceViewController::numberPadWillAppear() { numPad_->setNextButtonEnabled(currentInput_ < 3); }

void SalePriceViewController::numberPadClickedNextButton() {
    setSliderValue();
    calculateSalePrice();
    focusInput((currentInput_ + 1) % 4);
}

void SalePriceViewController::commitAllClear() {
    setInput(OriginalPrice, q(texts_.zeroMoneyText()));
    sliders_ = {0, 30, 0, 0};
    setInput(Discount, q(texts_.decimalText(30)));
    setInput(Markdown, q(texts_.decimalText(0)));
    setInput(Tax, q(texts_.decimalText(0)));
    emit slidersChanged();
    targetPad(OriginalPrice);
    numPad_->setLabelCurrencyCode(q(texts_.currencyCode()));
    numPad_->setText(QStringLiteral("0"));
    moveIndicatorToControl(OriginalPrice);
    calculateSalePrice();
}

// ---- blinking and the screen ---------------------------------------------------------------

void SalePriceViewController::setMarkerVisible(bool visible) {
    if (visible == markerVisible_) return;
    markerVisible_ = visible;
    emit markerVisibleChanged();
}

void SalePriceViewController::startBlinking() {
    setMarkerVisible(true);
    if (!shown_ || blinkTimer_) return;
    blinkTimer_ = ctx_.host.startTimer(kBlinkInterval, true,
                                       lifetime_.guard([this] { setMarkerVisible(!markerVisible_); }));
}

void SalePriceViewController::stopBlinking() {
    if (blinkTimer_) ctx_.host.cancelTimer(blinkTimer_);
    blinkTimer_ = 0;
    setMarkerVisible(true);
}

void SalePriceViewController::viewDidAppear() {
    if (shown_) return;
    shown_ = true;
    startBlinking();
    shake_->start();
}

void SalePriceViewController::viewWillDisappear() {
    if (!shown_) return;
    shown_ = false;
    stopBlinking();
    shake_->stop();
    if (numPad_->isVisible()) numPad_->hideNumPad();
}

}  // namespace pk
