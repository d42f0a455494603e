#pragma once
// One converter tab's remembered state: "unitConverterData.db" (all units) or
// "unitConverterFavoriteData.db" (favourites). The root is an array of 18 strings: entries 0 to
// 16 hold each category's last unit pair as "from,to" (wheel rows), entry 17 the category shown
// at the last save as "<category>," followed by the input text of that moment (which may hold
// commas of its own; only the part before the first comma is read back).
//
// A missing file, or one whose root is not an array of 18 strings, is replaced by the default
// content at once. Entries are read with checks: a category outside 0-16 or unreadable counts
// as 0, an unreadable pair gives the tab's default pair, a negative row counts as 0.

#include <string>
#include <utility>
#include <vector>

namespace pk {

class PlistValue;

class UnitConverterState {
public:
    enum Mode { AllUnits = 0, Favorites = 1 };
    static constexpr int kEntryCount = 18;
    static constexpr int kCategoryEntry = 17;
    static constexpr const char* kAllUnitsFileName = "unitConverterData.db";
    static constexpr const char* kFavoritesFileName = "unitConverterFavoriteData.db";

    static const char* fileName(Mode mode) {
        return mode == AllUnits ? kAllUnitsFileName : kFavoritesFileName;
    }
    // All units: 17 × "2,2" (both wheels on the third unit) then "0,0"; favourites: 18 × "0,0".
    static std::vector<std::string> defaultEntries(Mode mode);

    explicit UnitConverterState(Mode mode);  // the default content
    // Reads the file at `path`, replacing it by the default content when missing or malformed
    // (a malformed file is kept beside itself first, DataFile::replace).
    static UnitConverterState loadOrCreate(Mode mode, const std::string& path);
    // Whether a property-list root is an array of 18 strings.
    static bool isWellFormed(const PlistValue& root);
    bool write(const std::string& path) const;
    PlistValue toPlist() const;

    Mode mode() const { return mode_; }
    const std::vector<std::string>& entries() const { return entries_; }

    // The category shown at the last save, 0 when unreadable or out of range.
    int category() const;
    // The category's stored (from, to) rows, not yet clamped to the wheels.
    std::pair<int, int> pair(int category) const;

    void setPair(int category, int from, int to);
    // Entry 17: "<category>," and the input text.
    void setCategoryAndInput(int category, const std::string& inputText);

private:
    Mode mode_;
    std::vector<std::string> entries_;
};

}  // namespace pk
