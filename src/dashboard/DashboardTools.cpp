// The dashboard.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_dashboard() {
    ToolModule dashboard{ToolIds::Dashboard,        "Dashboard", "dashboard",
                         "DashboardViewController", "dashboard", 0x5856d6};
    dashboard.dataFiles = {"dashboardSettings.db", "dashboardBackground.png"};
    return {dashboard};
}

}  // namespace pk
