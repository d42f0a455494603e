#include "platform/AutostartEntry.h"

#include "platform/DesktopEntry.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace pk {

namespace fs = std::filesystem;

namespace {

// An Exec argument, quoted the way desktop entries want it when it holds anything but plain
// characters.
std::string execArgument(const std::string& arg) {
    bool plain = !arg.empty();
    for (char c : arg)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '-' || c == '_' ||
              c == '+' || c == ',' || c == ':' || c == '@'))
            plain = false;
    if (plain) return arg;
    std::string out = "\"";
    for (char c : arg) {
        // Quoting escapes these with a backslash, and the value's own escaping doubles it.
        if (c == '"' || c == '`' || c == '$') out += "\\\\";
        if (c == '\\') {
            out += "\\\\\\\\";
            continue;
        }
        if (c == '%') {
            out += "%%";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

AutostartEntry::AutostartEntry(std::string directory, std::string program)
    : dir_(std::move(directory)), program_(std::move(program)) {}

std::string AutostartEntry::defaultDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/autostart";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.config/autostart";
    return {};
}

std::string AutostartEntry::path() const { return dir_ + "/" + kDesktopId + ".desktop"; }

std::string AutostartEntry::contents() const {
    return std::string("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Pocketkit\n"
                       "Comment=Rings alarms and shows reminders while the window is closed\n"
                       "Exec=") +
           execArgument(program_) +
           " --background\n"
           "Icon=" +
           kDesktopId +
           "\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool AutostartEntry::exists() const {
    std::error_code ec;
    return !dir_.empty() && fs::is_regular_file(path(), ec);
}

bool AutostartEntry::write() const {
    if (dir_.empty()) {
        std::fprintf(stderr, "pocketkit: no autostart directory (neither XDG_CONFIG_HOME nor HOME is set)\n");
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const std::string target = path();
    const std::string temp = target + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << contents();
        out.flush();
        if (!out) {
            std::fprintf(stderr, "pocketkit: cannot write the autostart entry %s\n", temp.c_str());
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::fprintf(stderr, "pocketkit: cannot write the autostart entry %s: %s\n", target.c_str(),
                     ec.message().c_str());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool AutostartEntry::remove() const {
    if (dir_.empty()) return true;
    std::error_code ec;
    fs::remove(path(), ec);
    if (ec) std::fprintf(stderr, "pocketkit: cannot remove the autostart entry: %s\n", ec.message().c_str());
    return !exists();
}

}  // namespace pk
