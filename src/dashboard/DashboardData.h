#pragma once
// What the Dashboard shows: the shown sections in order and the data of each (the next Days
// Until events, the favourite currencies, the merged upcoming holidays of the chosen countries),
// the number of rows each section has, and the rules of its rows: count-downs and their
// highlight, currency values against the first favourite, gauge widths, battery and memory
// texts.
//
// Everything is read through the owners of the data (DaysUntilData, CurrencyFavorites,
// HolidayNationsFile and HolidayNationLists, BatteryLife, SystemUsage); nothing here writes
// their files except through them.

#include "calendar/CalendarDay.h"
#include "calendar/HolidayNationLists.h"
#include "dashboard/DashboardSettings.h"
#include "foundation/AppPaths.h"
#include "money/CurrencyRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace pk {

struct AppContext;
class NumberFormatter;

// One Days Until event as the Dashboard counts to it.
struct DashboardEvent {
    std::string title;
    double date = 0;                            // the occurrence counted to, seconds since 1970 UTC
    std::optional<double> ends = std::nullopt;  // the end, when the event has one
};

// The four counters of an event row.
struct DashboardCounter {
    long long days = 0;
    int hours = 0, minutes = 0, seconds = 0;
    bool highlighted = false;
    bool operator==(const DashboardCounter&) const = default;
};

// One currency of the Currency row.
struct DashboardCurrency {
    std::string code;
    std::string text;   // what the row shows as the currency's name
    std::string flag;   // flag picture name
    std::string value;  // the rate against the first favourite, or "–" when there is none
    // "rate of <date>" when the rate is older than the favourites' last update or a week old
    // (with the mark then), else empty; only when the rows were asked for at a time.
    std::string rateDate;
    bool rateStale = false;
};

class DashboardData {
public:
    static constexpr double kSpacerHeight = 12;   // the empty section above the first one
    static constexpr double kGaugeLength = 216;   // a gauge at 100 %
    static constexpr double kGaugeMinimum = 18;   // the least a gauge ever shows
    static constexpr const char* kNoValue = "–";  // a currency without a usable rate

    // The Dashboard's load: the settings file (or its defaults), the Days Until events (ongoing,
    // then upcoming), the favourite currencies and, when the file has a Holidays record, the
    // upcoming holidays. `now` is the host's clock; "today" is its local day.
    static DashboardData load(AppContext& context);
    // The same for a data folder and a given "now" (the command line's way in, which reads only:
    // DataFileUse::ReadOnly writes no file, whatever it finds).
    static DashboardData load(const AppPaths& paths, double now, DataFileUse use = DataFileUse::Repair);

    // ---- the loaded state -------------------------------------------------------------------
    std::vector<DashboardRecord> mySettings;  // the shown sections, in order
    std::vector<DashboardEvent> daysUntilArray;
    int numDaysUntil = 0;  // Days Until rows shown
    CurrencyList currencyArray;
    int maxNumberOfCurrencies = 0;
    std::vector<UpcomingHoliday> holidaysArray;
    int numberOfHolidayItems = 0;
    int numberOfCountries = 0;  // countries actually merged

    // Section 0 is the spacer; section k (1..n) is mySettings[k - 1].
    int numberOfSections() const { return 1 + static_cast<int>(mySettings.size()); }
    // The section ID of section k, 0 for the spacer and outside.
    int sectionID(int section) const;
    int numberOfRows(int section) const;

    // ---- the pieces of the load -------------------------------------------------------------

    // The holidays of the first min(max(1, countries), codes) countries, `items` of each from
    // today on, merged by date (holidays of one day keep the order of their countries).
    static std::vector<UpcomingHoliday> mergedHolidays(const std::vector<std::string>& codes, int countries,
                                                       int items, const CalendarDay& today,
                                                       int* countriesUsed = nullptr);

    // ---- rows -------------------------------------------------------------------------------

    // Points of a gauge filled to `value` (0..1): ⌊value × 216⌋, never below 18.
    static int gaugeWidth(double value);
    // "%d%%".
    static std::string percentText(int percent);

    // The count-down to the event at `now`: the calendar difference in days, hours, minutes and
    // seconds, each shown as its absolute value; highlighted when the event falls on today's
    // date and has no end or ends at its start.
    static DashboardCounter counter(const DashboardEvent& event, double now);

    // The first min(maxItems, count) favourites with their value rate(entry) / rate(first), at
    // most 3 fraction digits in the formatter's style; "–" for every row when the first rate
    // (or the row's own) is zero, missing or not finite.
    // Given `now`, each row also tells how old its rate is.
    static std::vector<DashboardCurrency> currencyRows(const CurrencyList& list, int maxItems,
                                                       const NumberFormatter& decimal,
                                                       std::optional<double> now = std::nullopt);
    // "Last Update : {time}" with the first favourite's update time in the short date and time styles;
    // "–" after the label when it has none.
    static std::string lastUpdateText(const CurrencyList& list);

    // The battery row: the level as the battery tool counts it (unknown counts as full), its
    // text rounded to a whole percent ("No battery found." without a battery), and the warning
    // colour below 0.21.
    static double batteryFraction(double level);
    static std::string batteryText(double level, bool hasBattery);
    static bool batteryWarning(double level);

    // The memory row's percentage: the fraction × 100, truncated.
    static std::string memoryText(double fraction);
};

}  // namespace pk
