#include "backup/ui/BackupFileListViewController.h"

#include "backup/BackupData.h"
#include "backup/ui/DMMenuViewController.h"
#include "foundation/AppContext.h"
#include "foundation/Strings.h"

#include <filesystem>

namespace pk {

BackupFileListViewController::BackupFileListViewController(QObject* parent)
    : BackupFileListViewController(AppContext::require(ScreenName), parent) {}

BackupFileListViewController::BackupFileListViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), request_(context.host.visibleScreenRequest()) {
    reload();
}

BackupFileListViewController::~BackupFileListViewController() { lifetime_.end(); }

QString BackupFileListViewController::tr(const QString& text) const {
    return QString::fromStdString(Strings::tr("backup", text.toStdString()));
}

QString BackupFileListViewController::title() const {
    return QString::fromStdString(Strings::tr("backup", "Select File"));
}

QString BackupFileListViewController::editTitle() const {
    return QString::fromStdString(Strings::tr("backup", editing_ ? "Done" : "Edit"));
}

void BackupFileListViewController::reload() {
    rows_.clear();
    // Each file is opened as an archive: one that is not a backup shows grey.
    for (const BackupFileInfo& f : listBackupFiles(BackupEnvironment::forContext(ctx_)))
        rows_.push_back(Row{f.name, !f.readable});
    emit changed();
}

std::vector<std::string> BackupFileListViewController::names() const {
    std::vector<std::string> out;
    for (const Row& r : rows_) out.push_back(r.name);
    return out;
}

QVariantList BackupFileListViewController::rows() const {
    QVariantList out;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        out << QVariantMap{{"name", QString::fromStdString(rows_[i].name)},
                           {"grey", rows_[i].grey},
                           {"checked", static_cast<int>(i) == checked_}};
    return out;
}

void BackupFileListViewController::tapRow(int index) {
    if (!listEnabled_ || editing_ || index < 0 || index >= static_cast<int>(rows_.size())) return;
    checked_ = index;
    buttonsVisible_ = false;
    listEnabled_ = false;
    emit changed();
    const std::string path = ctx_.paths.documentsPath(rows_[static_cast<std::size_t>(index)].name);
    auto t = [](const char* key) { return Strings::tr("backup", key); };
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.showActionSheet(
        ActionSheet{
            t("Are you going to replace existing data with the backup data?"), t("Cancel"), t("Replace"), {}},
        [this, alive, path](int button) {
            if (!alive.alive()) return;
            if (button == 0) {
                request_.answer({{"path", path}, {"replace", true}});
                ctx_.host.popScreen(true);
                return;
            }
            checked_ = -1;
            buttonsVisible_ = true;
            listEnabled_ = true;
            emit changed();
        });
}

void BackupFileListViewController::back() { ctx_.host.popScreen(true); }

void BackupFileListViewController::toggleEdit() {
    editing_ = !editing_;
    emit changed();
}

void BackupFileListViewController::deleteRow(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    std::error_code ec;
    std::filesystem::remove(ctx_.paths.documentsPath(rows_[static_cast<std::size_t>(index)].name), ec);
    reload();
    if (rows_.empty()) back();
}

}  // namespace pk
