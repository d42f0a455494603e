#include "dashboard/DashboardSettings.h"

#include "foundation/PlistFile.h"

#include <algorithm>
#include <set>

namespace pk {

namespace {

constexpr const char* kYes = "YES";
constexpr const char* kNo = "NO";

DashboardRecord defaultRecord(int id) {
    for (const auto& r : DashboardSettings::defaults())
        if (r.id == id) return r;
    return DashboardRecord{id};
}

// The integer a record holds under the key, or the fallback when it is missing or no integer.
int numberOr(const PlistDict& dict, const char* key, int fallback) {
    const auto it = dict.find(key);
    if (it == dict.end() || !it->second.isNumber()) return fallback;
    const auto n = it->second.integerValue();
    if (!n) return fallback;
    return static_cast<int>(std::clamp<std::int64_t>(*n, -1'000'000, 1'000'000));
}

std::optional<DashboardRecord> recordFrom(const PlistValue& value) {
    if (!value.isDict()) return std::nullopt;
    const PlistDict& dict = value.asDict();
    const auto idIt = dict.find(DashboardKeys::ID);
    if (idIt == dict.end() || !idIt->second.isInteger()) return std::nullopt;
    const std::int64_t id = idIt->second.asInteger();
    const DashboardSectionInfo* info =
        DashboardSettings::section(id >= 0 && id < 100 ? static_cast<int>(id) : 0);
    if (!info) return std::nullopt;

    const DashboardRecord fallback = defaultRecord(info->id);
    DashboardRecord r;
    r.id = info->id;
    const auto enabled = dict.find(DashboardKeys::Enabled);
    r.enabled = enabled != dict.end() && enabled->second.isString() && enabled->second.asString() == kYes;
    if (info->hasItems)
        r.numberOfItems = numberOr(dict, DashboardKeys::NumberOfItems, fallback.numberOfItems);
    if (info->hasCountries)
        r.numberOfCountries = numberOr(dict, DashboardKeys::NumberOfCountries, fallback.numberOfCountries);
    for (const auto& [key, v] : dict)
        if (key != DashboardKeys::ID && key != DashboardKeys::Enabled &&
            key != DashboardKeys::NumberOfItems && key != DashboardKeys::NumberOfCountries)
            r.other.emplace(key, v);
    return r;
}

}  // namespace

const std::vector<DashboardSectionInfo>& DashboardSettings::sections() {
    static const std::vector<DashboardSectionInfo> table = {
        {DashboardSection::DaysUntil, "Days Until", 2, true, false},
        {DashboardSection::Currency, "Currency", 0, true, false},
        {DashboardSection::Holidays, "Holidays", 3, true, true},
        {DashboardSection::SystemInfo, "System Info", 13, false, false},
        {DashboardSection::BatteryLife, "Battery Life", 15, false, false},
    };
    return table;
}

const DashboardSectionInfo* DashboardSettings::section(int id) {
    for (const auto& s : sections())
        if (s.id == id) return &s;
    return nullptr;
}

std::vector<DashboardRecord> DashboardSettings::defaults() {
    return {
        {DashboardSection::DaysUntil, true, 1, 0, {}},   {DashboardSection::SystemInfo, true, 0, 0, {}},
        {DashboardSection::BatteryLife, true, 0, 0, {}}, {DashboardSection::Holidays, true, 3, 1, {}},
        {DashboardSection::Currency, true, 3, 0, {}},
    };
}

PlistValue DashboardSettings::toPlist(const std::vector<DashboardRecord>& records) {
    PlistArray out;
    out.reserve(records.size());
    for (const auto& r : records) {
        const DashboardSectionInfo* info = section(r.id);
        PlistDict d = r.other;
        d[DashboardKeys::ID] = PlistValue(r.id);
        d[DashboardKeys::Enabled] = PlistValue(r.enabled ? kYes : kNo);
        if (info && info->hasItems) d[DashboardKeys::NumberOfItems] = PlistValue(r.numberOfItems);
        if (info && info->hasCountries) d[DashboardKeys::NumberOfCountries] = PlistValue(r.numberOfCountries);
        out.emplace_back(std::move(d));
    }
    return PlistValue(std::move(out));
}

std::optional<std::vector<DashboardRecord>> DashboardSettings::fromPlist(const PlistValue& root) {
    if (!root.isArray()) return std::nullopt;
    std::vector<DashboardRecord> out;
    std::set<int> seen;
    for (const auto& v : root.asArray()) {
        auto r = recordFrom(v);
        if (!r || !seen.insert(r->id).second) continue;
        out.push_back(std::move(*r));
    }
    if (out.empty()) return std::nullopt;
    for (const auto& info : sections()) {
        if (seen.count(info.id)) continue;
        DashboardRecord missing = defaultRecord(info.id);
        missing.enabled = false;
        out.push_back(missing);
    }
    return out;
}

std::vector<DashboardRecord> DashboardSettings::read(const std::string& path, DataFileUse use) {
    const DataFile::Loaded loaded = DataFile::load(path);
    if (loaded.value)
        if (auto records = fromPlist(*loaded.value)) return *records;
    auto records = defaults();
    DataFile::replace(path, toPlist(records), use, loaded.state != DataFile::State::Missing);
    return records;
}

bool DashboardSettings::write(const std::string& path, const std::vector<DashboardRecord>& records) {
    return PlistFile::writeXml(path, toPlist(records));
}

int DashboardSettings::sliderValue(int stored) { return std::clamp(stored, kMinimumNumber, kMaximumNumber); }

}  // namespace pk
