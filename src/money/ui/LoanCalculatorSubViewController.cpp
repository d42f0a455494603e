#include "LoanCalculatorSubViewController.h"

#include "LoanScheduleViewController.h"
#include "calendar/MRKDateLib.h"
#include "foundation/Strings.h"
#include "money/LoanSchedule.h"
#include "money/LoanScheduleReport.h"

#include <algorithm>
#include <cmath>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string common(const std::string& key) { return Strings::tr("common", key); }

// The settings keys of each loan's inputs.
struct LoanKeys {
    const char* amount;
    const char* termYear;  // nullptr when the loan has no years input
    const char* termMonth;
    const char* rate;
};
constexpr LoanKeys kAmortizationKeys{"LoanCalculatorAmount", "LoanCalculatorTermYear",
                                     "LoanCalculatorTermMonth", "LoanCalculatorAnnualInterest"};
constexpr LoanKeys kComparisonKeys[2] = {
    {"LoanCalculatorAmount1", nullptr, "LoanCalculatorTermMonth1", "LoanCalculatorAnnualInterest1"},
    {"LoanCalculatorAmount2", nullptr, "LoanCalculatorTermMonth2", "LoanCalculatorAnnualInterest2"},
};
constexpr const char* kStartDateKey = "LoanCalculatorStartDate";
constexpr const char* kLastCurrencySymbolKey = "kLCDefaultsLastCurrencySymbol";

// "Years or                Months" without its run of spaces, for places narrower than the
// two term inputs it sits over.
std::string collapsedSpaces(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

}  // namespace

LoanCalculatorSubViewController::LoanCalculatorSubViewController(AppContext& context, int viewMode,
                                                                 const std::string& lastCurrencySymbol,
                                                                 QObject* parent)
    : QObject(parent), ctx_(context), viewMode_(viewMode == 2 ? 2 : 1),
      numPad_(new ANumPadViewController(context, this)) {
    inputs_.resize(viewMode_ == 1 ? 5 : 6);
    frames_.resize(inputs_.size());
    outputs_.assign(viewMode_ == 1 ? 4 : 8, q(formats_.zeroMoneyText()));
    installPadDelegate();
    load(lastCurrencySymbol);
}

LoanCalculatorSubViewController::~LoanCalculatorSubViewController() {
    stopBlinking();
    numPad_->setDelegate({});
}

// ---- texts ---------------------------------------------------------------------------------

QString LoanCalculatorSubViewController::input(int index) const {
    return index >= 0 && index < inputCount() ? inputs_[static_cast<std::size_t>(index)] : QString();
}

QString LoanCalculatorSubViewController::output(int loan, int which) const {
    const std::size_t k = static_cast<std::size_t>(loan * 4 + which);
    return k < outputs_.size() ? outputs_[k] : QString();
}

LoanCalculatorSubViewController::LoanInputs LoanCalculatorSubViewController::loanInputs(int loan) const {
    if (viewMode_ == 1) return {Amount, TermYear, TermMonth, AnnualInterestRate};
    return loan == 0 ? LoanInputs{AmountA, -1, TermA, RateA} : LoanInputs{AmountB, -1, TermB, RateB};
}

bool LoanCalculatorSubViewController::isMoneyInput(int index) const {
    return viewMode_ == 1 ? index == Amount : (index == AmountA || index == AmountB);
}

QString LoanCalculatorSubViewController::zeroTextFor(int index) const {
    return q(isMoneyInput(index) ? formats_.zeroMoneyText() : formats_.plainText(0));
}

void LoanCalculatorSubViewController::setInput(int index, const QString& text) {
    if (index < 0 || index >= inputCount()) return;
    QString& slot = inputs_[static_cast<std::size_t>(index)];
    if (slot == text) return;
    slot = text;
    emit textsChanged();
}

void LoanCalculatorSubViewController::setOutputs(int loan, const LoanResult& r) {
    // A loan the calculator does not answer for (a rate above 100 %, an amount beyond a
    // trillion) shows a dash rather than figures that mean nothing.
    const QString none = QStringLiteral("\u2014");
    const QString texts[4] = {r.outOfRange ? none : q(formats_.moneyText(r.monthlyPayment)),
                              r.outOfRange ? none : q(formats_.moneyText(r.monthlyAvgInterest())),
                              r.outOfRange ? none : q(formats_.moneyText(r.totalInterest())),
                              r.outOfRange ? none : q(formats_.moneyText(r.totalAmount()))};
    for (int k = 0; k < 4; ++k) outputs_[static_cast<std::size_t>(loan * 4 + k)] = texts[k];
    emit textsChanged();
}

