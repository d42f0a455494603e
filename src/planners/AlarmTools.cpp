// The alarm clock.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_alarm() {
    ToolModule alarm{ToolIds::AlarmClock,        "Alarm Clock", "alarm",
                     "AlarmClockViewController", "alarm",       0xff453a};
    alarm.dataFiles = {"alarms.db"};
    return {alarm};
}

}  // namespace pk
