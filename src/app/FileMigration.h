#pragma once
// Brings the data files of versions before 1.7 (kept in the documents folder) into the data folder.

#include "foundation/AppPaths.h"

#include <functional>
#include <string>
#include <vector>

namespace pk {

class FileMigration {
public:
    // Runs at every launch; harmless when there is nothing to move. Failures (for example a file
    // of the same name already in the data folder) leave the item where it is.
    // `beforeRegistryRename` is a seam for tests that interrupt the registry's copy: returning
    // false abandons it just before the copy would take the registry's name.
    static void migrateFilesForV1_7(const AppPaths& paths,
                                    const std::function<bool()>& beforeRegistryRename = {});

    // Removes what writes that never finished (the application stopped while writing a data
    // file) left in the data and documents folders. Runs at every launch, before anything reads.
    static void removeInterruptedWrites(const AppPaths& paths);

    // The data files moved: every tool's, in the order of the tools' IDs (the Days Until
    // pictures follow their event file).
    static std::vector<std::string> movedFiles();
};

}  // namespace pk
