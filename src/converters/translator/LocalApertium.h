#pragma once
// A loopback-only Apertium APy server run by this process: tools/apertium-loopback started on
// a free port of 127.0.0.1, ended when its owner goes (its standard input closes).

#include <memory>
#include <string>

namespace pk {

class LocalApertium {
public:
    // Starts the launcher and waits (bounded) for the port it prints; none when the launcher
    // is missing, apertium-apy is not installed or no port came. `error` says why.
    static std::unique_ptr<LocalApertium> start(std::string* error = nullptr);
    ~LocalApertium();
    LocalApertium(const LocalApertium&) = delete;
    LocalApertium& operator=(const LocalApertium&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The launcher: POCKETKIT_APERTIUM_LAUNCHER, else the installed copy in the prefix's
    // libexec/pocketkit, else tools/apertium-loopback found walking up from the running
    // executable's folder; empty when there is none.
    static std::string launcherPath();
    // Whether Debian's apertium-apy is installed (its module can be imported).
    static bool apyInstalled();

    // The process-wide server the application and the command line share: started on first
    // use, ended at exit. Empty base address when it cannot start.
    static std::string sharedBaseUrl(std::string* error = nullptr);

private:
    LocalApertium() = default;
    int pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
};

}  // namespace pk
