// The unit converter.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_units() {
    ToolModule unit{ToolIds::Unit, "Unit", "unit", "UnitMainViewController", "sync_alt", 0xaf52de};
    unit.dataFiles = {"unitFavorites.db", "unitConverterFavoriteData.db", "unitConverterData.db"};
    return {unit};
}

}  // namespace pk