void LoanCalculatorSubViewController::setCurrentInput(int index) {
    if (index == currentInput_) return;
    currentInput_ = index;
    emit currentInputChanged();
}

void LoanCalculatorSubViewController::setMarkerVisible(bool visible) {
    if (visible == markerVisible_) return;
    markerVisible_ = visible;
    emit markerVisibleChanged();
}

void LoanCalculatorSubViewController::setDatePickerVisible(bool visible) {
    if (visible == datePickerVisible_) return;
    datePickerVisible_ = visible;
    emit datePickerVisibleChanged();
}

void LoanCalculatorSubViewController::setPickerDate(const CalendarDay& day) {
    pickerDate_ = day;
    if (viewMode_ == 1) setInput(StartDate, q(MRKDateLib::stringFromDate(day)));
    emit textsChanged();
}

// ---- loading and storing -------------------------------------------------------------------

void LoanCalculatorSubViewController::load(const std::string& lastCurrencySymbol) {
    const SettingsStore& s = ctx_.settings;
    const std::string zeroMoney = formats_.zeroMoneyText();
    const std::string zero = formats_.plainText(0);
    // A stored text that does not read (damaged, or written by hand) shows as the zero of its
    // kind: it counts as 0 anyway, and "nan" or garbage must not reach the screen.
    auto stored = [&](const char* key) {
        const std::string text = s.stringForKey(key).value_or(zero);
        return q(formats_.isPlainNumber(text) ? text : zero);
    };
    auto storedAmount = [&](const char* key) {
        const std::string text = s.stringForKey(key).value_or(zeroMoney);
        return q(formats_.isMoney(text) ? text : zeroMoney);
    };
    if (viewMode_ == 1) {
        inputs_[Amount] = storedAmount(kAmortizationKeys.amount);
        inputs_[TermYear] = stored(kAmortizationKeys.termYear);
        inputs_[TermMonth] = stored(kAmortizationKeys.termMonth);
        inputs_[AnnualInterestRate] = stored(kAmortizationKeys.rate);
        const auto date = s.objectForKey(kStartDateKey);
        const double when = date && date->isDate() ? date->asDate().seconds : ctx_.host.now();
        setPickerDate(MRKDateLib::justDateWithDate(when));
    } else {
        for (int loan = 0; loan < 2; ++loan) {
            const LoanInputs in = loanInputs(loan);
            inputs_[static_cast<std::size_t>(in.amount)] = storedAmount(kComparisonKeys[loan].amount);
            inputs_[static_cast<std::size_t>(in.termMonth)] = stored(kComparisonKeys[loan].termMonth);
            inputs_[static_cast<std::size_t>(in.rate)] = stored(kComparisonKeys[loan].rate);
        }
    }
    emit textsChanged();
    // Money texts stored under another currency would not read any more.
    if (formats_.currencySymbol() != lastCurrencySymbol) resetValues();
    calculateAmortizationSchedule();
    setCurrentInput(0);
}

void LoanCalculatorSubViewController::writeToStorage() {
    SettingsStore& s = ctx_.settings;
    auto text = [this](int index) { return input(index).toStdString(); };
    if (viewMode_ == 1) {
        s.setString(kAmortizationKeys.amount, text(Amount));
        s.setString(kAmortizationKeys.termYear, text(TermYear));
        s.setString(kAmortizationKeys.termMonth, text(TermMonth));
        s.setString(kAmortizationKeys.rate, text(AnnualInterestRate));
        s.setObject(kStartDateKey, PlistDate{MRKDateLib::timeStampOfDay(pickerDate_)});
    } else {
        for (int loan = 0; loan < 2; ++loan) {
            const LoanInputs in = loanInputs(loan);
            s.setString(kComparisonKeys[loan].amount, text(in.amount));
            s.setString(kComparisonKeys[loan].termMonth, text(in.termMonth));
            s.setString(kComparisonKeys[loan].rate, text(in.rate));
        }
    }
    s.setString(kLastCurrencySymbolKey, formats_.currencySymbol());
    s.synchronize();
}

// ---- calculation ---------------------------------------------------------------------------

LoanResult LoanCalculatorSubViewController::loanFromInputs(int loan) const {
    const LoanInputs in = loanInputs(loan);
    const double principal = formats_.parseMoney(input(in.amount).toStdString());
    const std::int64_t years = in.termYear >= 0 ? formats_.parseTerm(input(in.termYear).toStdString()) : 0;
    const std::int64_t months = formats_.parseTerm(input(in.termMonth).toStdString());
    const double rate = formats_.parsePlain(input(in.rate).toStdString());
    return LoanCalculator::calculate(principal, LoanCalculator::termInMonths(years, months), rate);
}

