#include "app/ToolRegistry.h"

#include "foundation/DataFile.h"
#include "foundation/PlistFile.h"
#include "foundation/SettingsStore.h"
#include "foundation/Strings.h"
#include "foundation/ToolModule.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace pk {

namespace {

const std::vector<int> kDefaultHead = {20, 15, 0, 17, 1, 2, 11, 3, 4, 5};
const std::vector<int> kDefaultTail = {6, 9, 12, 16, 10, 7, 18, 8, 19, 13};
const std::vector<int> kDefaultWeb = {10001, 10002, 10007, 10006, 10005, 10003,
                                      10004, 10008, 10009, 10010, 10100};
// The web entries the 1.3.0 upgrade appends, and the order of the registry before it.
const std::vector<int> kUpgrade130Web = {10001, 10002, 10007, 10006, 10005, 10003, 10004};
const std::vector<int> kUpgrade133Web = {10008, 10009, 10010, 10100};
const std::vector<int> kOldDefaultOrder = {15, 4, 0, 17, 1, 2, 11, 3, 5, 6, 9, 12, 16, 10, 13, 7, 18, 8};

constexpr const char* kBuzzSignIn = "https://accounts.google.com/ServiceLogin?service=buzz";
// Older versions stored a different Google Talk address; upgraded registries keep that one.
constexpr const char* kTalkUpgradeAddress = "http://talkgadget.google.com/talkgadget/m";

// The user web apps that older versions shipped as presets and the 1.3.0 upgrade retires,
// matched by name and by the address those versions stored.
struct RetiredPreset {
    const char* name;
    const char* address;
};
const RetiredPreset kRetiredPresets[] = {
    {"Google Books", "http://books.google.com/m"},
    {"Collapse", "http://m.miniclip.com/games/collapse/en/"},
    {"Apple Web Apps", "http://www.apple.com/webapps/"},
};

ToolEntry makeEntry(int id, bool upgraded = false) {
    ToolEntry e;
    e.toolId = id;
    e.name = ToolRegistry::defaultName(id).value_or("");
    e.enabled = "YES";
    if (ToolRegistry::isBuiltInWeb(id))
        e.address = (upgraded && id == 10004) ? std::string(kTalkUpgradeAddress)
                                              : ToolRegistry::builtInWebAddress(id);
    return e;
}

bool contains(const std::vector<ToolEntry>& list, std::int64_t id) {
    return std::any_of(list.begin(), list.end(), [id](const ToolEntry& e) { return e.toolId == id; });
}

// Appends the entries of `ids` that the list does not hold yet, so that an upgrade re-run on an
// already upgraded registry (for example after the settings file was lost) adds nothing twice.
void appendMissing(std::vector<ToolEntry>& list, const std::vector<int>& ids, bool upgraded) {
    for (int id : ids)
        if (!contains(list, id)) list.push_back(makeEntry(id, upgraded));
}

}  // namespace

// ---- tool kinds --------------------------------------------------------------------------------

const std::vector<ToolKind>& ToolRegistry::kinds() {
    static const std::vector<ToolKind> table = [] {
        std::vector<ToolKind> out;
        for (const ToolModule& m : toolModules())
            out.push_back({m.toolId, m.defaultName, m.iconName, m.screenName});
        return out;
    }();
    return table;
}

const ToolKind* ToolRegistry::kind(std::int64_t toolId) {
    for (const auto& k : kinds())
        if (k.toolId == toolId) return &k;
    return nullptr;
}

std::optional<std::string> ToolRegistry::defaultName(std::int64_t toolId) {
    const ToolKind* k = kind(toolId);
    if (!k || !k->defaultName) return std::nullopt;
    return Strings::tr("common", k->defaultName);
}

std::string ToolRegistry::iconName(std::int64_t toolId) {
    if (const ToolKind* k = kind(toolId)) return k->iconName;
    return toolId >= 20000 ? "webapp" : "";
}

bool ToolRegistry::isBuiltInWeb(std::int64_t toolId) {
    return (toolId >= ToolIds::FirstBuiltInWeb && toolId <= ToolIds::LastBuiltInWeb) ||
           toolId == ToolIds::Yahoo;
}

std::string ToolRegistry::builtInWebAddress(std::int64_t toolId) {
    switch (toolId) {
    case 10001:
        return "https://m.miniclip.com/";
    case 10002:
        return "https://books.google.com/m";
    case 10003:
        return "https://www.google.com/reader/m";
    case 10004:
        return "https://talkgadget.google.com/talkgadget/m";
    case 10005:
        return "https://news.google.com/m";
    case 10006:
        return "https://mail.google.com/mail/mu/";
    case 10007:
        return "https://docs.google.com/m";
    case 10008:
        return kBuzzSignIn;
    case 10009:
        return "https://calendar.google.com/calendar/m";
    case 10010:
        return "https://www.google.com/ig/m";
    case 10100:
        return "https://m.yahoo.com/";
    default:
        return "";
    }
}

std::string ToolRegistry::googleBuzzSignInAddress() { return kBuzzSignIn; }

// ---- file format -------------------------------------------------------------------------------

