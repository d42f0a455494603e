#pragma once
// The passcode guard of the pCalendar area, one per screen of it (the calendar, the list and the
// editor). It asks for the application passcode as the other guarded areas do: when the screen
// first shows, when it shows again after the start-up check, and when the application comes back
// to the front past the area's grace time ("kDefaultPCalendarLastTimeActive", switched on by
// "kUserRequirePasscodePCalendar"). A cancelled or abandoned check returns to the springboard.
//
// It also tells its screen whether the periods may be shown: while the area is locked (its check
// is owed, asked or not yet answered, or the start-up passcode is owed) the screen shows none of
// them, not even behind the prompt. `changed` is called whenever that answer changes.

#include "app/PasscodeGuard.h"
#include "foundation/ToolIds.h"

#include <functional>

namespace pk {

struct AppContext;

class PCalendarGuard : public PasscodeGuard {
public:
    static constexpr int kToolId = ToolIds::PCalendar;

    PCalendarGuard(AppContext& context, const char* screenName, std::function<void()> changed);
    ~PCalendarGuard() override;

    // Whether the screen may show the area's periods now.
    bool granted() const { return granted_; }
    // Whether the area is locked by the rules as they stand (for the screens and the tests).
    static bool areaLocked(AppContext& context);

    void viewWillAppear() override;
    void applicationDidBecomeActive() override;
    void setNeedSecurityCheck() override;

private:
    void update();

    AppContext& ctx_;
    std::function<void()> changed_;
    bool granted_ = false;
    int listener_ = 0;
};

}  // namespace pk