void LoanCalculatorSubViewController::calculateAmortizationSchedule() {
    const int loans = viewMode_ == 1 ? 1 : 2;
    for (int loan = 0; loan < loans; ++loan) {
        const LoanResult r = loanFromInputs(loan);
        if (r.termLimited) {
            alertMaximumTerm();
            const LoanInputs in = loanInputs(loan);
            if (in.termYear >= 0 && formats_.parseTerm(input(in.termYear).toStdString()) != 0) {
                // 100 years; the months go to 0 so that the inputs read as the limit again.
                setInput(in.termYear, q(formats_.plainText(100)));
                setInput(in.termMonth, q(formats_.plainText(0)));
            } else {
                setInput(in.termMonth,
                         q(formats_.plainText(static_cast<double>(LoanCalculator::kMaximumTerm))));
            }
        }
        setOutputs(loan, r);
        pie_[loan].interest = r.outOfRange ? 0 : r.totalInterest();
        pie_[loan].principal = r.outOfRange ? 0 : r.principal;
    }
    if (viewMode_ == 2) updateBarChart();
    emit chartsChanged();
    writeToStorage();
}

void LoanCalculatorSubViewController::alertMaximumTerm() {
    ctx_.host.showAlert(
        Alert{common("Info"), common("Maximum term could be 100 years or 1200 months."), {common("OK")}});
}

void LoanCalculatorSubViewController::resetValues() {
    const QString zeroMoney = q(formats_.zeroMoneyText());
    const QString zero = q(formats_.plainText(0));
    for (int k = 0; k < inputCount(); ++k) {
        if (viewMode_ == 1 && k == StartDate) continue;
        inputs_[static_cast<std::size_t>(k)] = isMoneyInput(k) ? zeroMoney : zero;
    }
    if (viewMode_ == 1) setPickerDate(MRKDateLib::justDateWithDate(ctx_.host.now()));
    std::fill(outputs_.begin(), outputs_.end(), zeroMoney);
    emit textsChanged();
    writeToStorage();
    for (PieChartView& pie : pie_) pie = PieChartView{};
    if (viewMode_ == 2) updateBarChart();
    emit chartsChanged();
}

void LoanCalculatorSubViewController::updateBarChart() {
    auto money = [this](const QString& t) { return formats_.parseMoney(t.toStdString()); };
    auto plain = [this](const QString& t) { return formats_.parsePlain(t.toStdString()); };
    bars_.rows = {
        {common("Amount"), money(input(AmountA)), money(input(AmountB))},
        {common("Term"), plain(input(TermA)), plain(input(TermB))},
        {common("Rate"), plain(input(RateA)), plain(input(RateB))},
        {common("Payment"), money(monthlyPayment()), money(monthlyPayment2())},
        {common("Avg. Int."), money(monthlyAvgInterest()), money(monthlyAvgInterest2())},
        {common("Interest"), money(totalInterest()), money(totalInterest2())},
        {common("Total"), money(totalAmount()), money(totalAmount2())},
    };
}

// ---- charts for the view -------------------------------------------------------------------

QVariantMap LoanCalculatorSubViewController::pieChartMap(const PieChartView& pie) const {
    const double width = pieBarWidth();
    return {{"drawn", pie.isDrawn()},
            {"interestWidth", pie.interestWidth(width)},
            {"interestLabelWidth", pie.interestLabelWidth(width)},
            {"interestLabel", q(pie.interestLabel())},
            {"principalLabel", q(pie.principalLabel())}};
}

QVariantList LoanCalculatorSubViewController::barChart() const {
    QVariantList list;
    for (const auto& row : bars_.rows) {
        const auto [ha, hb] = BarChartView::barHeights(row.a, row.b);
        list.append(QVariantMap{{"caption", q(row.caption)}, {"heightA", ha}, {"heightB", hb}});
    }
    return list;
}

// ---- focus and the pad ---------------------------------------------------------------------

void LoanCalculatorSubViewController::setInputFrame(int index, qreal top, qreal height) {
    if (index < 0 || index >= inputCount()) return;
    frames_[static_cast<std::size_t>(index)] = {top, height};
}

