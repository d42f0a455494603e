// The date calculator.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_datecalc() {
    return {
        {ToolIds::DateCalc, "Date Calc", "datecalc", "DateCalcMainViewController", "date_range", 0xff9500},
    };
}

}  // namespace pk
