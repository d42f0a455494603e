#include "converters/translator/LocalApertium.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pk {

namespace {

constexpr const char* kPython = "/usr/bin/python3";  // Debian's interpreter, never one on PATH
constexpr int kStartLimitMs = 30000;

}  // namespace

std::string LocalApertium::launcherPath() {
    if (const char* p = std::getenv("POCKETKIT_APERTIUM_LAUNCHER"); p && *p) return p;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
#ifdef POCKETKIT_LIBEXEC_DIR_FROM_BIN
    // Installed: in the program folder of the prefix (bin/../libexec/pocketkit).
    if (!ec) {
        const auto installed = dir / POCKETKIT_LIBEXEC_DIR_FROM_BIN / "apertium-loopback";
        std::error_code missing;
        if (std::filesystem::is_regular_file(installed, missing))
            return installed.lexically_normal().string();
    }
#endif
    for (; !ec && !dir.empty(); dir = dir.parent_path()) {
        const auto candidate = dir / "tools" / "apertium-loopback";
        std::error_code missing;
        if (std::filesystem::is_regular_file(candidate, missing)) return candidate.string();
        if (dir == dir.root_path()) break;
    }
    return {};
}

bool LocalApertium::apyInstalled() {
    std::error_code ec;
    return std::filesystem::exists("/usr/lib/python3/dist-packages/apertium_apy/apy.py", ec);
}

std::unique_ptr<LocalApertium> LocalApertium::start(std::string* error) {
    auto fail = [error](const std::string& why) -> std::unique_ptr<LocalApertium> {
        if (error) *error = why;
        return nullptr;
    };
    if (!apyInstalled()) return fail("apertium-apy is not installed (tools/install-deps installs it)");
    const std::string launcher = launcherPath();
    if (launcher.empty()) return fail("the Apertium launcher tools/apertium-loopback was not found");

    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return fail("cannot start the Apertium server");
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return fail("cannot start the Apertium server");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::string script = launcher;
    char* argv[] = {const_cast<char*>(kPython), const_cast<char*>("-I"), script.data(), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, kPython, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        return fail("cannot run python3 for the Apertium server");
    }
    std::unique_ptr<LocalApertium> server(new LocalApertium);
    server->pid_ = pid;
    server->stdinFd_ = in[1];

    // The first line is the port.
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartLimitMs);
    while (line.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        const int n = poll(&p, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        char buf[64];
        const ssize_t got = read(out[0], buf, sizeof buf);
        if (got <= 0) break;
        line.append(buf, static_cast<size_t>(got));
    }
    close(out[0]);
    const int port = std::atoi(line.c_str());
    if (port <= 0 || port > 65535) return fail("the Apertium server did not start");
    server->port_ = port;
    return server;
}

LocalApertium::~LocalApertium() {
    if (stdinFd_ >= 0) close(stdinFd_);  // the launcher ends when its input closes
    if (pid_ > 0) {
        // Give it a moment to leave on its own, then make sure.
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            usleep(20000);
        }
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::string LocalApertium::sharedBaseUrl(std::string* error) {
    static std::mutex mutex;
    static std::unique_ptr<LocalApertium> shared;
    static std::string lastError;
    std::lock_guard<std::mutex> lock(mutex);
    if (!shared) {
        shared = start(&lastError);
        if (!shared) {
            if (error) *error = lastError;
            return {};
        }
    }
    return shared->baseUrl();
}

}  // namespace pk
