// registry [--home DIR]: the tool registry, one line per entry in file order, built or upgraded
// first exactly as the application does at start.
#include "cli/Commands.h"

#include "foundation/AppPaths.h"
#include "foundation/BuildSettings.h"
#include "app/FileMigration.h"
#include "foundation/SettingsStore.h"
#include "app/StartupDefaults.h"
#include "foundation/Strings.h"
#include "app/ToolRegistry.h"
#include "platform/DeviceModel.h"

#include <cstdio>
#include <sys/utsname.h>

int runRegistryCommand(const CommandArgs& args) {
    std::optional<std::string> home;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            home = args[++i];
        } else {
            std::fprintf(stderr, "usage: pocketkit-cli registry [--home DIR]\n");
            return 2;
        }
    }
    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    const pk::BuildSettings build = pk::BuildSettings::fromEnvironment();
    paths.ensureFolders();
    pk::FileMigration::migrateFilesForV1_7(paths);
    pk::SettingsStore settings(paths.preferencesPath(build.applicationId));
    pk::StartupDefaults::registerFirstGroup(settings);

    pk::ToolRegistry registry(paths.dataPath("toolsconf.db"), settings);
    pk::ToolRegistry::Environment env;
    struct utsname u {};
    env.deviceModelCode = pk::deviceModelCode(::uname(&u) == 0 ? std::optional<std::string>(u.machine) : std::nullopt);
    env.hasFrontCamera = false;  // the desktop has no front camera
    env.language = pk::Strings::preferredLanguage();
    registry.readFromFile(env);

    auto entries = registry.readFile();
    if (!entries) {
        std::fprintf(stderr, "registry: cannot read %s\n", registry.filePath().c_str());
        return 1;
    }
    for (const auto& e : *entries) {
        std::printf("%lld\t%s\t%s", static_cast<long long>(e.toolId), e.name.c_str(), e.enabled.c_str());
        if (e.address) std::printf("\t%s", e.address->c_str());
        std::printf("\n");
    }
    return 0;
}
