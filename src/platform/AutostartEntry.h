#pragma once
// Start at login without a user service manager: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<desktop id>.desktop (else ~/.config/autostart), that starts
// `pocketkit --background` hidden when the session starts. The background process re-arms the
// alarms and keeps running to ring them.

#include <string>

namespace pk {

class AutostartEntry {
public:
    // `directory` is the autostart directory; `program` the command the entry starts.
    AutostartEntry(std::string directory, std::string program);

    // $XDG_CONFIG_HOME/autostart, else $HOME/.config/autostart; empty when neither is set.
    static std::string defaultDirectory();
    // The entry's file: <directory>/<desktop id>.desktop.
    std::string path() const;
    // The text of the entry.
    std::string contents() const;

    bool exists() const;
    // Writes the entry (through a temporary file, so a half-written entry is never started);
    // false with a message on stderr when it cannot be written.
    bool write() const;
    // Removes the entry; true when it is gone afterwards.
    bool remove() const;

private:
    std::string dir_;
    std::string program_;
};

}  // namespace pk
