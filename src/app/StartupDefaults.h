#pragma once
// The application-wide settings registered at every start, in registration order.

#include "foundation/SettingsStore.h"

namespace pk {

class StartupDefaults {
public:
    // Registered by the application delegate before the main controller exists.
    static void registerFirstGroup(SettingsStore& settings);
    // Registered by the main controller's deferred start-up step.
    static void registerSecondGroup(SettingsStore& settings);
};

}  // namespace pk
