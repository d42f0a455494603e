#pragma once
// The unit favourites, "unitFavorites.db": for each of the 17 categories the unit indices the
// user picked, in the order they were added (the order of the favourites tab's wheel rows).
//
// Whoever reads the file first and finds it missing (or unreadable) writes the default lists.
// Lists are read with checks: indices outside the category and repeats are dropped, and a
// list that is missing or left with fewer than two units takes the category's default list,
// so a favourites wheel never has fewer than two rows. Such repairs live in memory until the
// next edit writes the file.

#include <string>
#include <vector>

namespace pk {

class PlistValue;

class UnitFavorites {
public:
    static constexpr const char* kFileName = "unitFavorites.db";
    static constexpr std::size_t kMinimumCount = 2;

    // The default lists, one per category.
    static const std::vector<std::vector<int>>& defaultLists();

    UnitFavorites();  // the default lists
    // Reads the file at `path`; when it is missing or unreadable, the defaults are written there
    // (an unreadable file is kept beside itself first, DataFile::replace).
    static UnitFavorites loadOrCreate(const std::string& path);
    // The lists a property-list root stands for, checked as above.
    static UnitFavorites fromPlist(const PlistValue& root);
    PlistValue toPlist() const;
    bool write(const std::string& path) const;

    // The category's list (empty for an index out of range).
    const std::vector<int>& list(int category) const;
    bool contains(int category, int unit) const;
    // Appends a unit of the category that is not in its list yet; false when nothing changed.
    bool append(int category, int unit);
    // Removes the unit while more than two remain; false when nothing changed.
    bool remove(int category, int unit);

    const std::vector<std::vector<int>>& lists() const { return lists_; }

private:
    std::vector<std::vector<int>> lists_;
};

}  // namespace pk
