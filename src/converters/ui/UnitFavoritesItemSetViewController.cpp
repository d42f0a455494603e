#include "UnitFavoritesItemSetViewController.h"

#include "converters/UnitConversion.h"
#include "foundation/Strings.h"

#include <QVariantMap>

#include <cstdio>

namespace pk {

UnitFavoritesItemSetViewController::UnitFavoritesItemSetViewController(QObject* parent)
    : UnitFavoritesItemSetViewController(
          AppContext::require("UnitFavoritesItemSetViewController"),
          categoryFrom(AppContext::require("UnitFavoritesItemSetViewController").host.visibleScreenRequest()),
          parent) {}

UnitFavoritesItemSetViewController::UnitFavoritesItemSetViewController(AppContext& context, int category,
                                                                       QObject* parent)
    : QObject(parent), ctx_(context), category_(UnitConversion::isCategory(category) ? category : 0) {
    favorites_ = UnitFavorites::loadOrCreate(ctx_.dataPath(UnitFavorites::kFileName));
}

PlistDict UnitFavoritesItemSetViewController::arguments(int category) { return {{"category", category}}; }

int UnitFavoritesItemSetViewController::categoryFrom(const ScreenRequest& request) {
    const auto category = int(request.argument("category").toInteger());
    return UnitConversion::isCategory(category) ? category : 0;
}

QString UnitFavoritesItemSetViewController::title() const {
    return QString::fromStdString(Strings::tr("unit", std::string(UnitConversion::categoryName(category_))));
}

QString UnitFavoritesItemSetViewController::doneButtonTitle() const {
    return QString::fromStdString(Strings::tr("common", "Done"));
}

QVariantList UnitFavoritesItemSetViewController::rows() const {
    QVariantList out;
    for (int u = 0; u < UnitConversion::unitCount(category_); ++u)
        out.append(QVariantMap{{"name", QString::fromStdString(Strings::tr(
                                            "unit", std::string(UnitConversion::unitName(category_, u))))},
                               {"checked", isChecked(u)}});
    return out;
}

void UnitFavoritesItemSetViewController::selectRow(int unit) {
    if (!UnitConversion::isUnit(category_, unit)) return;
    bool changed = false;
    if (!isChecked(unit)) {
        changed = favorites_.append(category_, unit);
    } else if (favorites_.list(category_).size() < UnitFavorites::kMinimumCount + 1) {
        // The mark stays; nothing is saved.
        ctx_.host.showAlert(Alert{Strings::tr("common", "Info"),
                                  Strings::tr("unit", "There must be at least two units selected."),
                                  {Strings::tr("common", "OK")}});
    } else {
        changed = favorites_.remove(category_, unit);
    }
    if (changed && !favorites_.write(ctx_.dataPath(UnitFavorites::kFileName)))
        std::fprintf(stderr, "Write unit favorites file failed!\n");
    emit rowsChanged();
}

void UnitFavoritesItemSetViewController::doneButton() { ctx_.host.popScreen(true); }

}  // namespace pk