void LoanCalculatorSubViewController::moveFocusToNewInput(int newIndex) {
    if (newIndex < 0 || newIndex >= inputCount()) return;
    if (viewMode_ == 1 && newIndex == StartDate) {
        // The pad finishes its input first (its close runs the calculation), then the picker opens.
        hideNumPad();
        setCurrentInput(newIndex);
        setMarkerVisible(true);
        setDatePickerVisible(true);
        return;
    }
    setCurrentInput(newIndex);
    setMarkerVisible(true);
    // The input starts from zero: the term is given either in years or in months.
    if (isMoneyInput(newIndex)) {
        setInput(newIndex, q(formats_.zeroMoneyText()));
    } else if (viewMode_ == 1 && (newIndex == TermYear || newIndex == TermMonth)) {
        setInput(TermYear, q(formats_.plainText(0)));
        setInput(TermMonth, q(formats_.plainText(0)));
    } else {
        setInput(newIndex, q(formats_.plainText(0)));
    }
    padTarget_ = newIndex;
    const Frame frame = frames_[static_cast<std::size_t>(newIndex)];
    numPad_->setTextfield(NumPadTarget{
        [this, newIndex](const std::string& text) { setInput(newIndex, q(text)); }, frame.top, frame.height});
    numPad_->setText(QStringLiteral("0"));
    if (!numPad_->isVisible()) numPad_->setContainerY(0);  // the tab's view at rest
    numPad_->showNumPad();
    if (viewMode_ == 1) setDatePickerVisible(false);
}

void LoanCalculatorSubViewController::hideNumPad() {
    if (numPad_->isVisible()) numPad_->hideNumPad();
}

void LoanCalculatorSubViewController::installPadDelegate() {
    ANumPadViewControllerDelegate d;
    d.numberPadWillAppear = [this] { numberPadWillAppear(); };
    d.valueChanged = [this] { valueChanged(); };
    d.numberPadClickedNextButton = [this] { numberPadClickedNextButton(); };
    d.commitAllClear = [this] { commitAllClear(); };
    d.commitClose = [this] { commitClose(); };
    numPad_->setDelegate(d);
}

void LoanCalculatorSubViewController::numberPadWillAppear() {
    numPad_->setNextButtonEnabled(currentInput_ != inputCount() - 1);
}

void LoanCalculatorSubViewController::valueChanged() {
    // The pad writes decimal style; money inputs show the value as money.
    if (numPad_->state() == 0 && isMoneyInput(padTarget_))
        setInput(padTarget_, q(formats_.moneyText(numPad_->result())));
    setMarkerVisible(true);
}

void LoanCalculatorSubViewController::numberPadClickedNextButton() {
    int next = currentInput_ + 1;
    // Years given: the months are not asked for.
    if (viewMode_ == 1 && currentInput_ == TermYear && formats_.parseTerm(input(TermYear).toStdString()) != 0)
        next = TermMonth + 1;
    moveFocusToNewInput(next % inputCount());
}

void LoanCalculatorSubViewController::commitAllClear() {
    resetValues();
    numPad_->setText(QStringLiteral("0"));
}

void LoanCalculatorSubViewController::commitClose() {
    // An expression that never evaluated leaves the input at zero.
    if (numPad_->state() == 1) setInput(padTarget_, zeroTextFor(padTarget_));
    calculateAmortizationSchedule();
}

// ---- date picker ---------------------------------------------------------------------------

void LoanCalculatorSubViewController::dateChanged(int year, int month, int day) {
    if (viewMode_ != 1) return;
    const auto picked =
        CalendarDay::fromComponents(year, month, std::min(day, CalendarDay::daysInMonth(year, month)));
    if (!picked) return;
    setPickerDate(*picked);
    ctx_.settings.setObject(kStartDateKey, PlistDate{MRKDateLib::timeStampOfDay(*picked)});
    ctx_.settings.synchronize();
}

void LoanCalculatorSubViewController::closeDatePicker() { setDatePickerVisible(false); }

int LoanCalculatorSubViewController::daysInMonth(int year, int month) const {
    return CalendarDay::daysInMonth(year, month);
}

// ---- blinking marker -----------------------------------------------------------------------

void LoanCalculatorSubViewController::startBlinking() {
    if (blinkTimer_) return;
    setMarkerVisible(true);
    blinkTimer_ = ctx_.host.startTimer(kBlinkInterval, true,
                                       lifetime_.guard([this] { setMarkerVisible(!markerVisible_); }));
}

void LoanCalculatorSubViewController::stopBlinking() {
    if (!blinkTimer_) return;
    ctx_.host.cancelTimer(blinkTimer_);
    blinkTimer_ = 0;
    setMarkerVisible(true);
}

