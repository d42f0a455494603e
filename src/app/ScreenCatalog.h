#pragma once
// The screens the front end can show, by controller name. A tool whose screen is not in the
// catalog opens nothing.

#include <optional>
#include <string>
#include <vector>

namespace pk {

class ScreenCatalog {
public:
    static void registerScreen(const std::string& screenName, const std::string& view);
    static bool contains(const std::string& screenName);
    static std::optional<std::string> viewFor(const std::string& screenName);
    // Every registered screen name, sorted.
    static std::vector<std::string> names();
    static void clear();  // for tests
};

}  // namespace pk
