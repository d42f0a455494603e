#include "AlarmSoundViewController.h"

#include "AlarmUi.h"
#include "planners/AlarmRules.h"

#include <QVariantMap>

#include <algorithm>
#include <filesystem>

namespace pk {

AlarmSoundViewController::AlarmSoundViewController(QObject* parent)
    : AlarmSoundViewController(AppContext::require("AlarmSoundViewController"), parent) {}

AlarmSoundViewController::AlarmSoundViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    const AlarmRecord& d = alarmui::draft();
    soundType_ = d.soundType;
    selectedSound_ = d.soundType == 1 ? d.soundSelected : AlarmRules::kBundledSound;
    selectedBackground_ = d.soundForBgMode;
    shuffle_ = d.shuffleMusic;
    selectedSong_ = d.soundType == 2 ? d.soundSelected : 0;
}

AlarmSoundViewController::~AlarmSoundViewController() {
    lifetime_.end();
    if (transfer_) ctx_.host.cancelTransfer(transfer_);
    stopPreviews();
}

QString AlarmSoundViewController::title() const { return alarmui::text("Sound"); }
QString AlarmSoundViewController::doneTitle() const { return alarmui::text("Done"); }
QStringList AlarmSoundViewController::segments() const {
    return {alarmui::text("None"), alarmui::text("Sound"), alarmui::text("Music")};
}
bool AlarmSoundViewController::musicAvailable() const { return ctx_.host.musicLibraryAvailable(); }
QString AlarmSoundViewController::backgroundTitle() const { return alarmui::text("Background mode"); }
QString AlarmSoundViewController::backgroundFooter() const {
    return alarmui::text("When an alarm goes off, if this app is not running or in the background mode, "
                         "selected sound will play.");
}
QString AlarmSoundViewController::normalTitle() const { return alarmui::text("Normal mode"); }
QString AlarmSoundViewController::musicNote() const {
    return alarmui::text("No music library is available.");
}
QString AlarmSoundViewController::shuffleTitle() const { return alarmui::text("Shuffle Music"); }
QString AlarmSoundViewController::playlistTitle() const { return alarmui::text("Playlist"); }
QString AlarmSoundViewController::musicButtonTitle() const {
    return alarmui::text(alarmui::draft().mediaCollection.empty() ? "Add Music..." : "Change Music...");
}

QVariantList AlarmSoundViewController::playlistRows() const {
    QVariantList out;
    const std::vector<MusicItem> songs = alarmui::musicItems(ctx_);
    const auto& chosen = alarmui::draft().mediaCollection;
    for (size_t i = 0; i < chosen.size(); ++i) {
        const auto it =
            std::find_if(songs.begin(), songs.end(), [&](const MusicItem& s) { return s.id == chosen[i]; });
        QVariantMap row;
        row["title"] = it == songs.end() ? QString() : QString::fromStdString(it->title);
        row["checked"] = static_cast<int>(i) == selectedSong_;
        out.push_back(row);
    }
    return out;
}

void AlarmSoundViewController::setShuffleMusic(bool on) {
    shuffle_ = on;
    emit changed();
}

void AlarmSoundViewController::openMusicPicker() {
    stopPreviews();
    ctx_.host.pushScreen("AlarmMusicPickerViewController", true);
}

void AlarmSoundViewController::selectSong(int row) {
    const auto& chosen = alarmui::draft().mediaCollection;
    if (row < 0 || row >= static_cast<int>(chosen.size())) return;
    stopPreviews();
    selectedSong_ = row;
    ctx_.host.playMusicItems({std::to_string(chosen[static_cast<size_t>(row)])});
    musicPreviewing_ = true;
    emit changed();
}

void AlarmSoundViewController::reload() {
    if (selectedSong_ >= static_cast<int>(alarmui::draft().mediaCollection.size())) selectedSong_ = 0;
    emit changed();
}

QString AlarmSoundViewController::cancelTitle() const { return alarmui::text("Cancel"); }

QVariantList AlarmSoundViewController::backgroundRows() const {
    QVariantList out;
    for (int i = 0; i < 3; ++i) {
        QVariantMap row;
        row["title"] = alarmui::text(AlarmRules::backgroundSounds()[static_cast<size_t>(i)].name);
        row["checked"] = i == selectedBackground_;
        out.push_back(row);
    }
    return out;
}

QVariantList AlarmSoundViewController::soundRows() const {
    QVariantList out;
    for (int i = 0; i < AlarmRules::kSoundCount; ++i) {
        QVariantMap row;
        const bool available = AlarmClock::soundAvailable(ctx_, i);
        row["title"] = alarmui::text(AlarmRules::sounds()[static_cast<size_t>(i)].name);
        row["checked"] = i == selectedSound_;
        row["available"] = available;
        std::error_code ec;
        const bool partial =
            !available && std::filesystem::exists(AlarmClock::soundPath(ctx_, i) + ".download", ec);
        row["note"] = partial ? alarmui::text("You can resume this download.") : QString();
        out.push_back(row);
    }
    return out;
}

void AlarmSoundViewController::setSoundType(int type) {
    if (type < 0 || type > 2 || (type == 2 && !musicAvailable())) return;
    soundType_ = type;
    stopPreviews();
    emit changed();
}

void AlarmSoundViewController::stopPreviews() {
    if (backgroundPreviewing_) alarmui::engine(ctx_).stopSoundOn(kBackgroundPreview);
    if (normalPreviewing_) alarmui::engine(ctx_).stopSoundOn(kNormalPreview);
    if (musicPreviewing_) ctx_.host.stopMusic();
    backgroundPreviewing_ = normalPreviewing_ = musicPreviewing_ = false;
}