// ---- schedule and report -------------------------------------------------------------------

void LoanCalculatorSubViewController::scheduleButton() {
    if (viewMode_ != 1) return;
    hideNumPad();
    const LoanResult r = loanFromInputs(0);
    LoanScheduleFigures figures;
    figures.principal = r.principal;
    figures.interestPerMonth = r.monthlyRate;
    figures.numberOfMonth = r.outOfRange ? 0 : r.months;  // nothing to lay out for such a loan
    figures.monthlyPayment = r.monthlyPayment;
    figures.totalPayment = r.totalAmount();
    figures.startDate = pickerDate_;
    ctx_.host.pushScreen("LoanScheduleViewController", true,
                         ScreenRequest{LoanScheduleViewController::arguments(figures), {}});
}

LoanReportContent LoanCalculatorSubViewController::reportContent() const {
    LoanReportContent c;
    c.viewMode = viewMode_;
    c.interestCaption = common("Interest");
    c.principalCaption = common("Principal");
    c.pie1 = pie_[0];
    c.pie2 = pie_[1];
    auto s = [](const QString& t) { return t.toStdString(); };
    if (viewMode_ == 1) {
        c.title = common("Loan Report");
        c.lines = {
            {common("Amount"), "", s(amountInput()), "", false},
            {common("Term"), collapsedSpaces(common("Years or                Months")),
             s(termYearInput()) + "  /  " + s(termMonthInput()), "", false},
            {common("Annual Interest Rate(%)"), "", s(annualInterestRateInput()), "", false},
            {common("Start Date"), "", s(startDateInput()), "", false},
            {common("Monthly Payment"), "", s(monthlyPayment()), "", true},
            {common("Monthly Avg. Interest"), "", s(monthlyAvgInterest()), "", true},
            {common("Total Interest"), "", s(totalInterest()), "", true},
            {common("Total Amount"), "", s(totalAmount()), "", true},
        };
    } else {
        c.title = common("Comparison Report");
        c.columnA = common("Loan A");
        c.columnB = common("Loan B");
        c.lines = {
            {common("Amount"), "", s(amountInput()), s(amountInput2()), false},
            {common("Term(months)"), "", s(termMonthInput()), s(termMonthInput2()), false},
            {common("Annual Interest Rate(%)"), "", s(annualInterestRateInput()),
             s(annualInterestRateInput2()), false},
            {common("Monthly Payment"), "", s(monthlyPayment()), s(monthlyPayment2()), true},
            {common("Monthly Avg. Interest"), "", s(monthlyAvgInterest()), s(monthlyAvgInterest2()), true},
            {common("Total Interest"), "", s(totalInterest()), s(totalInterest2()), true},
            {common("Total Amount"), "", s(totalAmount()), s(totalAmount2()), true},
        };
        c.bars = bars_;
    }
    return c;
}

Bytes LoanCalculatorSubViewController::getImageData() {
    const LoanReportContent content = reportContent();
    const Image picture =
        ctx_.host.drawPicture(LoanReportPicture::kWidth, LoanReportPicture::kHeight,
                              [&content](Canvas& canvas) { LoanReportPicture::draw(canvas, content); });
    return ctx_.host.encodeJpeg(picture, 1.0);
}

void LoanCalculatorSubViewController::sendScheduleWithemail() {
    HostServices& host = ctx_.host;
    HostServices* hostForReply = &host;
    auto noEmail = [hostForReply] {
        hostForReply->showAlert(Alert{common("Info"), common("NoEmail"), {common("OK")}});
    };
    if (!host.canSendMail()) {
        noEmail();
        return;
    }
    hideNumPad();
    MailMessage mail;
    mail.subject = LoanScheduleReport::subject(host.now());
    if (viewMode_ == 1) {
        const std::string text =
            LoanScheduleReport::attachmentText(loanFromInputs(0), pickerDate_.year, pickerDate_.month);
        mail.attachments.push_back({Bytes(text.begin(), text.end()), "text/plain", "LoanSchedule.txt"});
        mail.attachments.push_back({getImageData(), "image/jpg", "LoanSchedule"});
    } else {
        mail.attachments.push_back({getImageData(), "image/jpg", "LoanComparison"});
    }
    // The composer goes whatever its result; a message that could not be handed over is said so.
    host.composeMail(mail, [noEmail](MailResult result) {
        if (result == MailResult::Failed) noEmail();
    });
}

}  // namespace pk
