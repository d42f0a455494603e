#include "AlarmStyleViewController.h"

#include "AlarmSettingsViewController.h"
#include "AlarmSoundViewController.h"
#include "AlarmUi.h"
#include "planners/AlarmClockFace.h"
#include "planners/AlarmPack.h"
#include "planners/AlarmRules.h"

#include <QVariantMap>

#include <filesystem>

namespace pk {

namespace {

const char* const kWeekdayRows[] = {"Every Sunday",   "Every Monday", "Every Tuesday", "Every Wednesday",
                                    "Every Thursday", "Every Friday", "Every Saturday"};

QVariantMap makeRow(const QString& title, bool checked, bool available = true, const QString& note = {}) {
    QVariantMap row;
    row["title"] = title;
    row["checked"] = checked;
    row["available"] = available;
    row["note"] = note;
    return row;
}

}  // namespace

AlarmStyleViewController::AlarmStyleViewController(QObject* parent)
    : AlarmStyleViewController(
          AppContext::require("AlarmStyleViewController"),
          alarmui::styleTypeFrom(AppContext::require("AlarmStyleViewController").host.visibleScreenRequest()),
          parent) {}

AlarmStyleViewController::AlarmStyleViewController(AppContext& context, int type, QObject* parent)
    : QObject(parent), ctx_(context), type_(type) {
    alarmui::registerDisplayDefaults(ctx_.settings);
}

AlarmStyleViewController::~AlarmStyleViewController() {
    lifetime_.end();
    if (transfer_) ctx_.host.cancelTransfer(transfer_);
}

QString AlarmStyleViewController::cancelTitle() const { return alarmui::text("Cancel"); }

std::string AlarmStyleViewController::packPath(int themeId) const {
    return ctx_.dataPath(std::string("Alarm/") + AlarmClockFace::theme(themeId).pack);
}

QString AlarmStyleViewController::title() const {
    switch (type_) {
    case Theme:
        return alarmui::text("Clock Theme");
    case Snooze:
        return alarmui::text("Snooze");
    case Repeat:
        return alarmui::text("Repeat");
    default:
        return alarmui::text("Auto Dim");
    }
}

QString AlarmStyleViewController::footer() const {
    if (type_ == AutoDim) return alarmui::text("ExplainAutoDim");
    return {};
}

QString AlarmStyleViewController::backTitle() const { return alarmui::text("Back"); }

QVariantList AlarmStyleViewController::rows() const {
    QVariantList out;
    switch (type_) {
    case Theme: {
        const int current = static_cast<int>(ctx_.settings.integerForKey("keyMRKAlarmClockStyle"));
        for (int id : AlarmClockFace::listOrder()) {
            const bool installed = AlarmClockFace::installed(id, ctx_.paths.libraryDir());
            std::error_code ec;
            const bool partial = !installed && std::filesystem::exists(packPath(id) + ".download", ec);
            out.push_back(makeRow(alarmui::text(AlarmClockFace::theme(id).name), id == current, installed,
                                  partial ? alarmui::text("You can resume this download.") : QString()));
        }
        break;
    }
    case Snooze:
        for (int i = 0; i < AlarmRules::kSnoozeChoices; ++i)
            out.push_back(makeRow(alarmui::text(AlarmRules::snoozeLabel(i)), alarmui::draft().snoozeID == i));
        break;
    case Repeat:
        for (size_t i = 0; i < 7; ++i)
            out.push_back(makeRow(alarmui::text(kWeekdayRows[i]), alarmui::draft().repeat[i]));
        break;
    default: {
        const auto current = ctx_.settings.integerForKey("kAlarmClockAutoDimMinutes");
        for (int m : AlarmSettingsViewController::autoDimMinutes())
            out.push_back(makeRow(alarmui::text(AlarmSettingsViewController::autoDimLabel(m)), m == current));
        break;
    }
    }
    return out;
}

void AlarmStyleViewController::selectRow(int row) {
    switch (type_) {
    case Theme: {
        if (row < 0 || row >= AlarmClockFace::kThemeCount) return;
        const int id = AlarmClockFace::listOrder()[static_cast<size_t>(row)];
        if (downloading()) return;
        if (!AlarmClockFace::installed(id, ctx_.paths.libraryDir())) {
            if (alarmui::downloadReachability(ctx_) == Reachability::NotReachable) {
                showInfoAlert(ctx_.host, Strings::tr("common", "Info"),
                              Strings::tr("common",
                                          "This style has not been downloaded yet. You can download it "
                                          "when the internet connection is available."),
                              Strings::tr("common", "OK"));
                return;
            }
            ctx_.host.showAlert(Alert{"",
                                      Strings::tr("common", AlarmClockFace::theme(id).name),
                                      {Strings::tr("common", "Cancel"), Strings::tr("common", "Download")}},
                                [this, row, alive = lifetime_.token()](int button) {
                                    if (alive.alive() && button == 1) download(row);
                                });
            return;
        }
        ctx_.settings.setInteger("keyMRKAlarmClockStyle", id);
        ctx_.settings.synchronize();
        ctx_.host.popScreen(true);
        break;
    }
    case Snooze:
        if (row < 0 || row >= AlarmRules::kSnoozeChoices) return;
        alarmui::draft().snoozeID = row;
        ctx_.host.popScreen(true);
        break;
    case Repeat:
        if (row < 0 || row >= 7) return;
        alarmui::draft().repeat[static_cast<size_t>(row)] =
            !alarmui::draft().repeat[static_cast<size_t>(row)];
        emit rowsChanged();
        break;
    default: {
        const auto& minutes = AlarmSettingsViewController::autoDimMinutes();
        if (row < 0 || row >= static_cast<int>(minutes.size())) return;
        ctx_.settings.setInteger("kAlarmClockAutoDimMinutes", minutes[static_cast<size_t>(row)]);
        ctx_.settings.synchronize();
        emit rowsChanged();
        break;
    }
    }
}

void AlarmStyleViewController::download(int row) {
    if (type_ != Theme || row < 0 || row >= AlarmClockFace::kThemeCount || downloading()) return;
    const int id = AlarmClockFace::listOrder()[static_cast<size_t>(row)];
    if (AlarmClockFace::installed(id, ctx_.paths.libraryDir())) return;
    const Reachability reach = alarmui::downloadReachability(ctx_);
    if (reach == Reachability::NotReachable) {
        showInfoAlert(ctx_.host, Strings::tr("common", "Info"),
                      Strings::tr("common",
                                  "This style has not been downloaded yet. You can download it when "
                                  "the internet connection is available."),
                      Strings::tr("common", "OK"));
        return;
    }
    if (reach == Reachability::ViaCellular) {
        ctx_.host.showAlert(
            Alert{Strings::tr("common", "Download via 2G/3G"),
                  "",
                  {Strings::tr("common", "Cancel"), Strings::tr("common", "Download via 3G")}},
            [this, id, alive = lifetime_.token()](int button) {
                if (alive.alive() && button == 1) startDownload(id);
            });
        return;
    }
    startDownload(id);
}

void AlarmStyleViewController::startDownload(int themeId) {
    std::error_code ec;
    std::filesystem::create_directories(ctx_.dataPath("Alarm"), ec);
    progress_ = 0;
    progressText_.clear();
    const AlarmTheme& theme = AlarmClockFace::theme(themeId);
    auto finished = std::make_shared<bool>(false);  // the host may answer before download() returns
    const TransferId id = ctx_.host.download(
        alarmui::downloadUrl(ctx_, std::string("/brightmill/pocketkit/") + theme.pack), packPath(themeId),
        alarmui::kDownloadLimits,
        [this, alive = lifetime_.token()](const DownloadProgress& p) {
            if (!alive.alive()) return;
            const std::int64_t total = p.expected > 0 ? p.expected : p.received;
            progressText_ = QStringLiteral("%1/%2").arg(AlarmSoundViewController::sizeText(p.received),
                                                        AlarmSoundViewController::sizeText(total));
            progress_ = total > 0 ? static_cast<double>(p.received) / static_cast<double>(total) : 0;
            emit downloadChanged();
        },
        [this, themeId, pack = packPath(themeId), alarmDir = ctx_.dataPath("Alarm"),
         alive = lifetime_.token(), finished](const HttpResponse& r) {
            *finished = true;
            // The pack is unpacked even when the screen has gone: the user asked for the theme.
            const std::string failure =
                r.ok() ? AlarmPack::install(AlarmClockFace::theme(themeId), pack, alarmDir) : std::string();
            if (!alive.alive()) return;
            lastInstallError_ = failure;
            transfer_ = 0;
            emit downloadChanged();
            emit rowsChanged();
        });
    if (!*finished) transfer_ = id;
    emit downloadChanged();
}

void AlarmStyleViewController::cancelDownload() {
    if (!transfer_) return;
    const TransferId id = transfer_;
    transfer_ = 0;
    ctx_.host.cancelTransfer(id);
    emit downloadChanged();
    emit rowsChanged();
}

}  // namespace pk
