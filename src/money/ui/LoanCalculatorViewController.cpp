#include "LoanCalculatorViewController.h"

#include "LoanScheduleViewController.h"
#include "app/ToolRegistry.h"
#include "calendar/MRKDateLib.h"
#include "foundation/AppContext.h"
#include "foundation/InstructionAlert.h"
#include "foundation/Strings.h"
#include "money/LoanCalculator.h"
#include "money/LoanFormats.h"

#include <algorithm>

namespace pk {

LoanCalculatorViewController::LoanCalculatorViewController(QObject* parent)
    : LoanCalculatorViewController(AppContext::require("LoanCalculatorViewController"), parent) {}

LoanCalculatorViewController::LoanCalculatorViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    registerDefaults(ctx_);
    // Read before either tab stores its inputs (which records the current symbol).
    const std::string lastSymbol = ctx_.settings.stringForKey("kLCDefaultsLastCurrencySymbol").value_or("$");
    tabs_[0] = new LoanCalculatorSubViewController(ctx_, 1, lastSymbol, this);
    tabs_[1] = new LoanCalculatorSubViewController(ctx_, 2, lastSymbol, this);
    selectedTab_ =
        static_cast<int>(std::clamp<std::int64_t>(ctx_.settings.integerForKey("kLCDefaultsLastView"), 0, 1));
    shake_ = std::make_unique<ShakeToClear>(ctx_, [this] { currentTab()->resetValues(); });
}

LoanCalculatorViewController::~LoanCalculatorViewController() { viewWillDisappear(); }

void LoanCalculatorViewController::registerDefaults(AppContext& context) {
    const LoanFormats formats;
    const std::string zeroMoney = formats.zeroMoneyText();
    const std::string zero = formats.plainText(0);
    SettingsStore& s = context.settings;
    for (const char* suffix : {"", "1", "2"}) {
        const std::string k(suffix);
        s.registerDefault("LoanCalculatorAmount" + k, zeroMoney);
        s.registerDefault("LoanCalculatorTermMonth" + k, zero);
        s.registerDefault("LoanCalculatorAnnualInterest" + k, zero);
    }
    s.registerDefault("LoanCalculatorTermYear", zero);
    s.registerDefault("LoanCalculatorStartDate", PlistDate{context.host.now()});
    s.registerDefault("kLCDefaultsLastView", 0);
    s.registerDefault("kLCDefaultsLastCurrencySymbol", "$");
}

void LoanCalculatorViewController::storeSampleLoans(AppContext& context, int tab) {
    const LoanFormats f;
    SettingsStore& s = context.settings;
    s.setString("LoanCalculatorAmount", f.moneyText(250000));
    s.setString("LoanCalculatorTermYear", f.plainText(30));
    s.setString("LoanCalculatorTermMonth", f.plainText(0));
    s.setString("LoanCalculatorAnnualInterest", f.plainText(4.5));
    const CalendarDay start = MRKDateLib::justDateWithDate(context.host.now());
    s.setObject("LoanCalculatorStartDate", PlistDate{MRKDateLib::timeStampOfDay(start)});
    s.setString("LoanCalculatorAmount1", f.moneyText(250000));
    s.setString("LoanCalculatorTermMonth1", f.plainText(360));
    s.setString("LoanCalculatorAnnualInterest1", f.plainText(4.5));
    s.setString("LoanCalculatorAmount2", f.moneyText(250000));
    s.setString("LoanCalculatorTermMonth2", f.plainText(180));
    s.setString("LoanCalculatorAnnualInterest2", f.plainText(3.9));
    s.setString("kLCDefaultsLastCurrencySymbol", f.currencySymbol());
    s.setInteger("kLCDefaultsLastView", tab == 1 ? 1 : 0);
    s.setBool(InstructionAlert::shownOnceKey(InstructionTool::LoanCalc), true);
    s.synchronize();
}

LoanScheduleFigures LoanCalculatorViewController::sampleScheduleFigures(AppContext& context) {
    const LoanResult r = LoanCalculator::calculate(250000, 360, 4.5);
    return {r.principal,      r.monthlyRate,   r.months,
            r.monthlyPayment, r.totalAmount(), MRKDateLib::justDateWithDate(context.host.now())};
}

QString LoanCalculatorViewController::title() const {
    return QString::fromStdString(
        ctx_.nameForToolID(kToolID, ToolRegistry::defaultName(kToolID).value_or("")));
}

QString LoanCalculatorViewController::text(const QString& key) const {
    return QString::fromStdString(Strings::tr("common", key.toStdString()));
}

void LoanCalculatorViewController::selectTab(int index) {
    if (index < 0 || index > 1) return;
    ctx_.settings.setInteger("kLCDefaultsLastView", index);
    ctx_.settings.synchronize();
    if (index == selectedTab_) return;
    currentTab()->hideNumPad();
    if (shown_) currentTab()->stopBlinking();
    selectedTab_ = index;
    if (shown_) currentTab()->startBlinking();
    emit selectedTabChanged();
}

void LoanCalculatorViewController::viewDidAppear() {
    if (shown_) return;
    shown_ = true;
    currentTab()->startBlinking();
    shake_->start();
    InstructionAlert::instructionAlert(ctx_, InstructionTool::LoanCalc);
}

void LoanCalculatorViewController::viewWillDisappear() {
    if (!shown_) return;
    shown_ = false;
    for (auto* tab : tabs_) tab->stopBlinking();
    shake_->stop();
}

}  // namespace pk
