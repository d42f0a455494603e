// wallet export FILE.kdbx --password-file F [--key-file K] [--cipher aes|chacha20] [--kdf-memory-mib N]
// [--kdf-iterations N] [--home DIR]: the wallet as a KeePass
// (KDBX 4) database protected by the password (the first line of F). When the wallet has a user
// key, its first line comes from K. The database is written to a temporary file beside FILE, owner
// only, and renamed into place; an existing FILE is left alone. Argon2id defaults to 64 MiB and 10
// iterations.
#include "cli/Commands.h"

#include "foundation/AppPaths.h"
#include "foundation/BuildSettings.h"
#include "foundation/PlistFile.h"
#include "foundation/Resources.h"
#include "foundation/SettingsStore.h"
#include "wallet/KdbxReader.h"
#include "wallet/KdbxWriter.h"
#include "wallet/WalletContainer.h"
#include "wallet/WalletKdbxFile.h"
#include "wallet/WalletStore.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

// 65536 bytes; a file of exactly this size is still accepted.
constexpr std::uintmax_t MaxSecretFile = 64 * 1024;

// The first line of a small file; nullopt when it cannot be read or is too large.
std::optional<std::string> firstLine(const std::string& path) {
    std::error_code ec;
    // The size is asked for before reading, so a huge file is never loaded. The error code form
    // reports a missing path through ec instead of throwing.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > MaxSecretFile) return std::nullopt;
    auto all = pk::readWholeFile(path);
    if (!all) return std::nullopt;
    // Without a line break find returns npos and substr takes the whole text. "abc\r\ndef" gives
    // "abc\r" here, and the next line drops the carriage return.
    std::string line = all->substr(0, all->find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

// Checks go from cheap to costly: arguments, password file, target, then the wallet itself, which
// is decrypted only once the rest is in order. Returns 2 for a bad command line, 1 for a failure
// and 0 when the database has been written.
int runWalletExportCommand(const CommandArgs& args) {
    std::optional<std::string> home, passwordFile, keyFile, target;
    pk::KdbxWriter::Argon2Params kdf;
    pk::KdbxWriter::Cipher cipher = pk::KdbxWriter::Cipher::Aes256;
    bool bad = false;
    // A number in [lo, hi], or 0.
    const auto number = [](const std::string& s, std::uint64_t lo, std::uint64_t hi) -> std::uint64_t {
        char* end = nullptr;
        const unsigned long long v = std::strtoull(s.c_str(), &end, 10);
        // Zero can mean "invalid" because both callers ask for at least 1. strtoull would wrap a
        // negative number round to a large one, hence the test for a minus sign. The end test
        // refuses "64k", and an overflowing number comes back as the largest value, which is above
        // hi.
        return !s.empty() && s[0] != '-' && *end == 0 && v >= lo && v <= hi ? v : 0;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        // Only the first argument is the subcommand; a later "export" is taken as the file name.
        if (args[i] == "export" && i == 0) continue;
        // An option with no value after it fails its own test and ends in the last branch, as does
        // a second file name. A repeated option keeps its last value. The memory size is shifted
        // from MiB to bytes, so 64 becomes 67108864, and a refused number stays 0 after the shift
        // and marks the line as bad.
        if (args[i] == "--home" && i + 1 < args.size())
            home = args[++i];
        else if (args[i] == "--password-file" && i + 1 < args.size())
            passwordFile = args[++i];
        else if (args[i] == "--key-file" && i + 1 < args.size())
            keyFile = args[++i];
        else if (args[i] == "--kdf-memory-mib" && i + 1 < args.size())
            kdf.memoryBytes = number(args[++i], 1, 4096) << 20, bad = bad || kdf.memoryBytes == 0;
        else if (args[i] == "--cipher" && i + 1 < args.size() &&
                 (args[i + 1] == "aes" || args[i + 1] == "chacha20"))
            cipher = args[++i] == "aes" ? pk::KdbxWriter::Cipher::Aes256 : pk::KdbxWriter::Cipher::ChaCha20;
        else if (args[i] == "--kdf-iterations" && i + 1 < args.size())
            kdf.iterations = number(args[++i], 1, 1000), bad = bad || kdf.iterations == 0;
        else if (!target && !args[i].empty() && args[i][0] != '-')
            target = args[i];
        else
            bad = true;
    }
    if (bad || !target || !passwordFile) {
        std::fprintf(stderr, "usage: pocketkit-cli wallet export FILE.kdbx --password-file F "
                             "[--key-file K] [--cipher aes|chacha20] [--kdf-memory-mib N] [--kdf-iterations "
                             "N] [--home DIR]\n");
        return 2;
    }
    const auto password = firstLine(*passwordFile);
    // Export refuses an empty password, so the new database is not written under one; import
    // accepts an empty first line.
    if (!password || password->empty()) {
        std::fprintf(stderr, "wallet: the password file is missing, empty or too large\n");
        return 1;
    }
    std::error_code ec;
    // Tested early, so that an existing target is reported before the wallet is opened or a key is
    // needed.
    if (std::filesystem::exists(*target, ec)) {
        std::fprintf(stderr, "wallet: %s already exists\n", target->c_str());
        return 1;
    }
    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    const pk::BuildSettings build = pk::BuildSettings::fromEnvironment();
    const std::string path = paths.dataPath(pk::WalletStore::FileName);
    // A missing wallet is an error here, whereas the list command prints nothing and succeeds.
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::fprintf(stderr, "wallet: there is no wallet to export\n");
        return 1;
    }
    const auto raw = pk::readWholeFile(path);
    if (!raw) {
        std::fprintf(stderr, "wallet: %s cannot be read\n", path.c_str());
        return 1;
    }
    const pk::WalletContainer::Bytes file(raw->begin(), raw->end());
    const pk::SettingsStore settings(paths.preferencesPath(build.applicationId));
    // key must end up as the one that really opened the container, because exportWallet receives
    // it along with the wallet's folder. It starts as the built-in passphrase and is replaced once
    // a user key has worked.
    std::string key = build.passphrase;
    std::optional<pk::WalletContainer::Bytes> plain;
    // The built-in passphrase is tried only when the setting reports no user key. If it fails all
    // the same, plain stays empty and the key file is used, so a setting that disagrees with the
    // file does not block the export.
    if (!settings.boolForKey(pk::WalletStore::PasswordEnabled)) plain = pk::WalletContainer::open(file, key);
    if (!plain) {
        const auto k = keyFile ? firstLine(*keyFile) : std::nullopt;
        if (k && !k->empty()) plain = pk::WalletContainer::open(file, *k);
        if (!plain) {
            // With a key file given, an unreadable or empty one is also reported as a wrong key;
            // the other text appears only when the option is absent.
            std::fprintf(stderr,
                         keyFile ? "wrong key\n" : "wallet: the wallet has a key; give it with --key-file\n");
            return 1;
        }
        // k surely holds a value here: plain was empty on entering this block, and only the branch
        // that tested k could have filled it.
        key = *k;
    }
    // Opening the container yields bytes; they must also parse as a property list with a
    // dictionary at its root before asDict may be used.
    const auto root = pk::PlistFile::parse(std::string(plain->begin(), plain->end()));
    if (!root || !root->isDict()) {
        std::fprintf(stderr, "wallet: the wallet file could not be read\n");
        return 1;
    }
    // The folder that holds the wallet file, handed to the export next to the parsed wallet.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const auto r =
        pk::WalletKdbxFile::exportWallet(*target, false, root->asDict(), folder, key, *password, cipher, kdf);
    // Each failure status has its own exit, and the picture case names the file that stopped the
    // export. Status 0 is reached only when none of the three applies.
    if (r.status == pk::WalletKdbxFile::ExportStatus::PictureUnreadable) {
        std::fprintf(stderr, "wallet: the picture %s cannot be read\n", r.failedPicture.c_str());
        return 1;
    }
    if (r.status == pk::WalletKdbxFile::ExportStatus::EncryptionFailed) return 1;
    if (r.status == pk::WalletKdbxFile::ExportStatus::WriteFailed) {
        std::fprintf(stderr, "wallet: %s cannot be written\n", target->c_str());
        return 1;
    }
    return 0;
}

// wallet import FILE.kdbx --password-file F [--key-file K] [--home DIR]: the database's entries
// appended to the wallet (groups to categories by name). The wallet is saved once, after the whole
// database has been read and authenticated; on any error nothing changes.
int runWalletImportCommand(const CommandArgs& args) {
    std::optional<std::string> home, passwordFile, keyFile, source;
    bool bad = false;
    // Starts at 1 because the wallet command passes its arguments on unchanged, with "import"
    // still at position 0.
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size())
            home = args[++i];
        else if (args[i] == "--password-file" && i + 1 < args.size())
            passwordFile = args[++i];
        else if (args[i] == "--key-file" && i + 1 < args.size())
            keyFile = args[++i];
        else if (!source && !args[i].empty() && args[i][0] != '-')
            source = args[i];
        else
            bad = true;
    }
    if (bad || !source || !passwordFile) {
        std::fprintf(stderr, "usage: pocketkit-cli wallet import FILE.kdbx --password-file F "
                             "[--key-file K] [--home DIR]\n");
        return 2;
    }
    const auto password = firstLine(*passwordFile);
    // Only a missing or oversized file stops the import here; an empty password goes on to the
    // reader, which decides whether it opens the database.
    if (!password) {
        std::fprintf(stderr, "wallet: the password file is missing or too large\n");
        return 1;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(*source, ec);
    // The limit is applied to the size on disk, before the whole file is read into memory.
    if (ec || size > pk::KdbxReader::MaxFile) {
        std::fprintf(stderr, "wallet: %s cannot be read or is too large\n", source->c_str());
        return 1;
    }
    const auto raw = pk::readWholeFile(*source);
    if (!raw) {
        std::fprintf(stderr, "wallet: %s cannot be read\n", source->c_str());
        return 1;
    }
    // The database is read in full before the wallet is touched, so a wrong password or a damaged
    // file ends the command with the wallet unopened. A non-empty error text is the sign of
    // failure.
    const auto db = pk::KdbxReader::read(std::vector<std::uint8_t>(raw->begin(), raw->end()), *password);
    if (!db.error.empty()) {
        std::fprintf(stderr, "wallet: %s: %s\n", source->c_str(), db.error.c_str());
        return 1;
    }

    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    const pk::BuildSettings build = pk::BuildSettings::fromEnvironment();
    const std::string path = paths.dataPath(pk::WalletStore::FileName);
    pk::SettingsStore settings(paths.preferencesPath(build.applicationId));
    pk::WalletStore store(std::filesystem::path(path).parent_path().string(), settings, build.passphrase,
                          pk::Resources::path("wallet/wallet_type_info.plist"));
    // The key is held by WalletSession rather than passed to load. It is cleared first, so that a
    // key is set for the session only after it has been shown to open the file.
    pk::WalletSession::setKey(std::nullopt);
    // No key is asked for when there is no wallet file yet. Otherwise one is needed if the setting
    // says so or if the built-in passphrase does not open the file, the same two cases as in
    // export.
    if (store.exists() &&
        (settings.boolForKey(pk::WalletStore::PasswordEnabled) || !store.opensWith(build.passphrase))) {
        const auto k = keyFile ? firstLine(*keyFile) : std::nullopt;
        // The key is tried on the file before it is put in the session, so load never starts with
        // a key known to be wrong.
        if (!k || k->empty() || !store.opensWith(*k)) {
            std::fprintf(stderr,
                         keyFile ? "wrong key\n" : "wallet: the wallet has a key; give it with --key-file\n");
            return 1;
        }
        pk::WalletSession::setKey(*k);
    }
    // Must come after the session key has been settled above.
    auto wallet = store.load();
    if (!wallet) {
        std::fprintf(stderr, "wallet: the wallet file could not be read\n");
        return 1;
    }
    // Seconds as a double, taken once, so the whole import shares one time.
    const double now = static_cast<double>(std::time(nullptr));
    const auto added = pk::WalletKdbxFile::importGroups(store, *wallet, db.groups, now);
    // An empty result means the save failed; a count of 0 is still a success and prints "0 items
    // imported".
    if (!added) {
        std::fprintf(stderr, "wallet: the wallet could not be saved; nothing was imported\n");
        return 1;
    }
    std::printf("%d items imported\n", *added);
    return 0;
}
