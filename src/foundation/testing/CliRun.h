#pragma once
// Runs pocketkit-cli as a script would and captures its standard output and exit status.
// ctest passes the program's path in POCKETKIT_CLI (pk_add_test(... CLI)).

#include "foundation/testing/TestEnv.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace pk::test {

struct CliResult {
    std::string out;
    int status = -1;  // -1 when the program did not exit by itself (a signal, an abort)
    std::string err;  // standard error, kept by the ...CapturingErrors and ...KeepingErrors runs only
};

// `program` is the path of the command; `arguments` are appended as typed (stderr is dropped).
inline CliResult runCli(const std::string& program, const std::string& arguments) {
    const std::string command = program + " " + arguments + " 2>/dev/null";
    CliResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The same, keeping what the command wrote to standard error in `err`.
inline CliResult runCliCapturingErrors(const std::string& program, const std::string& arguments) {
    std::string errPath = (std::filesystem::temp_directory_path() / "pocketkit-cli-stderr-XXXXXX").string();
    const int fd = ::mkstemp(errPath.data());
    if (fd < 0) return {};
    ::close(fd);
    CliResult r;
    FILE* pipe = ::popen((program + " " + arguments + " 2>" + errPath).c_str(), "r");
    if (pipe) {
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
        const int status = ::pclose(pipe);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (FILE* err = std::fopen(errPath.c_str(), "rb")) {
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, err)) > 0) r.err.append(buf, n);
        std::fclose(err);
    }
    std::remove(errPath.c_str());
    return r;
}

// The same with the pocketkit-cli of this build.
inline CliResult runCli(const std::string& arguments) {
    static const std::string program = requiredEnv("POCKETKIT_CLI");
    return runCli(program, arguments);
}

// Every entry under a folder with its bytes, permission bits and modification time: equal
// snapshots mean a command created, removed, rewrote and touched nothing.
inline std::map<std::string, std::string> folderSnapshot(const std::string& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), root).string();
        const auto perms = static_cast<unsigned>(fs::symlink_status(it->path()).permissions());
        if (it->is_directory()) {
            out[rel] = "<folder " + std::to_string(perms) + ">";
            continue;
        }
        std::string bytes;
        if (FILE* f = std::fopen(it->path().c_str(), "rb")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
            std::fclose(f);
        }
        out[rel] = std::to_string(it->last_write_time().time_since_epoch().count()) + " " +
                   std::to_string(perms) + ":" + bytes;
    }
    return out;
}

// The same with the pocketkit-cli of this build, keeping standard error in `err` as well.
inline CliResult runCliKeepingErrors(const std::string& arguments) {
    return runCliCapturingErrors(requiredEnv("POCKETKIT_CLI"), arguments);
}

}  // namespace pk::test
