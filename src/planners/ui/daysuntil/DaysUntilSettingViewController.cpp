#include "DaysUntilSettingViewController.h"

#include "foundation/Strings.h"
#include "planners/DaysUntilBadge.h"

namespace pk {

namespace {
// Named apart from QObject::tr, which member functions would reach first.
QString text(const char* key) { return QString::fromStdString(Strings::tr("common", key)); }
}  // namespace

DaysUntilSettingViewController::DaysUntilSettingViewController(QObject* parent)
    : DaysUntilSettingViewController(AppContext::require("DaysUntilSettingViewController"), parent) {}

DaysUntilSettingViewController::DaysUntilSettingViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context),
      guard_(context.host, context.settings, context.build.passphrase, "DaysUntilSettingViewController") {
    guard_.viewWillAppear();
}

QString DaysUntilSettingViewController::title() const { return text("Days Until Settings"); }
QString DaysUntilSettingViewController::sectionTitle() const { return text("Badge Option"); }
QString DaysUntilSettingViewController::backTitle() const {
    return QString::fromStdString(ctx_.nameForToolID(2, Strings::tr("common", "Days Until")));
}

QVariantList DaysUntilSettingViewController::rows() const {
    static const char* names[] = {"Don't Use", "Number of Upcoming Events",
                                  "Remaining Days of Nearest Event"};
    const auto chosen = ctx_.settings.integerForKey(DaysUntilSettings::BadgeType);
    QVariantList out;
    for (int i = 0; i < 3; ++i) out.append(QVariantMap{{"text", text(names[i])}, {"checked", chosen == i}});
    return out;
}

void DaysUntilSettingViewController::selectRow(int row) {
    if (row < 0 || row > 2) return;
    ctx_.settings.setInteger(DaysUntilSettings::BadgeType, row);
    ctx_.settings.synchronize();
    DaysUntilBadge::refreshBadge(ctx_);
    emit rowsChanged();
}

}  // namespace pk
