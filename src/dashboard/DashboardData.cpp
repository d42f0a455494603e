#include "dashboard/DashboardData.h"

#include "calendar/DateCalculator.h"
#include "calendar/HolidayNationsFile.h"
#include "calendar/LocalCalendar.h"
#include "devicetools/BatteryLife.h"
#include "foundation/AppContext.h"
#include "foundation/CommonUI.h"
#include "foundation/NumberFormatter.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"
#include "money/CurrencyFavorites.h"
#include "money/CurrencyRateFile.h"
#include "money/CurrencyRateUpdater.h"
#include "planners/DaysUntilData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pk {

namespace {

DashboardEvent eventFrom(const PlistDict& record) {
    return {DDayItem::title(record), DDayItem::start(record), DDayItem::end(record)};
}

}  // namespace

DashboardData DashboardData::load(AppContext& context) { return load(context.paths, context.host.now()); }

DashboardData DashboardData::load(const AppPaths& paths, double now, DataFileUse use) {
    DashboardData d;
    const auto records = DashboardSettings::read(paths.dataPath(DashboardSettings::kFileName), use);
    const DashboardRecord* holidays = nullptr;
    for (const auto& r : records) {
        if (r.id == DashboardSection::Holidays) holidays = &r;
        if (r.id == DashboardSection::Currency) d.maxNumberOfCurrencies = r.numberOfItems;
        if (r.enabled) d.mySettings.push_back(r);
    }

    DaysUntilData events(paths.libraryDir(), [now] { return now; });
    events.prepareData(true);
    for (const auto& e : events.ongoing()) d.daysUntilArray.push_back(eventFrom(e));
    for (const auto& e : events.upcoming()) d.daysUntilArray.push_back(eventFrom(e));
    for (const auto& r : d.mySettings)
        if (r.id == DashboardSection::DaysUntil)
            d.numDaysUntil = std::clamp(r.numberOfItems, 0, static_cast<int>(d.daysUntilArray.size()));

    d.currencyArray = CurrencyFavorites::readFavorites(paths.dataPath(CurrencyFavorites::kFileName), use);

    if (holidays) {
        d.numberOfHolidayItems = holidays->numberOfItems;
        const auto codes = HolidayNationsFile::readChosenNations(
            paths.dataPath(HolidayNationsFile::kFileName), CommonUI::userRegionCode(), use);
        const CalendarDay today = LocalCalendar::current().dayContaining(now);
        d.holidaysArray = mergedHolidays(codes, holidays->numberOfCountries, holidays->numberOfItems, today,
                                         &d.numberOfCountries);
    }
    return d;
}

int DashboardData::sectionID(int section) const {
    if (section < 1 || section > static_cast<int>(mySettings.size())) return 0;
    return mySettings[static_cast<std::size_t>(section - 1)].id;
}

int DashboardData::numberOfRows(int section) const {
    switch (sectionID(section)) {
    case DashboardSection::DaysUntil:
        return numDaysUntil;
    case DashboardSection::Holidays: {
        const long long asked =
            static_cast<long long>(std::max(0, numberOfHolidayItems)) * std::max(0, numberOfCountries);
        return static_cast<int>(std::min<long long>(asked, static_cast<long long>(holidaysArray.size())));
    }
    case DashboardSection::Currency:
    case DashboardSection::SystemInfo:
    case DashboardSection::BatteryLife:
        return 1;
    default:
        return 0;
    }
}

std::vector<UpcomingHoliday> DashboardData::mergedHolidays(const std::vector<std::string>& codes,
                                                           int countries, int items, const CalendarDay& today,
                                                           int* countriesUsed) {
    const int used = std::min(std::max(1, countries), static_cast<int>(codes.size()));
    if (countriesUsed) *countriesUsed = used;
    std::vector<UpcomingHoliday> out;
    if (items <= 0) return out;
    for (int i = 0; i < used; ++i) {
        auto list = HolidayNationLists::getUpcomingHolidays(static_cast<unsigned>(items),
                                                            codes[static_cast<std::size_t>(i)], today);
        out.insert(out.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const UpcomingHoliday& a, const UpcomingHoliday& b) { return a.day < b.day; });
    return out;
}

int DashboardData::gaugeWidth(double value) {
    if (!std::isfinite(value)) value = 0;
    value = std::clamp(value, 0.0, 1.0);
    return std::max(static_cast<int>(kGaugeMinimum), static_cast<int>(std::floor(value * kGaugeLength)));
}

std::string DashboardData::percentText(int percent) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d%%", percent);
    return buf;
}

DashboardCounter DashboardData::counter(const DashboardEvent& event, double now) {
    const auto c = DaysUntilData::countdown(event.date, now);
    DashboardCounter out{std::llabs(c.days), std::abs(c.hours), std::abs(c.minutes), std::abs(c.seconds),
                         false};
    const LocalCalendar calendar = LocalCalendar::current();
    const bool today = calendar.dayContaining(event.date) == calendar.dayContaining(now);
    out.highlighted = today && (!event.ends || *event.ends == event.date);
    return out;
}

std::vector<DashboardCurrency> DashboardData::currencyRows(const CurrencyList& list, int maxItems,
                                                           const NumberFormatter& decimal,
                                                           std::optional<double> now) {
    std::vector<DashboardCurrency> out;
    const int count = std::clamp(maxItems, 0, static_cast<int>(list.size()));
    if (count == 0) return out;
    NumberFormatter format = decimal;
    format.setMinimumFractionDigits(0);
    format.setMaximumFractionDigits(3);
    const CurrencyRecord& first = list.front();
    const auto newest = CurrencyRateUpdater::newestRateTime(list);
    for (int i = 0; i < count; ++i) {
        const CurrencyRecord& r = list[static_cast<std::size_t>(i)];
        DashboardCurrency row{r.code, Strings::tr("currency", r.name), r.flag, kNoValue, {}, false};
        // A rate of 0, a missing one or one that is not finite gives no value rather than inf or NaN.
        if (first.hasValidRate() && std::isfinite(r.rate) && r.rate >= 0) {
            const double value = r.rate / first.rate;
            if (std::isfinite(value)) row.value = format.format(value);
        }
        if (now) {
            row.rateDate = CurrencyRateUpdater::rateDateText(r, newest, *now);
            row.rateStale = !row.rateDate.empty() && CurrencyRateFile::isStale(r, *now);
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::string DashboardData::lastUpdateText(const CurrencyList& list) {
    const auto when = list.empty() ? std::nullopt : list.front().rateTimeSeconds();
    const std::string time =
        when && std::isfinite(*when) ? CurrencyRateUpdater::formatUpdateTime(*when) : std::string(kNoValue);
    return TextPattern::format("currency", "Last Update : {time}", {{"time", time}});
}

double DashboardData::batteryFraction(double level) { return BatteryLife::effectiveLevel(level); }

std::string DashboardData::batteryText(double level, bool hasBattery) {
    if (!hasBattery) return Strings::tr("common", "No battery found.");
    return percentText(static_cast<int>(std::lround(batteryFraction(level) * 100)));
}

bool DashboardData::batteryWarning(double level) { return BatteryLife::isLow(batteryFraction(level)); }

std::string DashboardData::memoryText(double fraction) {
    if (!std::isfinite(fraction)) fraction = 0;
    return percentText(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100));
}

}  // namespace pk
