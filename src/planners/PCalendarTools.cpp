// The period calendar.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_pcalendar() {
    ToolModule pCalendar{ToolIds::PCalendar, "pCalendar", "pcalc", "BlossomCalendarViewController",
                         "favorite",         0xff6482};
    pCalendar.secretSettings = {"kDefaultPCalendarLastTimeActive"};
    pCalendar.dataFiles = {"blossomData.db"};
    return {pCalendar};
}

}  // namespace pk
