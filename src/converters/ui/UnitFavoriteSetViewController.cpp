#include "UnitFavoriteSetViewController.h"

#include "UnitConverterViewControllerV2.h"
#include "UnitFavoritesItemSetViewController.h"
#include "converters/UnitConversion.h"
#include "foundation/Strings.h"

#include <QVariantMap>

namespace pk {

UnitFavoriteSetViewController::UnitFavoriteSetViewController(QObject* parent)
    : UnitFavoriteSetViewController(AppContext::require("UnitFavoriteSetViewController"), parent) {}

UnitFavoriteSetViewController::UnitFavoriteSetViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    viewWillAppear();
}

QString UnitFavoriteSetViewController::title() const {
    return QString::fromStdString(Strings::tr("common", "Favorites"));
}
QString UnitFavoriteSetViewController::doneButtonTitle() const {
    return QString::fromStdString(Strings::tr("common", "Done"));
}

QVariantList UnitFavoriteSetViewController::rows() const {
    QVariantList out;
    for (int c = 0; c < UnitConversion::categoryCount(); ++c) {
        const QString detail = QStringLiteral("%1 / %2")
                                   .arg(UnitConversion::unitCount(c))
                                   .arg(static_cast<int>(favorites_.list(c).size()));
        out.append(QVariantMap{{"name", QString::fromStdString(Strings::tr(
                                            "unit", std::string(UnitConversion::categoryName(c))))},
                               {"detail", detail},
                               {"icon", QString::fromLatin1(UnitConverterViewControllerV2::iconGlyph(c))},
                               {"color", QString::fromLatin1(UnitConverterViewControllerV2::iconColor(c))}});
    }
    return out;
}

void UnitFavoriteSetViewController::viewWillAppear() {
    favorites_ = UnitFavorites::loadOrCreate(ctx_.dataPath(UnitFavorites::kFileName));
    emit rowsChanged();
}

void UnitFavoriteSetViewController::selectRow(int category) {
    if (!UnitConversion::isCategory(category)) return;
    ctx_.host.pushScreen("UnitFavoritesItemSetViewController", true,
                         ScreenRequest{UnitFavoritesItemSetViewController::arguments(category), {}});
}

void UnitFavoriteSetViewController::doneButton() { ctx_.host.popScreen(true); }

}  // namespace pk
