#include "TipsViewController.h"

#include "app/ToolRegistry.h"
#include "foundation/InstructionAlert.h"
#include "foundation/Strings.h"
#include "money/TipCalculator.h"

#include <algorithm>
#include <cmath>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string common(const std::string& key) { return Strings::tr("common", key); }

constexpr const char* kUseTaxKey = "kUIDefaultTipsUseTax";
constexpr const char* kUseSplitKey = "kUIDefaultTipsUseSplit";
constexpr const char* kAmountKey = "kUIDefaultTipsAmount";
constexpr const char* kTaxRateKey = "kUIDefaultTipsTaxRate";
constexpr const char* kTaxValueKey = "kUIDefaultTipsTaxValue";
constexpr const char* kTipPercentKey = "kUIDefaulTipsTipPercent";  // stored under this spelling
constexpr const char* kSplitKey = "kUIDefaultTipsSplit";
constexpr const char* kRoundModeKey = "kUIDefaultTipCalcRoundMode";
constexpr const char* kRoundingTargetKey = "KeyTipCalcRoundingTarget";
constexpr const char* kLastCurrencySymbolKey = "kTipCalcDefaultsLastCurrencySymbol";

const char* const kTipPercents[3] = {"15%", "20%", "25%"};

// A touch counts for a field or control within its frame widened by 20 points to the left and
// upwards, 40 wider and 30 taller.
QRectF widened(const QRectF& frame) { return frame.adjusted(-20, -20, 20, 10); }

// The pad keeps its target within 41 to 144 points from the top. A field's place is handed over
// shifted so that this band ends just above the pad's resting top; a field above that point
// counts as at the band's top, so that the view moves back to rest but never further down.
double padBandTop(double fieldTop, double padTop) {
    return padTop > 0 ? std::max(41.0, fieldTop + 144 - (padTop - 1)) : fieldTop;
}

std::string withoutPercent(const QString& text) {
    std::string t = text.toStdString();
    if (!t.empty() && t.back() == '%') t.pop_back();
    return t;
}

}  // namespace

TipsViewController::TipsViewController(QObject* parent)
    : TipsViewController(AppContext::require("TipsViewController"), parent) {}

TipsViewController::TipsViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), numPad_(new ANumPadViewController(context, this)) {
    registerDefaultValue(ctx_);
    useTax_ = ctx_.settings.boolForKey(kUseTaxKey);
    useSplit_ = ctx_.settings.boolForKey(kUseSplitKey);
    lastEnteredValue_ = 1;
    outputs_.fill(q(texts_.zeroMoneyText()));

    ANumPadViewControllerDelegate d;
    d.numberPadWillAppear = [this] { numberPadWillAppear(); };
    d.valueChanged = [this] { valueChanged(); };
    d.numberPadClickedNextButton = [this] { numberPadClickedNextButton(); };
    d.commitAllClear = [this] { commitAllClear(); };
    d.commitClose = [this] { commitClose(); };
    numPad_->setDelegate(d);
    shake_ = std::make_unique<ShakeToClear>(ctx_, [this] { commitAllClear(); });
    load();
}

TipsViewController::~TipsViewController() {
    viewWillDisappear();
    numPad_->setDelegate({});
}

void TipsViewController::registerDefaultValue(AppContext& context) {
    SettingsStore& s = context.settings;
    s.registerDefault(kUseTaxKey, "YES");
    s.registerDefault(kUseSplitKey, "YES");
    s.registerDefault(kAmountKey, "$0.00");
    s.registerDefault(kTaxRateKey, "5%");
    s.registerDefault(kTaxValueKey, "$0.00");
    s.registerDefault(kTipPercentKey, "15%");
    s.registerDefault(kSplitKey, "1");
    s.registerDefault(kRoundModeKey, 0);
    s.registerDefault(kRoundingTargetKey, 2);
    s.registerDefault(kLastCurrencySymbolKey, "$");
}

void TipsViewController::storeSampleBill(AppContext& context) {
    registerDefaultValue(context);
    const MoneyTexts t;
    SettingsStore& s = context.settings;
    s.setBool(kUseTaxKey, true);
    s.setBool(kUseSplitKey, true);
    s.setString(kAmountKey, t.moneyText(100));
    s.setString(kTaxRateKey, t.decimalText(7) + "%");
    s.setString(kTaxValueKey, t.moneyText(107));
    s.setString(kTipPercentKey, "15%");
    s.setString(kSplitKey, "3");
    s.setInteger(kRoundModeKey, TipRoundUp);
    s.setInteger(kRoundingTargetKey, TipTargetPersonTotal);
    s.setString(kLastCurrencySymbolKey, t.currencySymbol());
    s.setBool(InstructionAlert::shownOnceKey(InstructionTool::TipCalc), true);
    s.synchronize();
}