ToolRegistry::ToolRegistry(std::string filePath, SettingsStore& settings)
    : path_(std::move(filePath)), settings_(settings) {}

std::optional<std::vector<ToolEntry>> ToolRegistry::fromPlist(const PlistValue& root) {
    if (!root.isArray()) return std::nullopt;
    std::vector<ToolEntry> out;
    for (const auto& item : root.asArray()) {
        // Elements that are not tool entries are dropped; the rest of the registry stays usable.
        if (!item.isArray() || item.asArray().size() < 3) continue;
        const auto& a = item.asArray();
        if (!a[0].isNumber() && !a[0].isString()) continue;
        // A tool ID that reads as no integer (NaN, infinite or huge reals, text) marks a damaged entry.
        const std::optional<std::int64_t> id = a[0].integerValue();
        if (!id) continue;
        ToolEntry e;
        e.toolId = *id;
        e.name = a[1].toString();
        e.enabled = a[2].toString();
        if (a.size() > 3 && a[3].isString()) e.address = a[3].asString();
        out.push_back(std::move(e));
    }
    return out;
}

PlistValue ToolRegistry::toPlist(const std::vector<ToolEntry>& entries) {
    PlistArray root;
    root.reserve(entries.size());
    for (const auto& e : entries) {
        PlistArray item{PlistValue(static_cast<long long>(e.toolId)), PlistValue(e.name),
                        PlistValue(e.enabled)};
        if (e.address) item.emplace_back(*e.address);
        root.emplace_back(std::move(item));
    }
    return PlistValue(std::move(root));
}

std::optional<std::vector<ToolEntry>> ToolRegistry::readFile() const {
    auto v = PlistFile::read(path_);
    if (!v) return std::nullopt;
    return fromPlist(*v);
}

bool ToolRegistry::writeFile(const std::vector<ToolEntry>& entries) const {
    bool ok = PlistFile::writeXml(path_, toPlist(entries));
    if (!ok) std::fprintf(stderr, "Critical Error: Fail to write tool registry file\n");
    return ok;
}

// ---- building and loading ----------------------------------------------------------------------

std::vector<ToolEntry> ToolRegistry::defaultRegistry(bool hasFrontCamera) {
    std::vector<ToolEntry> list;
    for (int id : kDefaultHead) list.push_back(makeEntry(id));
    if (hasFrontCamera) list.push_back(makeEntry(ToolIds::Mirror));
    for (int id : kDefaultTail) list.push_back(makeEntry(id));
    for (int id : kDefaultWeb) list.push_back(makeEntry(id));
    return list;
}

bool ToolRegistry::buildDefaultRegistry(bool hasFrontCamera) {
    bool ok = writeFile(defaultRegistry(hasFrontCamera));
    settings_.setBool(RegistryKeys::V1_4_0MenuLoaded, true);
    settings_.synchronize();
    return ok;
}

void ToolRegistry::readFromFile(const Environment& env) {
    auto list = readFile();
    bool rebuilt = false;
    if (!list) {
        // A registry that is there but damaged is kept beside itself before the defaults take
        // its place; when it cannot be kept, the defaults are used without being written.
        const bool damaged = DataFile::load(path_).state != DataFile::State::Missing;
        if (!damaged || DataFile::keepDamagedCopy(path_))
            buildDefaultRegistry(env.hasFrontCamera);
        else
            std::fprintf(stderr, "Critical Error: the tool registry is damaged and cannot be kept aside\n");
        list = readFile();
        if (!list) list = defaultRegistry(env.hasFrontCamera);  // unwritable folder: still usable
        rebuilt = true;
    }

    if (!rebuilt) {
        // Names follow the current language where the table has them; a name the table does not
        // know (the user's own, or one already translated) stays as it is.
        for (auto& e : *list)
            if (Strings::has("common", e.name)) e.name = Strings::tr("common", e.name);
        writeFile(*list);

        bool replaced = false;
        if (!settings_.boolForKey(RegistryKeys::V1_3_0Loaded)) {
            if (settings_.boolForKey(RegistryKeys::NotFirstLoadingV20) && env.language != "ko") {
                for (size_t i = list->size(); i-- > 0;) {
                    const ToolEntry& e = (*list)[i];
                    if (e.toolId != ToolIds::WebApp || !e.address) continue;
                    for (const auto& p : kRetiredPresets)
                        if (e.name == p.name && *e.address == p.address) {
                            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                            break;
                        }
                }
                if (!contains(*list, ToolIds::Wallet)) {
                    bool oldOrder = list->size() > 17;
                    for (size_t i = 0; oldOrder && i < kOldDefaultOrder.size(); ++i)
                        oldOrder = (*list)[i].toolId == kOldDefaultOrder[i];
                    ToolEntry wallet = makeEntry(ToolIds::Wallet);
                    if (oldOrder)
                        list->insert(list->begin() + 18, wallet);
                    else
                        list->push_back(wallet);
                }
                appendMissing(*list, kUpgrade130Web, true);
                writeFile(*list);
            } else if (!contains(*list, ToolIds::Wallet)) {
                // A registry of an older product, or a Korean-language device: start afresh.
                buildDefaultRegistry(env.hasFrontCamera);
                list = readFile();
                if (!list) list = defaultRegistry(env.hasFrontCamera);
                replaced = true;
            }
            // A registry that already holds the Wallet is past this upgrade (its flag was lost
            // with the settings file): it is kept as it is.
        }

        if (!replaced) {
            if (!settings_.boolForKey(RegistryKeys::V1_3_3Loaded)) {
                appendMissing(*list, kUpgrade133Web, true);
                writeFile(*list);
            }
            bool languageFix = false;
            if ((env.language == "it" || env.language == "es") &&
                !settings_.boolForKey(RegistryKeys::ItEsLanguageFix)) {
                settings_.setBool(RegistryKeys::ItEsLanguageFix, true);
                settings_.synchronize();
                languageFix = true;
            }
            for (auto& e : *list) {
                if (e.toolId == 10008) e.address = googleBuzzSignInAddress();
                if (languageFix)
                    if (auto name = defaultName(e.toolId)) e.name = *name;
            }
            if (!settings_.boolForKey(RegistryKeys::V1_4_0MenuLoaded) &&
                !contains(*list, ToolIds::AlarmClock))
                list->insert(list->begin(), makeEntry(ToolIds::AlarmClock));
            if (!settings_.boolForKey(RegistryKeys::V1_7_5MenuLoaded) && env.deviceModelCode == 11 &&
                env.hasFrontCamera && !contains(*list, ToolIds::Mirror))
                list->insert(list->begin(), makeEntry(ToolIds::Mirror));
            writeFile(*list);
        }
    }

    writeFile(*list);
    for (const char* key : {RegistryKeys::V1_3_0Loaded, RegistryKeys::V1_3_3Loaded,
                            RegistryKeys::V1_4_0MenuLoaded, RegistryKeys::V1_7_5MenuLoaded})
        settings_.setBool(key, true);
    settings_.synchronize();

    toolsconf_.clear();
    for (auto& e : *list)
        if (e.isEnabled()) toolsconf_.push_back(std::move(e));
    loaded_ = true;
}

