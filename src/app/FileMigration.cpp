#include "app/FileMigration.h"

#include "foundation/AppPaths.h"
#include "foundation/PlistFile.h"
#include "foundation/ToolModule.h"

#include <filesystem>

namespace pk {

namespace fs = std::filesystem;

std::vector<std::string> FileMigration::movedFiles() {
    std::vector<std::string> names;
    for (const ToolModule& m : toolModules())
        for (const char* name : m.dataFiles) names.emplace_back(name);
    return names;
}

namespace {

// A name read from a data file names a file in the folder itself, never a path elsewhere.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Copies a file whole under a temporary name beside the target, flushes it and renames it into
// place, so the target never exists half written.
// The copy keeps the original's permission bits (a private file is written 0600 all the same).
bool copyFileAtomically(const fs::path& from, const fs::path& to,
                        const std::function<bool()>& beforeRename = {}) {
    const auto bytes = readWholeFile(from.string());
    if (!bytes) return false;
    std::error_code ec;
    const auto perms = fs::status(from, ec).permissions();
    std::optional<unsigned> mode;
    if (!ec) mode = static_cast<unsigned>(perms) & 07777;
    return writeFileAtomically(to.string(), *bytes, beforeRename, mode);
}

// Moves documents/name to data/name unless the target exists; failures are ignored.
bool moveItem(const AppPaths& paths, const std::string& name) {
    std::error_code ec;
    const fs::path from = paths.documentsPath(name);
    const fs::path to = paths.dataPath(name);
    if (!fs::exists(from, ec) || fs::exists(to, ec)) return false;
    fs::rename(from, to, ec);
    if (ec) {
        // Different file systems: copy, then remove the original only once the copy is whole.
        if (!copyFileAtomically(from, to)) return false;
        fs::remove(from, ec);
    }
    // An older version may have left a private file readable by others.
    if (AppPaths::isPrivateFile(to.string()))
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    return true;
}

void moveDaysUntilPictures(const AppPaths& paths) {
    auto events = PlistFile::read(paths.dataPath("DDayData.db"));
    if (!events || !events->isArray()) return;
    for (const auto& event : events->asArray()) {
        const PlistValue* image = event.find("kKeyForDDayImageFilename");
        if (!image || !image->isString() || !isPlainFileName(image->asString())) continue;
        moveItem(paths, image->asString());
        moveItem(paths, image->asString() + "thumbnail");
    }
}

}  // namespace

void FileMigration::removeInterruptedWrites(const AppPaths& paths) {
    pk::removeInterruptedWrites(paths.libraryDir());
    pk::removeInterruptedWrites(paths.documentsDir());
}

void FileMigration::migrateFilesForV1_7(const AppPaths& paths,
                                        const std::function<bool()>& beforeRegistryRename) {
    std::error_code ec;
    fs::create_directories(paths.libraryDir(), ec);

    // The registry is copied whole and atomically; the documents copy goes only once the data
    // folder holds a registry that reads, so a failed or interrupted copy never loses the only
    // one. A data-folder registry that does not read (left by a copy interrupted before copies
    // were atomic) is replaced by a documents copy that does.
    const fs::path docsRegistry = paths.documentsPath("toolsconf.db");
    if (fs::is_regular_file(docsRegistry, ec)) {
        const fs::path dataRegistry = paths.dataPath("toolsconf.db");
        const bool dataReads =
            fs::is_regular_file(dataRegistry, ec) && PlistFile::read(dataRegistry.string());
        if (!dataReads && PlistFile::read(docsRegistry.string()))
            copyFileAtomically(docsRegistry, dataRegistry, beforeRegistryRename);
        if (fs::is_regular_file(dataRegistry, ec) && PlistFile::read(dataRegistry.string()))
            fs::remove(docsRegistry, ec);
    }

    for (const std::string& name : movedFiles()) {
        const bool moved = moveItem(paths, name);
        if (moved && name == "DDayData.db") moveDaysUntilPictures(paths);
    }
}

}  // namespace pk