// ---- texts ---------------------------------------------------------------------------------

QString TipsViewController::title() const {
    return q(ctx_.nameForToolID(kToolID, ToolRegistry::defaultName(kToolID).value_or("")));
}

QString TipsViewController::text(const QString& key) const { return q(common(key.toStdString())); }

QString TipsViewController::input(int index) const {
    return index >= 0 && index < 5 ? inputs_[static_cast<std::size_t>(index)] : QString();
}

void TipsViewController::setInput(int index, const QString& text) {
    if (index < 0 || index >= 5) return;
    QString& slot = inputs_[static_cast<std::size_t>(index)];
    if (slot == text) return;
    slot = text;
    emit textsChanged();
}

QString TipsViewController::money(double value) const { return q(texts_.moneyText(value)); }

QString TipsViewController::percentText(double value) const { return q(texts_.decimalText(value) + "%"); }

int TipsViewController::roundingTarget() const {
    const std::int64_t t = ctx_.settings.integerForKey(kRoundingTargetKey);
    return t >= 0 && t <= 2 ? static_cast<int>(t) : -1;
}

QString TipsViewController::roundingMethodText() const {
    int target = roundingTarget();
    // Without split, rounding each person's share is rounding the total (one person).
    if (target == TipTargetPersonTotal && !useSplit_) target = TipTargetTotal;
    const char* names[3] = {"Tip", "Total", "Person Total"};
    const std::string name = target >= 0 ? common(names[target]) : std::string();
    QString format = q(common("(%@)"));
    format.replace(QStringLiteral("%@"), q(name));
    return q(common("Rounding Method")) + QLatin1Char(' ') + format;
}

QString TipsViewController::amountCaption() const {
    return q(common(useTax_ ? "Pre-Tax Amount" : "Tip_Amount"));
}

QStringList TipsViewController::tipChoices() const {
    return {q(common("15%")), q(common("20%")), q(common("25%")), q(common("Other"))};
}

QStringList TipsViewController::roundModeChoices() const {
    return {q(common("Exact")), q(common("Up")), q(common("Down")), q(common("Off"))};
}

int TipsViewController::roundModeFontSize() const { return Strings::preferredLanguage() == "fr" ? 14 : 19; }

bool TipsViewController::isInputVisible(int index) const {
    switch (index) {
    case TaxValue:
    case TaxRate:
        return useTax_;
    case Amount:
    case TipPercent:
        return true;
    case Split:
        return useSplit_;
    default:
        return false;
    }
}

void TipsViewController::setUseTax(bool on) {
    if (on == useTax_) return;
    useTax_ = on;
    emit layoutChanged();
    emit textsChanged();
}

void TipsViewController::setUseSplit(bool on) {
    if (on == useSplit_) return;
    useSplit_ = on;
    emit layoutChanged();
    emit textsChanged();
}

// ---- loading and storing -------------------------------------------------------------------

void TipsViewController::load() {
    const SettingsStore& s = ctx_.settings;
    auto stored = [&](const char* key) { return q(s.stringForKey(key).value_or("")); };
    inputs_[Amount] = stored(kAmountKey);
    inputs_[TaxRate] = stored(kTaxRateKey);
    inputs_[TaxValue] = stored(kTaxValueKey);
    inputs_[TipPercent] = stored(kTipPercentKey);
    inputs_[Split] = stored(kSplitKey);
    const std::int64_t mode = s.integerForKey(kRoundModeKey);
    roundMode_ = mode >= 0 && mode <= 3 ? static_cast<int>(mode) : 0;
    highlightX_[RoundModeChoice] = roundMode_ * kSegmentWidth;
    tipChoice_ = indexOfTipPercent();
    highlightX_[TipPercentChoice] = tipChoice_ * kSegmentWidth;
    emit textsChanged();
    moveIndicatorToControl(firstMoneyInput());
    // The stored amounts were written in another currency: they would not read any more.
    if (s.stringForKey(kLastCurrencySymbolKey).value_or("") != texts_.currencySymbol()) commitAllClear();
    calculateTip();
}

void TipsViewController::writeData() {
    SettingsStore& s = ctx_.settings;
    s.setBool(kUseTaxKey, useTax_);
    s.setBool(kUseSplitKey, useSplit_);
    s.setString(kAmountKey, amountText().toStdString());
    s.setString(kTaxRateKey, taxRateLabel().toStdString());
    s.setString(kTaxValueKey, taxValueLabel().toStdString());
    s.setString(kTipPercentKey, tipPercentLabel().toStdString());
    s.setString(kSplitKey, splitLabel().toStdString());
    s.setInteger(kRoundModeKey, roundMode_);
    s.setString(kLastCurrencySymbolKey, texts_.currencySymbol());
    s.synchronize();
}

