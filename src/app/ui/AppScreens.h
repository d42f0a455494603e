#pragma once

namespace pk {

// Registers the screens of the application shell (Settings area, Information) with the catalog.
void registerAppScreens();

}  // namespace pk
