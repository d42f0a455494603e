#pragma once
// "holidayNations.db": the codes of the countries whose holidays the user follows, in display
// order (a property-list array of strings such as "US"). Read by the Holidays tool and the
// Dashboard through readChosenNations(), which also repairs the file.

#include "foundation/DataFile.h"

#include <string>
#include <vector>

namespace pk {

class HolidayNationsFile {
public:
    HolidayNationsFile() = delete;

    static constexpr const char* kFileName = "holidayNations.db";

    // "US", "GB", "FR", "IT", "KR", "JP", "IL", "SA" with the region's country in front: moved
    // there when it is in the list, put there when it is another country of the country list.
    static std::vector<std::string> defaultList(const std::string& regionCode);

    // The chosen codes, in order, as the file holds them (codes that are not in the country
    // list included: the screens leave them out). The file is created with the default list
    // when it is missing, unreadable, not an array or left without a code; a file of the old
    // form (country indexes: its first element is a number or a digit string) is converted to
    // codes, dropping indexes outside the list and other junk. Whatever was repaired is
    // written back (DataFile::replace: a damaged file is kept aside first; with
    // DataFileUse::ReadOnly nothing is written).
    static std::vector<std::string> readChosenNations(const std::string& path, const std::string& regionCode,
                                                      DataFileUse use = DataFileUse::Repair);

    // Writes the codes atomically; false when the file could not be written.
    static bool write(const std::string& path, const std::vector<std::string>& codes);
};

}  // namespace pk