// ---- calculation ---------------------------------------------------------------------------

double TipsViewController::readTaxRate() const { return texts_.readPercent(taxRateLabel().toStdString()); }

double TipsViewController::readMoneyForTax(int index) const {
    return texts_.readMoneyField(input(index).toStdString());
}

void TipsViewController::setTaxValueLabelWithAmount() {
    const double bill =
        TipCalculator::billFromAmount(readMoneyForTax(Amount), readTaxRate(), texts_.currencyDigits());
    setInput(TaxValue, money(bill));
}

void TipsViewController::setAmountLabelWithTaxValue() {
    const double amount =
        TipCalculator::amountFromBill(readMoneyForTax(TaxValue), readTaxRate(), texts_.currencyDigits());
    setInput(Amount, money(amount));
}

void TipsViewController::precalculation() {
    if (!useTax_) return;
    switch (padTarget_) {
    case Amount:
        setTaxValueLabelWithAmount();
        break;
    case TaxValue:
        setAmountLabelWithTaxValue();
        break;
    case TaxRate:
        if (lastEnteredAmount_ == Amount)
            setTaxValueLabelWithAmount();
        else if (lastEnteredAmount_ == TaxValue)
            setAmountLabelWithTaxValue();
        break;
    default:
        break;
    }
}

double TipsViewController::getRoundedValue(double value) const {
    return TipCalculator::getRoundedValue(value, roundMode_);
}

void TipsViewController::calculateTip() {
    double amount = texts_.readMoneyField(amountText().toStdString());
    setInput(Amount, money(amount));
    double bill = 0;
    bool taxInRange = true;
    if (useTax_) {
        const double rate = readTaxRate();
        taxInRange = TipCalculator::percentInRange(rate);
        setInput(TaxRate, percentText(rate));
        bill = readMoneyForTax(TaxValue);
        setInput(TaxValue, money(bill));
        if (padTarget_ == TaxRate) {
            // A new rate: the amount typed last stays, the other follows.
            const double factor = 1 + rate / 100;
            if (lastEnteredValue_ == 0 || (lastEnteredValue_ != 2 && amount == 0)) {
                amount = TipCalculator::finiteOrZero(bill / factor);
                setInput(Amount, money(amount));
            } else {
                bill = TipCalculator::finiteOrZero(amount * factor);
                setInput(TaxValue, money(bill));
            }
        }
    }
    const double percent = texts_.readPercent(tipPercentLabel().toStdString());
    setInput(TipPercent, percentText(percent));
    const std::int64_t count = TipCalculator::splitCount(texts_.readWholeNumber(splitLabel().toStdString()));
    setInput(Split, q(texts_.decimalText(static_cast<double>(count), 0)));
    const std::int64_t people = useSplit_ ? count : 1;

    const TipResult r = TipCalculator::calculateTip(amount, useTax_ ? bill : amount, percent, people,
                                                    roundMode_, roundingTarget());
    if (r.outOfRange || !taxInRange) {
        // Figures beyond what the calculator answers for (a bill beyond a trillion, a tip of
        // more than 1000 %) show a dash, not a made-up zero.
        const QString none = QStringLiteral("\u2014");
        outputs_ = {none, none, none};
    } else {
        outputs_ = {money(r.tip), money(r.total), money(r.personTotal)};
    }
    emit textsChanged();
    writeData();
}

// ---- choices -------------------------------------------------------------------------------

int TipsViewController::segmentAt(double xInControl) {
    if (!(xInControl >= kSegmentWidth)) return 0;  // also left of the control
    if (xInControl < 2 * kSegmentWidth) return 1;
    if (xInControl < 3 * kSegmentWidth) return 2;
    return 3;
}

void TipsViewController::setHighlightX(int control, double x) {
    if (highlightX_[control] == x) return;
    highlightX_[control] = x;
    emit choicesChanged();
}

void TipsViewController::setRoundModeTo(int mode) {
    if (mode < 0 || mode > 3) return;
    roundMode_ = mode;
    ctx_.settings.setInteger(kRoundModeKey, mode);
    ctx_.settings.synchronize();
    setHighlightX(RoundModeChoice, mode * kSegmentWidth);
    emit choicesChanged();
}

