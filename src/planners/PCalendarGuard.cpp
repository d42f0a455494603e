#include "planners/PCalendarGuard.h"

#include "foundation/AppContext.h"

namespace pk {

void PCalendarGuard::requestAccess(AppContext& /*context*/, std::function<void(bool granted)> done) {
    // Passcode check for tool kToolId ("kUserRequirePasscodePCalendar",
    // "kDefaultPCalendarLastTimeActive") joins here.
    if (done) done(true);
}

}  // namespace pk