void AlarmSoundViewController::selectBackground(int row) {
    if (row < 0 || row > 2 || downloading()) return;
    if (row == selectedBackground_ && backgroundPreviewing_) {
        alarmui::engine(ctx_).stopSoundOn(kBackgroundPreview);
        backgroundPreviewing_ = false;
    } else {
        selectedBackground_ = row;
        if (normalPreviewing_) alarmui::engine(ctx_).stopSoundOn(kNormalPreview);
        normalPreviewing_ = false;
        backgroundPreviewing_ = alarmui::engine(ctx_).playSoundOn(
            kBackgroundPreview, AlarmClock::backgroundSoundPath(row), 0, alarmui::draft().volume);
    }
    emit changed();
}

void AlarmSoundViewController::selectSound(int row) {
    if (row < 0 || row >= AlarmRules::kSoundCount || downloading()) return;
    if (!AlarmClock::soundAvailable(ctx_, row)) {
        stopPreviews();
        if (alarmui::downloadReachability(ctx_) == Reachability::NotReachable) {
            showInfoAlert(ctx_.host, Strings::tr("common", "Info"),
                          Strings::tr("common",
                                      "The sound has not been downloaded yet. Please connect your device "
                                      "to the internet and tap it again to download."),
                          Strings::tr("common", "OK"));
            return;
        }
        ctx_.host.showAlert(Alert{"",
                                  Strings::tr("common", AlarmRules::sounds()[static_cast<size_t>(row)].name),
                                  {Strings::tr("common", "Cancel"), Strings::tr("common", "Download")}},
                            lifetime_.guard([this, row](int button) {
                                if (button == 1) download(row);
                            }));
        return;
    }
    if (row == selectedSound_ && normalPreviewing_) {
        alarmui::engine(ctx_).stopSoundOn(kNormalPreview);
        normalPreviewing_ = false;
    } else {
        selectedSound_ = row;
        if (backgroundPreviewing_) alarmui::engine(ctx_).stopSoundOn(kBackgroundPreview);
        backgroundPreviewing_ = false;
        normalPreviewing_ = alarmui::engine(ctx_).playSoundOn(
            kNormalPreview, AlarmClock::soundPath(ctx_, row), -1, alarmui::draft().volume);
    }
    emit changed();
}

std::string AlarmSoundViewController::soundUrl(int sound) const {
    return alarmui::downloadUrl(ctx_, std::string("/brightmill/pocketkit/mp3/") +
                                          AlarmRules::sounds()[static_cast<size_t>(sound)].file);
}

void AlarmSoundViewController::download(int row) {
    if (row < 0 || row >= AlarmRules::kSoundCount || downloading() || AlarmClock::soundAvailable(ctx_, row))
        return;
    stopPreviews();
    const Reachability reach = alarmui::downloadReachability(ctx_);
    if (reach == Reachability::NotReachable) {
        showInfoAlert(ctx_.host, Strings::tr("common", "Info"),
                      Strings::tr("common",
                                  "The sound has not been downloaded yet. Please connect your device to "
                                  "the internet and tap it again to download."),
                      Strings::tr("common", "OK"));
        return;
    }
    if (reach == Reachability::ViaCellular) {
        ctx_.host.showAlert(
            Alert{Strings::tr("common", "Download via 2G/3G"),
                  "",
                  {Strings::tr("common", "Cancel"), Strings::tr("common", "Download via 3G")}},
            lifetime_.guard([this, row](int button) {
                if (button == 1) startDownload(row);
            }));
        return;
    }
    startDownload(row);
}

QString AlarmSoundViewController::sizeText(std::int64_t bytes) {
    const double kb = static_cast<double>(bytes) / 1024.0;
    if (kb < 1024) return QString::asprintf("%.2fKB", kb);
    return QString::asprintf("%.2fMB", kb / 1024.0);
}

void AlarmSoundViewController::startDownload(int sound) {
    std::error_code ec;
    std::filesystem::create_directories(ctx_.dataPath("mp3"), ec);
    progress_ = 0;
    progressText_.clear();
    // The host may answer before download() returns (a reply at hand).
    auto finished = std::make_shared<bool>(false);
    const TransferId id = ctx_.host.download(
        soundUrl(sound), AlarmClock::soundPath(ctx_, sound), alarmui::kDownloadLimits,
        [this, alive = lifetime_.token()](const DownloadProgress& p) {
            if (!alive.alive()) return;
            const std::int64_t total = p.expected > 0 ? p.expected : p.received;
            progressText_ = QStringLiteral("%1/%2").arg(sizeText(p.received), sizeText(total));
            progress_ = total > 0 ? static_cast<double>(p.received) / static_cast<double>(total) : 0;
            emit downloadChanged();
        },
        [this, sound, alive = lifetime_.token(), finished](const HttpResponse& r) {
            *finished = true;
            if (!alive.alive()) return;
            transfer_ = 0;
            if (r.ok() && AlarmClock::soundAvailable(ctx_, sound)) selectedSound_ = sound;
            emit downloadChanged();
            emit changed();
        });
    if (!*finished) transfer_ = id;
    emit downloadChanged();
}

void AlarmSoundViewController::cancelDownload() {
    if (!transfer_) return;
    const TransferId id = transfer_;
    transfer_ = 0;
    ctx_.host.cancelTransfer(id);
    emit downloadChanged();
    emit changed();
}

void AlarmSoundViewController::done() {
    AlarmRecord& d = alarmui::draft();
    d.soundType = soundType_;
    if (soundType_ == 1) d.soundSelected = selectedSound_;
    if (soundType_ == 2) {
        d.soundSelected = selectedSong_;
        d.shuffleMusic = shuffle_;
    }
    d.soundForBgMode = selectedBackground_;
    stopPreviews();
    ctx_.host.popScreen(true);
}

}  // namespace pk
