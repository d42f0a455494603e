// The dashboard.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_dashboard() {
    return {
        {ToolIds::Dashboard, "Dashboard", "dashboard", "DashboardViewController", "dashboard", 0x5856d6},
    };
}

}  // namespace pk
