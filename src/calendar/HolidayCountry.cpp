#include "calendar/HolidayCountry.h"

#include "foundation/PlistFile.h"
#include "foundation/Resources.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace pk {

namespace {

std::vector<HolidayCountryRow> readRows(const std::string& path) {
    std::vector<HolidayCountryRow> rows;
    auto root = PlistFile::read(path);
    if (!root || !root->isArray()) {
        std::fprintf(stderr, "Holiday country list missing or unreadable: %s\n", path.c_str());
        return rows;
    }
    for (const auto& row : root->asArray()) {
        if (!row.isArray() || row.asArray().size() < 2 || !row.asArray()[0].isString() ||
            !row.asArray()[1].isString()) {
            std::fprintf(stderr, "Holiday country list: malformed row %zu\n", rows.size());
            rows.clear();
            return rows;
        }
        rows.push_back({row.asArray()[0].asString(), row.asArray()[1].asString()});
    }
    return rows;
}

}  // namespace

const std::vector<HolidayCountryRow>& HolidayCountry::rows() {
    // The bundled list never changes while the program runs; it is read once per resource
    // folder (tests switch folders).
    static std::mutex mutex;
    static std::map<std::string, std::vector<HolidayCountryRow>> byPath;
    const std::string path = Resources::path("HolidayCountry.db");
    std::lock_guard lock(mutex);
    auto it = byPath.find(path);
    if (it == byPath.end()) it = byPath.emplace(path, readRows(path)).first;
    return it->second;
}

int HolidayCountry::indexOfCode(const std::string& code) {
    const auto& list = rows();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return static_cast<int>(i);
    return -1;
}

std::string HolidayCountry::codeAtIndex(int index) {
    const auto& list = rows();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return list[static_cast<std::size_t>(index)].code;
}

std::string HolidayCountry::nameAtIndex(int index) {
    const auto& list = rows();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return list[static_cast<std::size_t>(index)].name;
}

std::string HolidayCountry::nameForCode(const std::string& code) {
    for (const auto& row : rows())
        if (row.code == code) return row.name;
    return {};
}

std::string HolidayCountry::codeForName(const std::string& name) {
    for (const auto& row : rows())
        if (row.name == name) return row.code;
    return {};
}

}  // namespace pk
