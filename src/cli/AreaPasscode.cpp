/*
 * Reads a user's file under a size cap and, on top of that, decides whether a guarded area opens.
 * The candidate passcode goes through the same capped read, and every failure is told on standard
 * error under the caller's name.
 */
#include "cli/AreaPasscode.h"

#include "app/PasscodeLock.h"
#include "foundation/SettingsStore.h"

#include <cstdio>
#include <fstream>

namespace cli {

std::optional<std::string> readBounded(const std::string& path, std::size_t limit, const char* who) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open %s\n", who, path.c_str());
        return std::nullopt;
    }
    // Asking for one byte beyond the limit exposes an oversized file without reading it whole:
    // with limit 1024, a 1024-byte file passes and a longer one yields 1025 bytes and is refused.
    std::string data(limit + 1, '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    data.resize(static_cast<std::size_t>(in.gcount()));
    if (data.size() > limit) {
        std::fprintf(stderr, "%s: %s is larger than %zu bytes\n", who, path.c_str(), limit);
        return std::nullopt;
    }
    return data;
}

bool areaUnlocked(const pk::SettingsStore& settings, int areaCode,
                  const std::optional<std::string>& passcodeFile, const char* who) {
    const pk::PasscodeArea* area = pk::PasscodeLock::area(areaCode);
    // The null test must precede guardKey; a code with no area counts as unguarded.
    if (!settings.boolForKey(pk::PasscodeKeys::Enabled) || !area || !settings.boolForKey(area->guardKey))
        return true;
    if (!passcodeFile) {
        std::fprintf(stderr, "%s: the passcode guards this area; give it with --passcode-file FILE\n", who);
        return false;
    }
    auto text = readBounded(*passcodeFile, 1024, who);
    if (!text) return false;
    // Without a newline, find gives npos and the whole text is kept; "1234\r\n" becomes "1234\r"
    // here and "1234" on the next line.
    std::string code = text->substr(0, text->find('\n'));
    if (!code.empty() && code.back() == '\r') code.pop_back();
    const auto saved = settings.objectForKey(pk::PasscodeKeys::Saved);
    if (code.empty() || !saved || !saved->isData() ||
        !pk::PasscodeLock::recordMatches(saved->asData().bytes, code)) {
        std::fprintf(stderr, "%s: wrong passcode\n", who);
        return false;
    }
    return true;
}

}  // namespace cli
