#include "foundation/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unistd.h>

namespace pk {

namespace fs = std::filesystem;

namespace {
std::string& overrideDir() {
    static std::string dir;
    return dir;
}

std::string findDir() {
    if (const char* e = std::getenv("POCKETKIT_RESOURCES"); e && *e) return e;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path candidate : {exe.parent_path() / "resources",
                                   exe.parent_path().parent_path() / "share" / "pocketkit" / "resources"})
            if (fs::is_directory(candidate / "strings", ec)) return candidate.string();
    }
#ifdef POCKETKIT_SOURCE_RESOURCES
    return POCKETKIT_SOURCE_RESOURCES;
#else
    return "resources";
#endif
}
}  // namespace

std::string Resources::dir() {
    if (!overrideDir().empty()) return overrideDir();
    static const std::string found = findDir();
    return found;
}

std::string Resources::path(const std::string& relative) { return (fs::path(dir()) / relative).string(); }

std::string Resources::stringsDir() {
    if (const char* e = std::getenv("POCKETKIT_STRINGS"); e && *e) return e;
    const std::string beside = path("strings");
    std::error_code ec;
    if (fs::is_directory(beside, ec)) return beside;
#ifdef POCKETKIT_BUILD_STRINGS
    return POCKETKIT_BUILD_STRINGS;
#else
    return beside;
#endif
}

void Resources::setDir(const std::string& dir) { overrideDir() = dir; }

}  // namespace pk
