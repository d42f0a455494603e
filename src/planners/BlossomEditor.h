#pragma once
// The period editor's rules: the working start, end and cycle length of a new or an edited
// period, how moving the start carries the end and the cycle length along, the checks before a
// save, and inserting, replacing and deleting entries of the period data.

#include "calendar/CalendarDay.h"
#include "planners/BlossomData.h"

#include <string>

namespace pk {

class BlossomEditor {
public:
    enum Input { StartInput = 0, EndInput = 1, CycleInput = 2 };
    enum class SaveCheck { Ok, EndNotAfterStart, NoCycle, Overlap };
    // Digits the cycle-length field takes.
    static constexpr size_t kMaxCycleDigits = 3;

    // A new period: start today, end four days later, the cycle of the last recorded period
    // (28 without one).
    static BlossomEditor forNewPeriod(const BlossomData& data, const CalendarDay& today);
    // An existing row (recorded or predicted) of "history"; none for a row that is not there.
    static std::optional<BlossomEditor> forRow(const BlossomData& data, int row);

    bool isEditing() const { return editing_; }
    int currentRow() const { return row_; }
    const CalendarDay& start() const { return start_; }
    const CalendarDay& end() const { return end_; }
    const std::string& cycleText() const { return cycle_; }
    std::int64_t cycleLength() const { return BlossomData::cycleValue(cycle_); }
    Input currentInput() const { return current_; }
    // The day the picker shows for the current input (the start while the cycle is typed).
    const CalendarDay& pickerDay() const { return current_ == EndInput ? end_ : start_; }
    // Start plus the typed cycle length.
    CalendarDay nextPeriodStart() const;
    // Editing a recorded row offers "Delete".
    bool canDelete(const BlossomData& data) const;

    // Makes an input current; the cycle length starts over at 0 when it becomes current.
    void selectInput(Input input);
    // The picker moved to `day`. While the start is current (or the cycle length, which gives way
    // to the start), the start moves there, the end keeps its distance and the cycle length
    // becomes the days since the previous period; while the end is current, the end moves.
    void pickerChanged(const CalendarDay& day, const BlossomData& data);
    // The typed cycle-length text: its digits (at most three) as a whole number, "%d".
    void setCycleText(const std::string& typed);

    // What a save would meet first: an end not after the start, a cycle length of 0, an overlap
    // with another recorded period (which the user may still confirm), or nothing.
    SaveCheck check(const BlossomData& data) const;
    // Inserts the period at the front (new) or puts it in place of the row (edited, which makes a
    // predicted row a recorded one). The caller rebuilds the predictions.
    void save(BlossomData& data) const;
    // Removes the edited row.
    void remove(BlossomData& data) const;

private:
    void startChanged(const CalendarDay& day, const BlossomData& data);

    bool editing_ = false;
    int row_ = -1;
    CalendarDay start_, end_;
    std::string cycle_ = "28";
    Input current_ = StartInput;
};

}  // namespace pk
