#pragma once
// The tool registry: the launcher's list of tools in the user's order, with the user's names and
// whether each is shown. The master copy is "toolsconf.db" in the data folder (hidden entries
// included); the in-memory copy holds only the shown tools.

#include "foundation/PlistValue.h"
#include "foundation/ToolIds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class SettingsStore;

struct ToolEntry {
    std::int64_t toolId = -1;
    std::string name;
    std::string enabled = "YES";         // "YES" shown, "NO" hidden
    std::optional<std::string> address;  // user web apps and built-in web entries only

    bool isEnabled() const { return enabled == "YES"; }
    bool operator==(const ToolEntry&) const = default;
};

// One kind of tool: its ID, default name (a "common" string-table key), icon base name and the
// screen that opening it shows, as the tool's folder describes it (foundation/ToolModule.h).
struct ToolKind {
    int toolId;
    const char* defaultName;
    const char* iconName;
    const char* screenName;
};

// The settings keys the registry load reads and writes.
namespace RegistryKeys {
inline constexpr const char* V1_3_0Loaded = "keyPOCKETKITV1_3_0_LOADED";
inline constexpr const char* V1_3_3Loaded = "keyPOCKETKITV_1_3_3_LOADED";
inline constexpr const char* V1_4_0MenuLoaded = "keyPOCKETKITV1_4_0MENU_LOADED";
inline constexpr const char* V1_7_5MenuLoaded = "kV1_7_5NewMenuLoaded";
inline constexpr const char* NotFirstLoadingV20 = "kUserDefaultsNotFirstLoadingV20";
inline constexpr const char* ItEsLanguageFix = "kITESLanguageFix_1_3_4_Installed";
}  // namespace RegistryKeys

class ToolRegistry {
public:
    // What the load needs to know about the device and the user.
    struct Environment {
        bool hasFrontCamera = false;
        int deviceModelCode = 0;
        std::string language = "en";  // first preferred language
    };

    ToolRegistry(std::string filePath, SettingsStore& settings);

    // ---- the table of tool kinds -----------------------------------------------------------
    static const std::vector<ToolKind>& kinds();
    static const ToolKind* kind(std::int64_t toolId);
    // Localized default name, or nullopt for IDs without one (user web apps, unknown IDs).
    static std::optional<std::string> defaultName(std::int64_t toolId);
    static std::string iconName(std::int64_t toolId);  // empty when none
    static bool isBuiltInWeb(std::int64_t toolId);
    // The address a built-in web entry gets in a new registry.
    static std::string builtInWebAddress(std::int64_t toolId);
    static std::string googleBuzzSignInAddress();

    // ---- building and loading --------------------------------------------------------------
    static std::vector<ToolEntry> defaultRegistry(bool hasFrontCamera);
    // Writes the default registry and marks the menu of 1.4.0 as loaded.
    bool buildDefaultRegistry(bool hasFrontCamera);
    // Builds or upgrades the file, then loads the in-memory copy (shown entries only).
    void readFromFile(const Environment& env);

    // The whole file (hidden entries too); nullopt when missing or unreadable.
    std::optional<std::vector<ToolEntry>> readFile() const;
    bool writeFile(const std::vector<ToolEntry>& entries) const;
    static std::optional<std::vector<ToolEntry>> fromPlist(const PlistValue& root);
    static PlistValue toPlist(const std::vector<ToolEntry>& entries);

    // Customize Apps: appends, hidden and with its default name, every tool kind the list has
    // no entry for (Mirror first when the device has a front camera).
    static std::vector<ToolEntry> completedWithMissingKinds(std::vector<ToolEntry> list, bool hasFrontCamera);

    // ---- the in-memory copy ----------------------------------------------------------------
    const std::vector<ToolEntry>& toolsconf() const { return toolsconf_; }
    bool loaded() const { return loaded_; }
    int indexForToolID(std::int64_t toolId) const;

    // Moves a shown entry to another position of the in-memory copy (nothing is written).
    bool moveShown(int from, int to);
    // `saveToolsConf`: writes the shown entries in their in-memory order. The file's hidden
    // entries keep their places: the shown entries fill, in their new order, the places that
    // shown entries held in the file.
    bool saveToolsConf();
    // Removes the shown entry at `index` from the in-memory copy and from the file.
    bool removeShown(int index);
    // Merges `shown` into `file` as saveToolsConf does (exposed for tests).
    static std::vector<ToolEntry> mergeShown(const std::vector<ToolEntry>& file,
                                             const std::vector<ToolEntry>& shown);
    const std::string& filePath() const { return path_; }

private:
    std::string path_;
    SettingsStore& settings_;
    std::vector<ToolEntry> toolsconf_;
    bool loaded_ = false;
};

}  // namespace pk