std::vector<ToolEntry> ToolRegistry::completedWithMissingKinds(std::vector<ToolEntry> list,
                                                               bool hasFrontCamera) {
    std::vector<int> order;
    if (hasFrontCamera) order.push_back(ToolIds::Mirror);
    for (int id : {20, 15, 0, 17, 1, 2, 11, 3, 4, 5, 6, 9, 12, 16, 10, 13, 7, 18, 8, 19}) order.push_back(id);
    for (int id : {10001, 10002, 10007, 10006, 10005, 10003, 10004, 10008, 10009, 10010, 10100})
        order.push_back(id);
    for (int id : order) {
        if (contains(list, id)) continue;
        ToolEntry e = makeEntry(id);
        e.enabled = "NO";
        list.push_back(std::move(e));
    }
    return list;
}

std::vector<ToolEntry> ToolRegistry::mergeShown(const std::vector<ToolEntry>& file,
                                                const std::vector<ToolEntry>& shown) {
    std::vector<ToolEntry> out;
    out.reserve(file.size() + shown.size());
    size_t next = 0;
    for (const auto& e : file) {
        if (!e.isEnabled()) {
            out.push_back(e);
        } else if (next < shown.size()) {
            out.push_back(shown[next++]);
        }
        // A shown place left over (the in-memory copy holds fewer shown entries) is dropped.
    }
    for (; next < shown.size(); ++next) out.push_back(shown[next]);
    return out;
}

bool ToolRegistry::moveShown(int from, int to) {
    const int n = static_cast<int>(toolsconf_.size());
    if (from < 0 || from >= n || to < 0 || to >= n) return false;
    if (from == to) return true;
    ToolEntry moving = std::move(toolsconf_[static_cast<size_t>(from)]);
    toolsconf_.erase(toolsconf_.begin() + from);
    toolsconf_.insert(toolsconf_.begin() + to, std::move(moving));
    return true;
}

bool ToolRegistry::saveToolsConf() {
    auto file = readFile();
    if (!file) return writeFile(toolsconf_);
    return writeFile(mergeShown(*file, toolsconf_));
}

bool ToolRegistry::removeShown(int index) {
    if (index < 0 || index >= static_cast<int>(toolsconf_.size())) return false;
    toolsconf_.erase(toolsconf_.begin() + index);
    auto file = readFile();
    if (!file) return writeFile(toolsconf_);
    // The entry goes from the file at the place of the index-th shown entry.
    int seen = 0;
    for (size_t i = 0; i < file->size(); ++i) {
        if (!(*file)[i].isEnabled()) continue;
        if (seen++ == index) {
            file->erase(file->begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    return writeFile(mergeShown(*file, toolsconf_));
}

int ToolRegistry::indexForToolID(std::int64_t toolId) const {
    if (!loaded_) return -1;
    for (size_t i = 0; i < toolsconf_.size(); ++i)
        if (toolsconf_[i].toolId == toolId) return static_cast<int>(i);
    return -1;
}

}  // namespace pk
