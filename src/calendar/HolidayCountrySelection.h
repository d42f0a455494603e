#pragma once
// The Add screen of the Holidays tool: which countries are checked, the search over their
// names, the sections of the letter index, and how a selection is saved into the chosen list.

#include <string>
#include <vector>

namespace pk {

struct HolidayDisplaySection {
    std::string letter;
    std::vector<std::string> names;  // display names as in the country list
};

class HolidayCountrySelection {
public:
    // Checked state by country index: checked when the code is in `chosen`.
    explicit HolidayCountrySelection(const std::vector<std::string>& chosen);

    bool isChecked(int index) const;
    int checkedCount() const;
    // Toggles a country; unchecking the last checked one is refused (returns false, nothing
    // changes). An index outside the list is ignored (false).
    bool toggle(int index);

    // The chosen list after the selection: codes of unchecked countries removed in place (codes
    // outside the country list kept), then each newly checked code put in front, so that new
    // countries come first in country-list order.
    std::vector<std::string> apply(const std::vector<std::string>& chosen) const;

    // The bundled Add-screen resources "HolidayIndexLetters.db" and "HolidayDisplayList.db";
    // empty when missing or unreadable.
    static std::vector<std::string> indexLetters();
    static std::vector<HolidayDisplaySection> displayList();
    // Every country name (in the order of the display list) containing the text, ignoring case.
    static std::vector<std::string> search(const std::vector<HolidayDisplaySection>& sections,
                                           const std::string& text);

private:
    std::vector<bool> checked_;
};

}  // namespace pk
