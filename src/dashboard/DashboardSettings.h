#pragma once
// The Dashboard's sections and their settings file "dashboardSettings.db" in the data folder: an
// XML property-list array of section records in display order. Each record is a dictionary:
//   "kDashboardID"                integer  the section (DashboardSection::*)
//   "kDashboardEnabled"           string   "YES" shown, anything else hidden
//   "kDashboardNumberOfItems"     integer  rows to show (Days Until, Currency, Holidays only)
//   "kDashboardNumberOfCountries" integer  countries whose holidays are merged (Holidays only)
// Keys other than these are kept as they are when the file is written again.

#include "foundation/DataFile.h"
#include "foundation/PlistValue.h"

#include <optional>
#include <string>
#include <vector>

namespace pk {

namespace DashboardKeys {
inline constexpr const char* ID = "kDashboardID";
inline constexpr const char* Enabled = "kDashboardEnabled";
inline constexpr const char* NumberOfItems = "kDashboardNumberOfItems";
inline constexpr const char* NumberOfCountries = "kDashboardNumberOfCountries";
}  // namespace DashboardKeys

namespace DashboardSection {
inline constexpr int DaysUntil = 1, Currency = 2, Holidays = 3, SystemInfo = 4, BatteryLife = 5;
}

// What the Dashboard knows of each section: its title (table "common"), the tool a tap opens,
// and which numbers its settings row offers.
struct DashboardSectionInfo {
    int id;
    const char* title;
    int toolId;
    bool hasItems;
    bool hasCountries;
};

struct DashboardRecord {
    int id = 0;
    bool enabled = true;
    int numberOfItems = 0;      // meaningful when the section has items
    int numberOfCountries = 0;  // meaningful for Holidays
    PlistDict other = {};       // keys this version does not use, written back unchanged

    bool operator==(const DashboardRecord& o) const {
        return id == o.id && enabled == o.enabled && numberOfItems == o.numberOfItems &&
               numberOfCountries == o.numberOfCountries;
    }
};

class DashboardSettings {
public:
    DashboardSettings() = delete;

    static constexpr const char* kFileName = "dashboardSettings.db";
    // The sliders of the settings screen run over these numbers.
    static constexpr int kMinimumNumber = 1, kMaximumNumber = 10;

    // The five sections in ID order.
    static const std::vector<DashboardSectionInfo>& sections();
    static const DashboardSectionInfo* section(int id);

    // Days Until (1 row), System Info, Battery Life, Holidays (3 rows of 1 country), Currency
    // (3 currencies), all shown.
    static std::vector<DashboardRecord> defaults();

    // The records of the file in order. Records that are not dictionaries, have no integer ID,
    // an unknown ID or one already seen are skipped; a missing or mistyped number reads as the
    // section's default. Sections the file does not name follow, hidden, so that the settings
    // screen can always bring them back. A missing or unreadable file, or one without a single
    // usable record, is replaced by the defaults, which are written (DataFile::replace: a damaged
    // file is kept aside first; with DataFileUse::ReadOnly nothing is written).
    static std::vector<DashboardRecord> read(const std::string& path, DataFileUse use = DataFileUse::Repair);
    // Writes all records whole and atomically; false when the file could not be written.
    static bool write(const std::string& path, const std::vector<DashboardRecord>& records);

    static PlistValue toPlist(const std::vector<DashboardRecord>& records);
    // Parses an array as read() does, without the defaults: nothing when no record is usable.
    static std::optional<std::vector<DashboardRecord>> fromPlist(const PlistValue& root);

    // A stored number as its slider shows it: below 1 shows as 1, above 10 as 10.
    static int sliderValue(int stored);
};

}  // namespace pk
