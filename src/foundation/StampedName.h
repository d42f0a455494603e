#pragma once
// Names of the picture files the tools make: a fixed prefix, a time stamp of digits and dashes,
// and optionally a fixed suffix ("PKT_WALLET_PHOTO_IMAGE1712345678-42thumb"). Checked by plain
// parsing: these names are tested for every file of a folder.

#include <string_view>

namespace pk {

inline bool isStampedName(std::string_view name, std::string_view prefix, std::string_view suffix) {
    if (name.substr(0, prefix.size()) != prefix) return false;
    name.remove_prefix(prefix.size());
    std::size_t stamp = 0;
    while (stamp < name.size() && ((name[stamp] >= '0' && name[stamp] <= '9') || name[stamp] == '-')) ++stamp;
    if (stamp == 0) return false;
    name.remove_prefix(stamp);
    return name.empty() || name == suffix;
}

}  // namespace pk
