// backup create [--home DIR] [--output FILE] [--password-file FILE]: packs a file-sharing archive
//   (default: the documents folder, today's name); prints "entry<TAB>name<TAB>bytes" per entry in
//   order, then "archive<TAB>path<TAB>bytes". With a password file the entries are encrypted with
//   AES-256 under the file's first line instead of the built-in passphrase.
// backup restore FILE [--home DIR] [--root DIR] [--password-file FILE]: restores an archive;
//   prints "file<TAB>relative path" per file written, then "settings<TAB>number of keys applied".
//   A bad or hostile archive, or one protected with a password that is not given or wrong,
//   changes nothing and exits 1. Refused while the application runs for that home. The Mirror
//   repair counts a camera when <root>/sys/class/video4linux lists one (root: / unless given).
// backup list [--home DIR]: each ".backup" file of the documents folder by name, with its size,
//   local modification time and whether it reads as a backup.
// On a terminal, packing shows a progress line on standard error.
#include "cli/Commands.h"

#include "backup/BackupData.h"
#include "foundation/AppPaths.h"
#include "foundation/BuildSettings.h"
#include "foundation/SettingsStore.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: pocketkit-cli backup create [--home DIR] [--output FILE] [--password-file FILE]\n"
                 "       pocketkit-cli backup restore FILE [--home DIR] [--root DIR] [--password-file FILE]\n"
                 "       pocketkit-cli backup list [--home DIR]\n");
    return 2;
}

// A camera is present when the kernel lists a video device (under `root`: "/" on a running
// system, a fixture folder in tests).
bool hasCamera(const std::string& root) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(root) / "sys/class/video4linux", ec)) {
        (void)entry;
        return true;
    }
    return false;
}

void drawProgress(double done, double total) {
    const double fraction = total > 0 ? done / total : 1;
    const int cells = static_cast<int>(fraction * 10 + 1e-9);
    char bar[11];
    for (int i = 0; i < 10; ++i) bar[i] = i < cells ? '#' : '.';
    bar[10] = '\0';
    std::fprintf(stderr, "\r[%s] %d%% %.2fMB/%.2fMB", bar, static_cast<int>(fraction * 100 + 1e-9),
                 done / 1048576.0, total / 1048576.0);
    std::fflush(stderr);
}

struct Progress : pk::MRKZipDelegate {
    bool terminal = false;
    std::optional<bool> success;
    void CompletedProcess(bool ok) override { success = ok; }
    void CompressProgress(double done, double total) override {
        if (terminal) drawProgress(done, total);
    }
};

// The password is the file's first line (without its line end); nullopt, said why, when the
// file cannot be read or the line is empty. The password itself is never printed.
std::optional<std::string> readPasswordFile(const char* action, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "backup %s: %s: the password file cannot be read\n", action, path.c_str());
        return std::nullopt;
    }
    std::string line;
    constexpr std::size_t kMaxPasswordBytes = 4096;
    for (int c; (c = std::fgetc(f)) != EOF && c != '\n' && line.size() <= kMaxPasswordBytes;)
        line += static_cast<char>(c);
    std::fclose(f);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.size() > kMaxPasswordBytes) {
        std::fprintf(stderr, "backup %s: %s: the password file's first line %s\n", action, path.c_str(),
                     line.empty() ? "is empty" : "is too long");
        return std::nullopt;
    }
    return line;
}

