#include "backup/ui/DropBoxFileListViewController.h"

#include "backup/ui/DMMenuViewController.h"
#include "foundation/AppContext.h"
#include "foundation/Strings.h"

#include <algorithm>

namespace pk {

namespace {
std::string t(const char* key) { return Strings::tr("backup", key); }
}  // namespace

DropBoxFileListViewController::DropBoxFileListViewController(QObject* parent)
    : DropBoxFileListViewController(AppContext::require(ScreenName), parent) {}

DropBoxFileListViewController::DropBoxFileListViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), request_(context.host.visibleScreenRequest()) {
    reload();
}

DropBoxFileListViewController::~DropBoxFileListViewController() {
    lifetime_.end();
    if (downloading_ || loading_) ctx_.host.cancelCloudOperations();
}

QString DropBoxFileListViewController::tr(const QString& text) const {
    return QString::fromStdString(Strings::tr("backup", text.toStdString()));
}

QString DropBoxFileListViewController::title() const {
    return QString::fromStdString(Strings::tr("backup", "Select File"));
}

QString DropBoxFileListViewController::editTitle() const {
    return QString::fromStdString(Strings::tr("backup", editing_ ? "Done" : "Edit"));
}

QString DropBoxFileListViewController::panelTitle() const {
    return downloading_ ? QString::fromStdString(Strings::tr("backup", "Downloading Data ...")) : QString();
}

QString DropBoxFileListViewController::panelCounter() const {
    return QString::fromStdString(getLengthString(done_) + "/" + getLengthString(total_));
}

std::string DropBoxFileListViewController::remote() const {
    return ctx_.settings.stringForKey(BackupSettings::CloudRemote).value_or("");
}

QVariantList DropBoxFileListViewController::rows() const {
    QVariantList out;
    for (std::size_t i = 0; i < names_.size(); ++i)
        out << QVariantMap{{"name", QString::fromStdString(names_[i])},
                           {"checked", static_cast<int>(i) == checked_}};
    return out;
}

namespace {
std::vector<std::string>& sampleRows() {
    static std::vector<std::string> rows;
    return rows;
}
}  // namespace

void DropBoxFileListViewController::prepareSampleRows(std::vector<std::string> names) {
    sampleRows() = std::move(names);
}

void DropBoxFileListViewController::reload() {
    if (!sampleRows().empty()) {
        names_ = std::exchange(sampleRows(), {});
        sizes_.assign(names_.size(), 0);
        emit changed();
        return;
    }
    loading_ = true;
    emit changed();
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.cloudList(remote(), kCloudBackupFolder, [this, alive](const CloudListing& listing) {
        if (!alive.alive()) return;
        loading_ = false;
        std::vector<std::pair<std::string, std::int64_t>> found;
        for (const CloudEntry& e : listing.entries)
            if (isCloudBackupEntry(e)) found.emplace_back(cloudEntryName(e), e.size);
        // The names carry the date: descending puts the newest first.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        names_.clear();
        sizes_.clear();
        for (auto& [name, size] : found) names_.push_back(name), sizes_.push_back(size);
        emit changed();
    });
}

void DropBoxFileListViewController::tapRow(int index) {
    if (!listEnabled() || editing_ || index < 0 || index >= static_cast<int>(names_.size())) return;
    checked_ = index;
    buttonsVisible_ = false;
    listEnabled_ = false;
    emit changed();
    const std::string name = names_[static_cast<std::size_t>(index)];
    const double size = static_cast<double>(sizes_[static_cast<std::size_t>(index)]);
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.showActionSheet(
        ActionSheet{
            t("Are you going to replace existing data with the backup data?"), t("Cancel"), t("Replace"), {}},
        [this, alive, name, size](int button) {
            if (!alive.alive()) return;
            if (button != 0) {
                checked_ = -1;
                buttonsVisible_ = true;
                listEnabled_ = true;
                emit changed();
                return;
            }
            const std::string local = ctx_.paths.documentsPath(name);
            downloading_ = true;
            done_ = 0;
            total_ = size;
            emit changed();
            ctx_.host.setIdleTimerDisabled(true);
            ctx_.host.cloudDownload(
                remote(), std::string(kCloudBackupFolder) + "/" + name, local,
                [this, alive, size](double fraction) {
                    if (!alive.alive()) return;
                    done_ = fraction * size;
                    emit changed();
                },
                [this, alive, local](const CloudResult& r) {
                    if (!alive.alive()) return;
                    downloading_ = false;
                    ctx_.host.setIdleTimerDisabled(false);
                    emit changed();
                    // Done: Data Management restores the file when it shows again. Failed: the
                    // list closes as "Back" does.
                    if (r.ok) {
                        request_.answer({{"path", local}, {"replace", true}});
                        ctx_.host.popScreen(true);
                    } else
                        back();
                });
        });
}

void DropBoxFileListViewController::back() { ctx_.host.popScreen(true); }

void DropBoxFileListViewController::toggleEdit() {
    editing_ = !editing_;
    emit changed();
}

void DropBoxFileListViewController::deleteRow(int index) {
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    const std::string path = std::string(kCloudBackupFolder) + "/" + names_[static_cast<std::size_t>(index)];
    loading_ = true;
    emit changed();
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.cloudDeleteFile(remote(), path, [this, alive](const CloudResult& r) {
        if (!alive.alive()) return;
        if (r.ok) return reload();
        loading_ = false;
        emit changed();
        // Both buttons only close the alert.
        ctx_.host.showAlert(Alert{t("Delete File"),
                                  t("File deletion on DropBox failed. Please, try again later."),
                                  {t("OK"), t("Help")}},
                            [](int) {});
    });
}

}  // namespace pk