void TipsViewController::setTipPercent(int index) {
    if (index < 0 || index > 3) return;
    tipChoice_ = index;
    setHighlightX(TipPercentChoice, index * kSegmentWidth);
    emit choicesChanged();
    if (index < 3) {
        setInput(TipPercent, QString::fromLatin1(kTipPercents[index]));
        moveIndicatorToControl(TipPercent);
    } else {
        // "Other": the user types the percentage.
        moveFocusToNewInput(TipPercent, currentInput_);
    }
    calculateTip();
}

int TipsViewController::indexOfTipPercent() const {
    for (int k = 0; k < 3; ++k)
        if (tipPercentLabel() == QLatin1String(kTipPercents[k])) return k;
    return 3;
}

void TipsViewController::setTipPercentChoiceByValue() { setTipPercent(indexOfTipPercent()); }

// ---- focus ---------------------------------------------------------------------------------

void TipsViewController::targetPad(int index) {
    padTarget_ = index;
    if (index < 0) {
        numPad_->setTextfield(std::nullopt);
        return;
    }
    const QRectF frame = inputFrames_[static_cast<std::size_t>(index)];
    numPad_->setTextfield(NumPadTarget{[this, index](const std::string& text) { setInput(index, q(text)); },
                                       padBandTop(frame.y(), padTop_), frame.height()});
}

void TipsViewController::moveFocusToNewInput(int newInput, int /*oldInput*/) {
    if (newInput < 0 || newInput > 4) return;
    precalculation();
    currentInput_ = newInput;
    emit currentInputChanged();
    switch (newInput) {
    case TaxValue:
    case Amount:
        setInput(newInput, q(texts_.zeroMoneyText()));
        numPad_->setLabelCurrencyCode(q(texts_.currencyCode()));
        // The money field typed last decides which amount a new tax rate keeps.
        lastEnteredAmount_ = newInput;
        numPad_->setText(QStringLiteral("0"));
        break;
    case TaxRate:
    case TipPercent:
        numPad_->setLabelCurrencyCode(QString());
        numPad_->setText(q(withoutPercent(input(newInput))));
        break;
    case Split:
        // The pad starts from the count the field shows, as for the rates.
        numPad_->setLabelCurrencyCode(QString());
        numPad_->setText(input(Split));
        break;
    }
    targetPad(newInput);
    if (!numPad_->isVisible()) numPad_->setContainerY(0);
    numPad_->showNumPad();
    calculateTip();
    moveIndicatorToControl(newInput);
}

void TipsViewController::moveIndicatorToControl(int input) {
    if (input < 0 || input > 4) return;
    stopBlinking();
    if (currentInput_ != input) {
        currentInput_ = input;
        emit currentInputChanged();
    }
    if (input == TaxValue || input == Amount) lastEnteredValue_ = input;
    if (padTarget_ != input) targetPad(input);
    startBlinking();
}

void TipsViewController::setMarkerVisible(bool visible) {
    if (visible == markerVisible_) return;
    markerVisible_ = visible;
    emit markerVisibleChanged();
}

void TipsViewController::startBlinking() {
    setMarkerVisible(true);
    if (!shown_ || blinkTimer_) return;
    blinkTimer_ = ctx_.host.startTimer(kBlinkInterval, true,
                                       lifetime_.guard([this] { setMarkerVisible(!markerVisible_); }));
}

void TipsViewController::stopBlinking() {
    if (blinkTimer_) ctx_.host.cancelTimer(blinkTimer_);
    blinkTimer_ = 0;
    setMarkerVisible(true);
}

// ---- touches -------------------------------------------------------------------------------

void TipsViewController::setInputFrame(int index, qreal x, qreal y, qreal width, qreal height) {
    if (index >= 0 && index < 5) inputFrames_[static_cast<std::size_t>(index)] = QRectF(x, y, width, height);
}

void TipsViewController::setChoiceFrame(int control, qreal x, qreal y, qreal width, qreal height) {
    if (control == TipPercentChoice || control == RoundModeChoice)
        choiceFrames_[static_cast<std::size_t>(control)] = QRectF(x, y, width, height);
}

