#include "app/WebApps.h"

#include "foundation/PlistFile.h"
#include "foundation/Resources.h"
#include "foundation/ServerText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace pk::WebApps {

namespace {

bool isSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

OpenRequest& pendingOpen() {
    static OpenRequest r;
    return r;
}

}  // namespace

std::string trim(const std::string& text) {
    const char* ws = " \r\n\t";
    const auto b = text.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return text.substr(b, text.find_last_not_of(ws) - b + 1);
}

std::optional<std::string> normalizedAddress(const std::string& typed) {
    const std::string text = trim(typed);
    if (text.empty()) return std::nullopt;
    for (unsigned char c : text)
        if (std::isspace(c) || std::iscntrl(c)) return std::nullopt;

    std::string scheme, rest;
    const auto sep = text.find("://");
    const auto colon = text.find(':');
    if (sep != std::string::npos && sep == colon) {
        scheme = lower(text.substr(0, sep));
        rest = text.substr(sep + 3);
    } else if (colon != std::string::npos && colon < text.find_first_of("/?#")) {
        // "host:port..." has digits after the colon; "mailto:", "javascript:" and the like do not.
        const std::string before = text.substr(0, colon);
        const auto end = text.find_first_of("/?#", colon);
        const std::string port =
            text.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
        const bool isPort = !port.empty() && std::all_of(port.begin(), port.end(),
                                                         [](unsigned char c) { return std::isdigit(c); });
        if (!isPort) return std::nullopt;
        scheme = "http";
        rest = text;
        (void)before;
    } else {
        scheme = "http";
        rest = text;
    }
    if (scheme.empty() || !std::all_of(scheme.begin(), scheme.end(), isSchemeChar)) return std::nullopt;
    if (scheme != "http" && scheme != "https") return std::nullopt;
    const std::string host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty() || host.front() == ':' || host.find('@') != std::string::npos) return std::nullopt;
    return scheme + "://" + rest;
}

std::string libraryAddress(const std::string& rateServer) {
    std::string base = rateServer;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + LibraryPath;
}

std::optional<std::vector<WebAppSuggestion>> parseLibrary(const std::string& body) {
    auto root = PlistFile::parse(body);
    if (!root || !root->isArray()) return std::nullopt;
    std::vector<WebAppSuggestion> out;
    for (const auto& row : root->asArray()) {
        if (!row.isArray() || row.asArray().size() != 3) continue;
        const auto& a = row.asArray();
        if (!a[0].isString() || !a[1].isString() || !a[2].isString()) continue;
        auto address = normalizedAddress(a[2].asString());
        if (!address) continue;
        // Names and descriptions are shown as they came, less what a screen cannot show.
        out.push_back({ServerText::forDisplay(a[0].asString(), ServerText::Lines::Join),
                       ServerText::forDisplay(a[1].asString(), ServerText::Lines::Join), *address});
    }
    return out;
}

std::vector<WebAppSuggestion> bundledLibrary() {
    const auto bytes = readWholeFile(Resources::path(BundledLibraryFile));
    auto list = bytes ? parseLibrary(*bytes) : std::nullopt;
    if (!list) std::fprintf(stderr, "The bundled web-app suggestions could not be read\n");
    return list.value_or(std::vector<WebAppSuggestion>{});
}

SaveError save(std::vector<ToolEntry>& list, bool isEditing, int index, const std::string& name,
               const std::string& address) {
    if (name.empty()) return SaveError::EmptyName;
    if (address.empty()) return SaveError::EmptyAddress;
    const auto normalized = normalizedAddress(address);
    if (!normalized) return SaveError::NotAWebAddress;
    const bool editing = isEditing && index >= 0 && index < static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (editing && static_cast<int>(i) == index) continue;
        const ToolEntry& e = list[i];
        if (e.toolId != ToolIds::WebApp || !e.address) continue;
        const auto other = normalizedAddress(*e.address);
        if (other == normalized || trim(*e.address) == *normalized) return SaveError::Duplicate;
    }
    ToolEntry entry{ToolIds::WebApp, trim(name), "YES", *normalized};
    if (editing)
        list[static_cast<size_t>(index)] = std::move(entry);
    else
        list.push_back(std::move(entry));
    return SaveError::None;
}

void prepareOpen(OpenRequest request) { pendingOpen() = std::move(request); }

OpenRequest takeOpenRequest() {
    OpenRequest r = std::move(pendingOpen());
    pendingOpen() = {};
    return r;
}

}  // namespace pk::WebApps
