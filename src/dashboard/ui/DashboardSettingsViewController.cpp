#include "DashboardSettingsViewController.h"

#include "dashboard/DashboardBackground.h"
#include "foundation/Strings.h"

#include <QVariantMap>

#include <cmath>

namespace pk {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
QString common(const char* key) { return q(Strings::tr("common", key)); }

// A slider position as the whole number it stores (truncated; NaN counts as the minimum).
int sliderNumber(double value) {
    if (!std::isfinite(value)) return DashboardSettings::kMinimumNumber;
    return DashboardSettings::sliderValue(static_cast<int>(std::trunc(value)));
}
}  // namespace

DashboardSettingsViewController::DashboardSettingsViewController(QObject* parent)
    : DashboardSettingsViewController(AppContext::require("DashboardSettingsViewController"), parent) {}

DashboardSettingsViewController::DashboardSettingsViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context),
      records_(DashboardSettings::read(context.dataPath(DashboardSettings::kFileName))) {}

DashboardSettingsViewController::~DashboardSettingsViewController() { lifetime_.end(); }

QString DashboardSettingsViewController::title() const { return common("Settings"); }
QString DashboardSettingsViewController::doneTitle() const { return common("Done"); }
QString DashboardSettingsViewController::rowsLabel() const { return common("Number of Rows"); }
QString DashboardSettingsViewController::countriesLabel() const { return common("Number of Countries"); }
QString DashboardSettingsViewController::backgroundLabel() const { return common("Background Image"); }
bool DashboardSettingsViewController::hasBackground() const { return DashboardBackground::isSet(ctx_); }

QVariantList DashboardSettingsViewController::rows() const {
    QVariantList out;
    for (const auto& r : records_) {
        const DashboardSectionInfo* info = DashboardSettings::section(r.id);
        if (!info) continue;
        const int items = DashboardSettings::sliderValue(r.numberOfItems);
        const int countries = DashboardSettings::sliderValue(r.numberOfCountries);
        out.push_back(QVariantMap{{"id", r.id},
                                  {"title", common(info->title)},
                                  {"enabled", r.enabled},
                                  {"hasItems", info->hasItems},
                                  {"hasCountries", info->hasCountries},
                                  {"items", items},
                                  {"itemsText", QString::asprintf("%d", items)},
                                  {"countries", countries},
                                  {"countriesText", QString::asprintf("%d", countries)}});
    }
    return out;
}

void DashboardSettingsViewController::save() {
    DashboardSettings::write(ctx_.dataPath(DashboardSettings::kFileName), records_);
    emit rowsChanged();
}

void DashboardSettingsViewController::setEnabled(int row, bool on) {
    if (row < 0 || row >= static_cast<int>(records_.size())) return;
    records_[static_cast<std::size_t>(row)].enabled = on;
    save();
}

void DashboardSettingsViewController::setNumberOfItems(int row, double value) {
    if (row < 0 || row >= static_cast<int>(records_.size())) return;
    auto& r = records_[static_cast<std::size_t>(row)];
    const DashboardSectionInfo* info = DashboardSettings::section(r.id);
    if (!info || !info->hasItems) return;
    r.numberOfItems = sliderNumber(value);
    save();
}

void DashboardSettingsViewController::setNumberOfCountries(int row, double value) {
    if (row < 0 || row >= static_cast<int>(records_.size())) return;
    auto& r = records_[static_cast<std::size_t>(row)];
    const DashboardSectionInfo* info = DashboardSettings::section(r.id);
    if (!info || !info->hasCountries) return;
    r.numberOfCountries = sliderNumber(value);
    save();
}

void DashboardSettingsViewController::moveRow(int from, int to) {
    const int n = static_cast<int>(records_.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
    DashboardRecord moved = records_[static_cast<std::size_t>(from)];
    records_.erase(records_.begin() + from);
    records_.insert(records_.begin() + to, std::move(moved));
    save();
}

void DashboardSettingsViewController::photoAction() {
    if (!ctx_.host.photoSourceAvailable(PhotoSource::Camera)) {
        pick(PhotoSource::Library);
        return;
    }
    ActionSheet sheet;
    sheet.cancelButton = Strings::tr("common", "Cancel");
    sheet.otherButtons = {Strings::tr("common", "Take Photo"), Strings::tr("common", "Choose Existing")};
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.showActionSheet(sheet, [this, alive](int index) {
        if (!alive.alive()) return;
        if (index == 0) pick(PhotoSource::Camera);
        if (index == 1) pick(PhotoSource::Library);
    });
}

void DashboardSettingsViewController::pick(PhotoSource source) {
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.pickPhoto(source, [this, alive](std::optional<Bytes> bytes) {
        if (!alive.alive()) return;
        picked(bytes);
    });
}

void DashboardSettingsViewController::picked(const std::optional<Bytes>& bytes) {
    if (!bytes) return;  // cancelled
    if (!DashboardBackground::store(ctx_, *bytes)) {
        showInfoAlert(ctx_.host, "", Strings::tr("common", "The picture could not be read."),
                      Strings::tr("common", "OK"));
        return;
    }
    emit backgroundChanged();
}

void DashboardSettingsViewController::deleteAction() {
    DashboardBackground::remove(ctx_);
    emit backgroundChanged();
}

void DashboardSettingsViewController::doneAction() { ctx_.host.popScreen(true); }

}  // namespace pk
