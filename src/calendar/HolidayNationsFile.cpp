#include "calendar/HolidayNationsFile.h"

#include "calendar/HolidayCountry.h"
#include "foundation/PlistFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace pk {

namespace {

bool isDigitString(const std::string& s) {
    return !s.empty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The country index an element of the old form stands for; none for junk.
std::optional<int> oldIndex(const PlistValue& v) {
    std::int64_t n = -1;
    if (v.isInteger()) {
        n = v.asInteger();
    } else if (v.isReal()) {
        const double d = v.asReal();
        if (!(d >= 0 && d < HolidayCountry::kCount)) return std::nullopt;
        n = static_cast<std::int64_t>(d);
    } else if (v.isString() && isDigitString(v.asString())) {
        std::from_chars(v.asString().data(), v.asString().data() + v.asString().size(), n);
    } else {
        return std::nullopt;
    }
    if (n < 0 || n >= static_cast<std::int64_t>(HolidayCountry::rows().size())) return std::nullopt;
    return static_cast<int>(n);
}

void appendOnce(std::vector<std::string>& codes, const std::string& code) {
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
}

}  // namespace

std::vector<std::string> HolidayNationsFile::defaultList(const std::string& regionCode) {
    std::vector<std::string> list = {"US", "GB", "FR", "IT", "KR", "JP", "IL", "SA"};
    auto it = std::find(list.begin(), list.end(), regionCode);
    if (it != list.end()) {
        std::rotate(list.begin(), it, it + 1);
    } else if (!regionCode.empty() && HolidayCountry::indexOfCode(regionCode) >= 0) {
        list.insert(list.begin(), regionCode);
    }
    return list;
}

bool HolidayNationsFile::write(const std::string& path, const std::vector<std::string>& codes) {
    PlistArray array;
    for (const auto& c : codes) array.emplace_back(c);
    if (PlistFile::writeXml(path, PlistValue(std::move(array)))) return true;
    std::fprintf(stderr, "Critical Error: Fail to write %s\n", kFileName);
    return false;
}

std::vector<std::string> HolidayNationsFile::readChosenNations(const std::string& path,
                                                               const std::string& regionCode,
                                                               DataFileUse use) {
    const DataFile::Loaded loaded = DataFile::load(path);
    const std::optional<PlistValue>& value = loaded.value;
    std::vector<std::string> codes;
    bool rewrite = false;
    if (!value || !value->isArray()) {
        rewrite = true;
    } else {
        const PlistArray& array = value->asArray();
        const bool oldForm =
            !array.empty() && (array.front().isNumber() ||
                               (array.front().isString() && isDigitString(array.front().asString())));
        for (const auto& element : array) {
            if (oldForm) {
                if (auto index = oldIndex(element)) {
                    appendOnce(codes, HolidayCountry::codeAtIndex(*index));
                } else if (element.isString() && HolidayCountry::indexOfCode(element.asString()) >= 0) {
                    appendOnce(codes, element.asString());  // a file half converted already
                }
            } else if (element.isString() && !element.asString().empty()) {
                // Codes this version does not know stay in the file for a version that does.
                codes.push_back(element.asString());
            }
        }
        rewrite = oldForm || codes.size() != array.size();
    }
    // A file there that gave no code at all is damaged; a converted or cleaned one is not.
    const bool damaged = codes.empty() && loaded.state != DataFile::State::Missing;
    if (codes.empty()) {
        codes = defaultList(regionCode);
        rewrite = true;
    }
    if (rewrite) {
        PlistArray array;
        for (const auto& c : codes) array.emplace_back(c);
        DataFile::replace(path, PlistValue(std::move(array)), use, damaged);
    }
    return codes;
}

}  // namespace pk
