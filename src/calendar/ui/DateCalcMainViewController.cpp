#include "DateCalcMainViewController.h"

#include "calendar/MRKDateLib.h"
#include "foundation/Strings.h"
#include "foundation/ToolIds.h"

#include <algorithm>

namespace pk {

namespace {
constexpr const char* kLastViewKey = "kDefaultLastViewDateCalc";
constexpr std::int64_t kToolID = ToolIds::DateCalc;
}  // namespace

DateCalcMainViewController::DateCalcMainViewController(QObject* parent)
    : DateCalcMainViewController(AppContext::require("DateCalcMainViewController"), parent) {}

DateCalcMainViewController::DateCalcMainViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    DateCalcViewControllers::registerDefaults(context);
    for (int mode = 0; mode < 4; ++mode)
        pages_[static_cast<std::size_t>(mode)] = new DateCalcViewControllers(context, mode, this);
    currentTab_ = static_cast<int>(std::clamp<std::int64_t>(ctx_.settings.integerForKey(kLastViewKey), 0, 3));
}

DateCalcMainViewController::~DateCalcMainViewController() {
    if (onScreen_) currentPage()->pageWillDisappear();
}

QString DateCalcMainViewController::title() const {
    return QString::fromStdString(ctx_.nameForToolID(kToolID, Strings::tr("common", "Date Calc")));
}

QStringList DateCalcMainViewController::tabTitles() const {
    QStringList out;
    for (auto* p : pages_) out.push_back(p->tabTitle());
    return out;
}

QVariantList DateCalcMainViewController::pages() const {
    QVariantList out;
    for (auto* p : pages_) out.push_back(QVariant::fromValue(static_cast<QObject*>(p)));
    return out;
}

void DateCalcMainViewController::selectTab(int index) {
    if (index < 0 || index > 3 || index == currentTab_) return;
    ctx_.settings.setInteger(kLastViewKey, index);
    ctx_.settings.synchronize();
    if (onScreen_) currentPage()->pageWillDisappear();
    currentTab_ = index;
    if (onScreen_) currentPage()->pageDidAppear();
    emit currentTabChanged();
}

void DateCalcMainViewController::viewDidAppear() {
    if (onScreen_) return;
    onScreen_ = true;
    currentPage()->pageDidAppear();
}

void DateCalcMainViewController::viewWillDisappear() {
    if (!onScreen_) return;
    onScreen_ = false;
    currentPage()->pageWillDisappear();
}

void DateCalcMainViewController::storeSample(AppContext& context, int page) {
    SettingsStore& s = context.settings;
    const auto at = [](int y, int m, int d) {
        return PlistDate{MRKDateLib::timeStampOfDay(CalendarDay{y, m, d})};
    };
    s.setObject("DateCalculatorFirstDateForBetweenDates", at(2011, 1, 15));
    s.setObject("DateCalculatorSecondDateForBetweenDates", at(2012, 3, 1));
    s.setObject("DateCalculatorBaseDateForAddingDays", at(2012, 2, 15));
    s.setString("DateCalculatorDaysForAddingDays", "100");
    s.setBool("DateCalculatorAddingDaysSubtract", false);
    s.setObject("DateCalculatorBaseDateForDayOfYear", at(2012, 2, 15));
    s.setObject("DateCalculatorBaseDateForLunarSolar", at(2020, 4, 30));
    s.setString("DateCalculatorSolurLunarForLunarSolar", "NO");
    s.setString("DateCalculatorLeapmonthForLunarSolar", "NO");
    s.setInteger(kLastViewKey, page);
    s.synchronize();
}

}  // namespace pk
