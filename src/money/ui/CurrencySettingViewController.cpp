#include "CurrencySettingViewController.h"

#include "CurrencyPictures.h"
#include "foundation/Strings.h"
#include "money/CurrencyFavorites.h"

#include <QLocale>
#include <QVariantMap>

#include <cstdio>

namespace pk {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CurrencySettingViewController::CurrencySettingViewController(QObject* parent)
    : CurrencySettingViewController(AppContext::require("CurrencySettingViewController"), parent) {}

CurrencySettingViewController::CurrencySettingViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context),
      favorites_(CurrencyFavorites::readFavorites(context.dataPath(CurrencyFavorites::kFileName))) {}

QString CurrencySettingViewController::title() const { return q(Strings::tr("currency", "Currency")); }
QString CurrencySettingViewController::header() const {
    return q(Strings::tr("currency", "Re-order or Delete Favorites"));
}
QString CurrencySettingViewController::doneButtonTitle() const { return q(Strings::tr("common", "Done")); }

QVariantList CurrencySettingViewController::rows() const {
    QVariantList out;
    for (const auto& r : favorites_) {
        QVariantMap m;
        m["code"] = q(r.code);
        m["text"] = q(r.code + " : " + Strings::tr("currency", r.name));
        m["flagSource"] = CurrencyPictures::flagSource(r.flag);
        m["rateText"] = r.hasValidRate() ? QString::number(r.rate, 'g', 10) : QString();
        m["editable"] = r.code != "USD";
        m["setByUserText"] = r.rateSetByUser() ? q(Strings::tr("currency", "set by you")) : QString();
        out.push_back(m);
    }
    return out;
}

void CurrencySettingViewController::save() {
    if (!CurrencyFavorites::writeFavorites(ctx_.dataPath(CurrencyFavorites::kFileName), favorites_))
        std::fprintf(stderr, "Write currency favourites failed!\n");
    ctx_.settings.setBool("kCurrencyFavoritesUpdated", true);
    ctx_.settings.synchronize();
    emit rowsChanged();
}

void CurrencySettingViewController::moveRow(int from, int to) {
    const int n = static_cast<int>(favorites_.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
    CurrencyRecord moved = favorites_[static_cast<size_t>(from)];
    favorites_.erase(favorites_.begin() + from);
    favorites_.insert(favorites_.begin() + to, std::move(moved));
    save();
}

bool CurrencySettingViewController::deleteRow(int index) {
    if (!canDelete() || index < 0 || index >= static_cast<int>(favorites_.size())) return false;
    favorites_.erase(favorites_.begin() + index);
    save();
    return true;
}

bool CurrencySettingViewController::setRate(int index, const QString& text) {
    if (index < 0 || index >= static_cast<int>(favorites_.size())) return false;
    QString typed = text.trimmed();
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double rate = QLocale::c().toDouble(typed, &ok);
    if (!ok || !favorites_[static_cast<size_t>(index)].setRateByUser(rate, ctx_.host.now())) {
        emit rowsChanged();  // the field shows the stored rate again
        return false;
    }
    save();
    return true;
}

void CurrencySettingViewController::doneButton() { ctx_.host.popScreen(true); }

}  // namespace pk
