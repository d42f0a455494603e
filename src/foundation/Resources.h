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
    static void setDir(const std::string& dir);  // for tests and the front ends
};

}  // namespace pk
