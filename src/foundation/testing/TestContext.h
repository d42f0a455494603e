#pragma once
// A throw-away application home with a FakeHost, a settings store and an AppContext, for tests.

#include "foundation/AppContext.h"
#include "platform/fake/FakeHost.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace pk::test {

class TempHome {
public:
    TempHome() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("pocketkit-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempHome() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

struct TestContext {
    TempHome home;
    FakeHost host;
    AppPaths paths{home.path()};
    BuildSettings build = BuildSettings::compiledDefaults();
    SettingsStore settings{(paths.ensureFolders(), paths.preferencesPath(build.applicationId))};
    AppContext ctx{host, settings, paths, build, {}};

    // A fresh store over the same file, as a new process would see it.
    void reloadSettings() { settings.reload(); }
};

}  // namespace pk::test
