#pragma once
// Runs pocketkit-cli as a script would and captures its standard output and exit status.
// ctest passes the program's path in POCKETKIT_CLI (pk_add_test(... CLI)).

#include "foundation/testing/TestEnv.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace pk::test {

struct CliResult {
    std::string out;
    int status = -1;
    std::string err;  // standard error, filled by runCliCapturingErrors only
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

}  // namespace pk::test
