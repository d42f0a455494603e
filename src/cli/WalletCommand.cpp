// wallet list [--home DIR]: every item of the wallet as "category<TAB>item title", categories and
// items in stored order; items of deleted categories are left out, and tabs and line breaks in
// names print as spaces. With a user key (the setting says so, or the file does not open with the
// built-in passphrase) one line of standard input is the key. The command only reads.
#include "cli/Commands.h"

#include "foundation/AppPaths.h"
#include "foundation/BuildSettings.h"
#include "foundation/PlistFile.h"
#include "foundation/SettingsStore.h"
#include "wallet/WalletContainer.h"
#include "wallet/WalletData.h"
#include "wallet/WalletStore.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {

std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return s;
}

}  // namespace

int runWalletCommand(const CommandArgs& args) {
    if (!args.empty() && args[0] == "export") return runWalletExportCommand(args);
    if (!args.empty() && args[0] == "import") return runWalletImportCommand(args);
    std::optional<std::string> home;
    bool list = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size())
            home = args[++i];
        else if (args[i] == "list" && !list)
            list = true;
        else
            list = false, i = args.size();
    }
    if (!list) {
        std::fprintf(stderr, "usage: pocketkit-cli wallet list [--home DIR]\n");
        return 2;
    }
    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    const pk::BuildSettings build = pk::BuildSettings::fromEnvironment();
    const std::string path = paths.dataPath(pk::WalletStore::FileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return 0;
    const auto raw = pk::readWholeFile(path);
    if (!raw) {
        std::fprintf(stderr, "wallet: %s cannot be read\n", path.c_str());
        return 1;
    }
    const pk::WalletContainer::Bytes file(raw->begin(), raw->end());

    // Reading the settings file writes nothing.
    const pk::SettingsStore settings(paths.preferencesPath(build.applicationId));
    std::optional<pk::WalletContainer::Bytes> plain;
    if (!settings.boolForKey(pk::WalletStore::PasswordEnabled))
        plain = pk::WalletContainer::open(file, build.passphrase);
    if (!plain) {
        std::string key;
        std::getline(std::cin, key);
        if (!key.empty() && key.back() == '\r') key.pop_back();
        if (!key.empty()) plain = pk::WalletContainer::open(file, key);
        if (!plain) {
            std::fprintf(stderr, "wrong key\n");
            return 1;
        }
    }
    const auto root = pk::PlistFile::parse(std::string(plain->begin(), plain->end()));
    if (!root || !root->isDict()) {
        std::fprintf(stderr, "wallet: the wallet file could not be read\n");
        return 1;
    }
    const pk::PlistDict& wallet = root->asDict();
    using namespace pk::wallet;
    const pk::PlistArray* types = arrayAt(wallet, TypeInfoArray);
    for (int t = 0; types && t < static_cast<int>(types->size()); ++t) {
        const pk::PlistDict* cat = category(wallet, t);
        if (!cat) continue;  // not a category record
        const pk::PlistArray* items = itemsOf(wallet, text(*cat, TypeID));
        if (!items) continue;
        const std::string name = oneLine(text(*cat, TypeName));
        for (const auto& v : *items)
            if (v.isDict())
                std::printf("%s\t%s\n", name.c_str(), oneLine(text(v.asDict(), ItemName)).c_str());
    }
    return 0;
}
