#pragma once
// The one-time "How To Use" alert of the tools that explain themselves on first use.

#include "foundation/AppContext.h"

namespace pk {

enum class InstructionTool { Currency, Holidays, LoanCalc, PCalendar, PriceGrab, TipCalc };

class InstructionAlert {
public:
    // Shows the tool's alert when its shown-once key reads false; the key is set and flushed as
    // the alert goes up, so it is shown once per installation. Returns whether it was shown.
    static bool instructionAlert(AppContext& context, InstructionTool tool);
    static const char* shownOnceKey(InstructionTool tool);
};

}  // namespace pk
