#pragma once
// What the application knows of one tool before any of its code runs: its ID, its default name,
// the launcher's picture of it, the screen that opening it shows, the files it owns, the settings
// that never leave the device and the defaults it registers at start. Each tool's folder describes
// its tools (pk_add_tool in CMake); the registry, the launcher's pictures and the start-up read
// the descriptions the build brings together, so no central table names a tool.

#include "foundation/ToolIds.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace pk {

class SettingsStore;

struct ToolModule {
    int toolId = -1;
    const char* defaultName = nullptr;  // a "common" string-table key; null when the tool has none
    const char* iconName = "";          // base name of the launcher's icon pictures
    const char* screenName = "";        // the screen opening the tool shows
    // The springboard's drawn icon: a ligature of the icon font and the tile's colour (0xRRGGBB).
    const char* glyph = "apps";
    std::uint32_t colour = 0x8e8e93;
    // Settings keys that hold secrets or this device's state: never written to a backup, never
    // taken from one.
    std::vector<const char*> secretSettings = {};
    // The files the tool keeps in the data folder (versions before 1.7 kept them in the documents
    // folder, from where the start-up moves them).
    std::vector<const char*> dataFiles = {};
    // Registers the tool's application-wide defaults (the start-up's second group); may be empty.
    std::function<void(SettingsStore&)> registerDefaults = {};
};

// Every tool the build describes, ordered by ID.
const std::vector<ToolModule>& toolModules();
// The tool with this ID, or null.
const ToolModule* findToolModule(std::int64_t toolId);

}  // namespace pk
