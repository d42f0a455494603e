#include "PCalendarGuard.h"

#include "foundation/AppContext.h"
#include "foundation/AppLifecycle.h"

#include <utility>

namespace pk {

PCalendarGuard::PCalendarGuard(AppContext& context, const char* screenName, std::function<void()> changed)
    : PasscodeGuard(context.host, context.settings, context.build.passphrase, screenName), ctx_(context),
      changed_(std::move(changed)) {
    granted_ = !areaLocked(ctx_);
    onCheckClosed = [this](bool) { update(); };
    // Coming back to the front locks the area again before anything else runs (the areas were
    // closed when the application went to the background).
    listener_ = AppLifecycle::add({[this] { update(); }, {}});
}

PCalendarGuard::~PCalendarGuard() { AppLifecycle::remove(listener_); }

bool PCalendarGuard::areaLocked(AppContext& context) {
    return PasscodeGuard::areaLocked(context.host, context.settings, context.build.passphrase,
                                     PasscodeAreaCode::PCalendar);
}

void PCalendarGuard::update() {
    const bool granted = !passcodeCheckInProgress() && !areaLocked(ctx_);
    if (granted == granted_) return;
    granted_ = granted;
    if (changed_) changed_();
}

void PCalendarGuard::viewWillAppear() {
    PasscodeGuard::viewWillAppear();
    update();
}

void PCalendarGuard::applicationDidBecomeActive() {
    PasscodeGuard::applicationDidBecomeActive();
    update();
}

void PCalendarGuard::setNeedSecurityCheck() {
    PasscodeGuard::setNeedSecurityCheck();
    update();
}

}  // namespace pk