std::uint64_t sizeOf(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

int create(pk::BackupEnvironment& env, const std::optional<std::string>& output,
           const std::string& password) {
    env.paths.ensureFolders();
    auto prepared = pk::prepareBackup(env, pk::BackupKind::FileSharing);
    if (!prepared) {
        std::fprintf(stderr, "backup create: the backup data cannot be written\n");
        return 1;
    }
    const std::string archive = output ? *output : prepared->archivePath;
    pk::MainThreadQueue queue;
    Progress progress;
    progress.terminal = ::isatty(STDERR_FILENO);
    {
        pk::MRKZip zip(env.build.passphrase, queue.poster(), 0);
        zip.setUserPassword(password);
        zip.setDelegate(&progress);
        zip.CreateZipFileWithList(archive, prepared->files);
        queue.runUntil([&] { return progress.success.has_value(); });
        if (progress.terminal) std::fprintf(stderr, "\n");
        if (!*progress.success) {
            std::fprintf(stderr, "backup create: %s: %s\n", archive.c_str(), zip.failureReason().c_str());
            return 1;
        }
    }
    for (const auto& item : prepared->files)
        std::printf("entry\t%s\t%llu\n", item.newname.c_str(),
                    static_cast<unsigned long long>(sizeOf(item.name)));
    std::error_code ec;
    if (fs::is_regular_file(archive, ec))
        std::printf("archive\t%s\t%llu\n", archive.c_str(), static_cast<unsigned long long>(sizeOf(archive)));
    return 0;
}

int restore(pk::BackupEnvironment& env, const std::string& file, const std::string& password) {
    env.paths.ensureFolders();
    // The application holds this lock while it runs; a restore under its feet would be lost.
    const int lock =
        ::open((env.paths.home() + "/.pocketkit.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        std::fprintf(stderr, "backup restore: %s: Pocketkit is running for this home\n", file.c_str());
        if (lock >= 0) ::close(lock);
        return 1;
    }
    pk::recoverInterruptedRestore(env);
    const pk::RestoreResult result = pk::restoreFromArchive(env, file, password);
    ::close(lock);
    if (!result.ok) {
        std::fprintf(stderr, "backup restore: %s: %s\n", file.c_str(), result.reason.c_str());
        return 1;
    }
    for (const auto& name : result.filesWritten) std::printf("file\t%s\n", name.c_str());
    std::printf("settings\t%zu\n", result.settingsApplied.size());
    return 0;
}

int list(const pk::BackupEnvironment& env) {
    for (const auto& info : pk::listBackupFiles(env)) {
        const std::time_t t = static_cast<std::time_t>(info.modified);
        std::tm local{};
        ::localtime_r(&t, &local);
        char when[32];
        std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S", &local);
        std::printf("%s\t%llu\t%s\t%s\n", info.name.c_str(), static_cast<unsigned long long>(info.bytes),
                    when, info.readable ? "ok" : "unreadable");
    }
    return 0;
}

}  // namespace

int runBackupCommand(const CommandArgs& args) {
    if (args.empty()) return usage();
    const std::string& action = args[0];
    std::optional<std::string> home, output, file, passwordFile;
    std::string root = "/";
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size())
            home = args[++i];
        else if (args[i] == "--output" && i + 1 < args.size() && action == "create")
            output = args[++i];
        else if (args[i] == "--root" && i + 1 < args.size() && action == "restore")
            root = args[++i];
        else if (args[i] == "--password-file" && i + 1 < args.size() && action != "list")
            passwordFile = args[++i];
        else if (action == "restore" && !file && !args[i].empty() && args[i][0] != '-')
            file = args[i];
        else
            return usage();
    }
    if (action != "create" && action != "restore" && action != "list") return usage();
    if (action == "restore" && !file) return usage();
    std::string password;
    if (passwordFile) {
        auto read = readPasswordFile(action.c_str(), *passwordFile);
        if (!read) return 1;
        password = std::move(*read);
    }

    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    const pk::BuildSettings build = pk::BuildSettings::fromEnvironment();
    pk::SettingsStore settings(paths.preferencesPath(build.applicationId));
    pk::BackupEnvironment env{paths, build, settings};
    env.hasFrontCamera = hasCamera(root);
    env.closePauseSeconds = 0;
    if (action == "create") return create(env, output, password);
    if (action == "restore") return restore(env, *file, password);
    return list(env);
}
