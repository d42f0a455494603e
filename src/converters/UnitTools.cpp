// The unit converter.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_units() {
    return {
        {ToolIds::Unit, "Unit", "unit", "UnitMainViewController", "sync_alt", 0xaf52de},
    };
}

}  // namespace pk
