#include "ControllerContext.h"

#include "platform/fake/FakeHost.h"

#include <cstdio>
#include <filesystem>

namespace pk {

namespace {

struct DetachedContext {
    FakeHost host;
    AppPaths paths{(std::filesystem::temp_directory_path() / "pocketkit-detached").string()};
    BuildSettings build = BuildSettings::compiledDefaults();
    SettingsStore settings{""};
    AppContext context{host, settings, paths, build, {}};
    DetachedContext() { host.mailAvailable = false; }
};

}  // namespace

AppContext& controllerContext(const char* controllerName) {
    if (AppContext* current = AppContext::current()) return *current;
    static DetachedContext detached;
    std::fprintf(stderr, "%s: no application context; the screen works detached\n", controllerName);
    return detached.context;
}

}  // namespace pk
