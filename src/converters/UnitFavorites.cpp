#include "converters/UnitFavorites.h"

#include "converters/UnitConversion.h"
#include "foundation/DataFile.h"
#include "foundation/PlistFile.h"

#include <algorithm>
#include <cstdio>

namespace pk {

const std::vector<std::vector<int>>& UnitFavorites::defaultLists() {
    static const std::vector<std::vector<int>> lists = {
        {2, 3, 5, 11, 14},                                                 // Angle
        {0, 1, 3, 6, 7, 9, 10, 11, 12, 13, 16},                            // Area
        {0, 1, 2, 3, 4, 5, 6, 7},                                          // Bits
        {0, 1, 7, 8, 10, 11, 13, 14, 18, 19, 24, 25, 26, 27, 28, 29, 30},  // Cooking
        {2, 3, 5, 6, 11, 12, 15, 16},                                      // Density
        {1, 8, 21, 22},                                                    // Electric Current
        {7, 14, 16, 21, 26},                                               // Energy
        {2, 5, 6, 10, 11},                                                 // Force
        {0, 1, 2, 3, 4, 5, 6},                                             // Fuel Consumption
        {4, 10, 11, 15, 16, 18, 21, 22, 23, 24, 30},                       // Length
        {10, 12, 13, 14, 15, 16, 21, 22},                                  // Power
        {0, 1, 2, 3, 5, 8, 9, 17, 18, 19, 23, 33},                         // Pressure
        {2, 7, 9, 14, 17, 20, 21},                                         // Speed
        {0, 1, 2, 3, 4},                                                   // Temperature
        {0, 1, 2, 4, 7, 17, 19},                                           // Time
        {1, 5, 8, 9, 10, 15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28},  // Volume
        {0, 3, 4, 6, 7, 8, 9, 10, 13, 14, 15, 16},                         // Weight
    };
    return lists;
}

UnitFavorites::UnitFavorites() : lists_(defaultLists()) {}

UnitFavorites UnitFavorites::fromPlist(const PlistValue& root) {
    UnitFavorites f;
    if (!root.isArray()) return f;
    const PlistArray& stored = root.asArray();
    for (int c = 0; c < UnitConversion::kCategoryCount && c < static_cast<int>(stored.size()); ++c) {
        const PlistValue& entry = stored[static_cast<std::size_t>(c)];
        if (!entry.isArray()) continue;
        std::vector<int> list;
        for (const PlistValue& item : entry.asArray()) {
            if (!item.isInteger()) continue;
            const std::int64_t u = item.asInteger();
            if (u < 0 || u >= UnitConversion::unitCount(c)) continue;
            if (std::find(list.begin(), list.end(), static_cast<int>(u)) != list.end()) continue;
            list.push_back(static_cast<int>(u));
        }
        if (list.size() >= kMinimumCount) f.lists_[static_cast<std::size_t>(c)] = std::move(list);
    }
    return f;
}

UnitFavorites UnitFavorites::loadOrCreate(const std::string& path) {
    const DataFile::Loaded loaded = DataFile::load(path);
    if (loaded.value && loaded.value->isArray()) return fromPlist(*loaded.value);
    UnitFavorites f;
    DataFile::replace(path, f.toPlist(), DataFileUse::Repair, loaded.state != DataFile::State::Missing);
    return f;
}

PlistValue UnitFavorites::toPlist() const {
    PlistArray root;
    for (const auto& list : lists_) {
        PlistArray items;
        for (int u : list) items.emplace_back(u);
        root.emplace_back(std::move(items));
    }
    return PlistValue(std::move(root));
}

bool UnitFavorites::write(const std::string& path) const { return PlistFile::writeXml(path, toPlist()); }

const std::vector<int>& UnitFavorites::list(int category) const {
    static const std::vector<int> none;
    return UnitConversion::isCategory(category) ? lists_[static_cast<std::size_t>(category)] : none;
}

bool UnitFavorites::contains(int category, int unit) const {
    const auto& l = list(category);
    return std::find(l.begin(), l.end(), unit) != l.end();
}

bool UnitFavorites::append(int category, int unit) {
    if (!UnitConversion::isUnit(category, unit) || contains(category, unit)) return false;
    lists_[static_cast<std::size_t>(category)].push_back(unit);
    return true;
}

bool UnitFavorites::remove(int category, int unit) {
    if (!UnitConversion::isCategory(category)) return false;
    auto& l = lists_[static_cast<std::size_t>(category)];
    if (l.size() <= kMinimumCount) return false;
    const auto it = std::find(l.begin(), l.end(), unit);
    if (it == l.end()) return false;
    l.erase(it);
    return true;
}

}  // namespace pk
