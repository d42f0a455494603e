#include "foundation/AppPaths.h"

#include <cstdlib>
#include <filesystem>

namespace pk {

namespace fs = std::filesystem;

AppPaths::AppPaths(std::string home) : home_(std::move(home)) {}

AppPaths AppPaths::fromEnvironment() {
    if (const char* h = std::getenv("POCKETKIT_HOME"); h && *h) return AppPaths(h);
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return AppPaths((fs::path(x) / "pocketkit").string());
    const char* home = std::getenv("HOME");
    fs::path base = home && *home ? fs::path(home) : fs::current_path();
    return AppPaths((base / ".local" / "share" / "pocketkit").string());
}

std::string AppPaths::libraryDir() const { return (fs::path(home_) / "Library").string(); }
std::string AppPaths::documentsDir() const { return (fs::path(home_) / "Documents").string(); }
std::string AppPaths::dataPath(const std::string& fileName) const {
    return (fs::path(libraryDir()) / fileName).string();
}
std::string AppPaths::documentsPath(const std::string& fileName) const {
    return (fs::path(documentsDir()) / fileName).string();
}
std::string AppPaths::preferencesPath(const std::string& applicationId) const {
    return (fs::path(libraryDir()) / "Preferences" / (applicationId + ".plist")).string();
}

void AppPaths::ensureFolders() const {
    std::error_code ec;
    const fs::path folders[] = {libraryDir(), fs::path(libraryDir()) / "Preferences", documentsDir()};
    for (const fs::path& folder : folders) {
        fs::create_directories(folder, ec);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
}

bool AppPaths::isPrivateFile(const std::string& path) {
    const fs::path p(path);
    std::string name = p.filename().string();
    // A kept copy of a damaged file is as private as the file.
    if (const auto at = name.rfind(".damaged"); at != std::string::npos && at > 0) {
        const std::string rest = name.substr(at + 8);
        const bool numbered =
            rest.size() > 1 && rest[0] == '.' && rest.find_first_not_of("0123456789", 1) == std::string::npos;
        if (rest.empty() || numbered) name.erase(at);
    }
    auto endsWith = [&name](const std::string& tail) {
        return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (name == "wallet.db" || name.rfind("PKT_WALLET_PHOTO_IMAGE", 0) == 0 || endsWith(".backup"))
        return true;
    return endsWith(".plist") && p.parent_path().filename() == "Preferences";
}

unsigned AppPaths::newFileMode(const std::string& path) { return isPrivateFile(path) ? 0600 : 0644; }

}  // namespace pk
