#pragma once
// The desktop's music library: the audio files of the user's music folder (XDG_MUSIC_DIR), with
// titles and artists read by TagLib in the media module. Each song is named by a stable 63-bit
// identifier made from its path, so an alarm keeps its songs across runs. No folder, no library.

#include "platform/AlarmHostServices.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class MusicLibrary {
public:
    static constexpr int kMaxSongs = 5000;

    // `folder` empty: the user's music folder.
    explicit MusicLibrary(std::string folder = {});
    bool available() const;
    // The songs, by title; read once, then kept.
    const std::vector<MusicItem>& items();
    std::optional<std::string> pathOf(std::int64_t id);
    // FNV-1a of the path's bytes, kept to 63 bits (a positive signed number), never 0.
    static std::int64_t idOf(const std::string& path);

private:
    std::string folder_;
    bool scanned_ = false;
    std::vector<MusicItem> items_;
    std::vector<std::string> paths_;  // beside items_
};

}  // namespace pk
