#pragma once
// Shared by the commands that read and write a tool's files: bounded reading of a user's file,
// and the application passcode of a guarded area (Days Until, pCalendar). The command line asks
// for nothing: the passcode comes as the first line of a file.
#include <cstddef>
#include <optional>
#include <string>

namespace pk {
class SettingsStore;
}

namespace cli {

// At most `limit` bytes of the file; nullopt (with a message naming `who`) for a missing or
// larger file.
std::optional<std::string> readBounded(const std::string& path, std::size_t limit, const char* who);

// Whether the area may be opened: the passcode is off or does not guard it, or the first line of
// `passcodeFile` matches the stored passcode record.
bool areaUnlocked(const pk::SettingsStore& settings, int areaCode,
                  const std::optional<std::string>& passcodeFile, const char* who);

}  // namespace cli
