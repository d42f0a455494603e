#include "platform/qt/MusicLibrary.h"

#include "platform/qt/QtMediaModule.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <numeric>

namespace pk {

MusicLibrary::MusicLibrary(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::MusicLocation).toStdString();
}

bool MusicLibrary::available() const {
    return !folder_.empty() && QFileInfo(QString::fromStdString(folder_)).isDir();
}

std::int64_t MusicLibrary::idOf(const std::string& path) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : path) {
        h ^= c;
        h *= 1099511628211ull;
    }
    h &= 0x7fffffffffffffffull;
    return static_cast<std::int64_t>(h == 0 ? 1 : h);
}

const std::vector<MusicItem>& MusicLibrary::items() {
    if (scanned_ || !available()) return items_;
    scanned_ = true;
    static const QStringList kAudio = {"*.mp3", "*.ogg", "*.oga", "*.opus", "*.flac", "*.m4a", "*.aac",
                                       "*.wav", "*.wma", "*.MP3", "*.OGG",  "*.FLAC", "*.M4A", "*.WAV"};
    QDirIterator it(QString::fromStdString(folder_), kAudio, QDir::Files | QDir::Readable,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    std::vector<std::pair<MusicItem, std::string>> found;
    // Tags are read in the media module (TagLib stays out of the application's start); without
    // it every song is named by its file.
    QtMediaModule* const media = QtMediaModule::load();
    while (it.hasNext() && static_cast<int>(found.size()) < kMaxSongs) {
        const QString path = it.next();
        const std::string local = path.toStdString();
        MusicItem item;
        item.id = idOf(local);
        if (media) {
            QString title, artist;
            media->readSongTags(path, title, artist);
            item.title = title.toStdString();
            item.artist = artist.toStdString();
        }
        if (item.title.empty()) item.title = QFileInfo(path).completeBaseName().toStdString();
        found.emplace_back(std::move(item), local);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.title != b.first.title ? a.first.title < b.first.title : a.second < b.second;
    });
    for (auto& [item, path] : found) {
        items_.push_back(std::move(item));
        paths_.push_back(std::move(path));
    }
    return items_;
}

std::optional<std::string> MusicLibrary::pathOf(std::int64_t id) {
    items();
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].id == id) return paths_[i];
    return std::nullopt;
}

}  // namespace pk
