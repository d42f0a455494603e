#pragma once
// Where the bundled data resources (string tables, lists, pictures) are found.

#include <string>

namespace pk {

class Resources {
public:
    // POCKETKIT_RESOURCES when set, else the copy installed beside the program, else the
    // resources folder of the source tree the program was built from.
    static std::string dir();
    static std::string path(const std::string& relative);
    // The string tables' folder (<language>/<table>.json, built from the translators' files):
    // POCKETKIT_STRINGS when set, else the resources' "strings" folder when there is one (an
    // installed copy), else the build tree's.
    static std::string stringsDir();
    static void setDir(const std::string& dir);  // for tests and the front ends
};

}  // namespace pk
