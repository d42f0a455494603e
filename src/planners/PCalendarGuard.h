#pragma once
// The passcode guard in front of the pCalendar area (the calendar, the list and the editor).
// The calendar asks it when it opens, on every appearance and when the application becomes
// active; the area shows its periods only after access was granted.

#include <functional>

namespace pk {

struct AppContext;

class PCalendarGuard {
public:
    static constexpr int kToolId = 6;
    // Asks whether the area may be shown and answers through `done` (at once or after the user
    // typed the passcode). The application passcode is not wired in yet: access is granted at
    // once. This is the one place where the passcode check joins the area.
    static void requestAccess(AppContext& context, std::function<void(bool granted)> done);
};

}  // namespace pk
