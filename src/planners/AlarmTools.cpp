// The alarm clock.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_alarm() {
    return {
        {ToolIds::AlarmClock, "Alarm Clock", "alarm", "AlarmClockViewController", "alarm", 0xff453a},
    };
}

}  // namespace pk