void TipsViewController::touchBegan(qreal x, qreal y) {
    const QPointF p(x, y);
    // A field under the finger wins over a neighbour whose widened frame reaches it.
    int field = -1;
    for (int k = 0; k < 5 && field < 0; ++k)
        if (isInputVisible(k) && inputFrames_[static_cast<std::size_t>(k)].contains(p)) field = k;
    for (int k = 0; k < 5 && field < 0; ++k)
        if (isInputVisible(k) && widened(inputFrames_[static_cast<std::size_t>(k)]).contains(p)) field = k;
    if (field >= 0) {
        if (field != currentInput_ && currentInput_ == TipPercent) setTipPercentChoiceByValue();
        if (firstTouchedLabel_ < 0) firstTouchedLabel_ = field;
        moveFocusToNewInput(field, currentInput_);
        return;
    }
    for (int c : {TipPercentChoice, RoundModeChoice}) {
        const QRectF frame = choiceFrames_[static_cast<std::size_t>(c)];
        if (frame.isEmpty() || !widened(frame).contains(p)) continue;
        oldIndexOfChoiceView_ = c == TipPercentChoice ? tipChoice_ : roundMode_;
        dragging_ = c;
        emit choicesChanged();
        touchMoved(x, y);
        return;
    }
    if (numPad_->isVisible()) numPad_->hideNumPad();
}

void TipsViewController::touchMoved(qreal x, qreal) {
    if (dragging_ < 0) return;
    // The highlight follows the finger, kept within the control.
    const double inControl = x - choiceFrames_[static_cast<std::size_t>(dragging_)].x();
    setHighlightX(dragging_, std::clamp(inControl - kSegmentWidth / 2, 0.0, kControlWidth - kSegmentWidth));
}

void TipsViewController::touchEnded(qreal x, qreal) {
    if (dragging_ < 0) return;
    const int control = dragging_;
    dragging_ = -1;
    emit choicesChanged();
    const int segment = segmentAt(x - choiceFrames_[static_cast<std::size_t>(control)].x());
    if (control == TipPercentChoice) {
        if (segment == 3) setInput(TipPercent, QStringLiteral("0%"));
        setTipPercent(segment);
    } else {
        setRoundModeTo(segment);
        calculateTip();
    }
}

// ---- pad callbacks -------------------------------------------------------------------------

void TipsViewController::valueChanged() {
    if (numPad_->state() == 0) {
        precalculation();
        calculateTip();
    }
    moveIndicatorToControl(padTarget_);
}

void TipsViewController::commitClose() {
    precalculation();
    calculateTip();
    moveIndicatorToControl(padTarget_);
    usedFirstTouch_ = false;
}

void TipsViewController::numberPadWillAppear() {
    numPad_->setNextButtonEnabled(currentInput_ < (useSplit_ ? 4 : 3));
}

void TipsViewController::numberPadClickedNextButton() {
    int current = currentInput_;
    if (!usedFirstTouch_ && firstTouchedLabel_ == TaxRate) {
        // The rate was the first field touched: "Next" visits the pre-tax amount once.
        usedFirstTouch_ = true;
        firstTouchedLabel_ = -1;
    } else if (useTax_ && current == TaxRate) {
        current = Amount;  // the pre-tax amount follows from the bill
    }
    int next = (current + 1) % 5;
    while (!isInputVisible(next)) next = (next + 1) % 5;
    moveFocusToNewInput(next, currentInput_);
}

void TipsViewController::commitAllClear() {
    const QString zero = q(texts_.zeroMoneyText());
    setInput(Amount, zero);
    setInput(TaxValue, zero);
    setInput(Split, QStringLiteral("1"));
    usedFirstTouch_ = false;
    firstTouchedLabel_ = -1;
    precalculation();
    calculateTip();
    const int first = firstMoneyInput();
    targetPad(first);
    numPad_->setLabelCurrencyCode(q(texts_.currencyCode()));
    numPad_->setText(QStringLiteral("0"));
    moveIndicatorToControl(first);
}

// ---- screen --------------------------------------------------------------------------------

void TipsViewController::viewDidAppear() {
    // The settings screen may have switched tax or split.
    setUseTax(ctx_.settings.boolForKey(kUseTaxKey));
    setUseSplit(ctx_.settings.boolForKey(kUseSplitKey));
    emit textsChanged();
    calculateTip();
    if (shown_) return;
    shown_ = true;
    moveIndicatorToControl(firstMoneyInput());
    writeData();
    shake_->start();
    InstructionAlert::instructionAlert(ctx_, InstructionTool::TipCalc);
}

void TipsViewController::viewWillDisappear() {
    if (!shown_) return;
    shown_ = false;
    stopBlinking();
    shake_->stop();
    if (numPad_->isVisible()) numPad_->hideNumPad();
}

void TipsViewController::showHelp() {
    ctx_.host.showAlert(Alert{common("How To Use"), common("TipHelp"), {common("OK")}});
}

void TipsViewController::openSettings() {
    if (numPad_->isVisible()) numPad_->hideNumPad();
    ctx_.host.pushScreen("TipsSettingTableViewController", true);
}

}  // namespace pk
