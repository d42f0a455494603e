#include "WalletTypeViewController.h"

#include "foundation/Strings.h"
#include "wallet/WalletData.h"

#include <QVariantMap>

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>

namespace pk {

using namespace wallet;

WalletTypeViewController::WalletTypeViewController(QObject* parent)
    : WalletTypeViewController(AppContext::require("WalletTypeViewController"), parent) {}

WalletTypeViewController::WalletTypeViewController(AppContext& context, QObject* parent)
    : QObject(parent), doc_(WalletDocument::shared(context)), guard_(doc_, "WalletTypeViewController", true) {
    guard_.onUnlocked = [this] { loadData(); };
}

QString WalletTypeViewController::title() const {
    return qs(doc_.context().nameForToolID(19, Strings::tr("common", "Wallet")));
}

void WalletTypeViewController::viewWillAppear() {
    if (loading_) return;  // appears once the key is ready
    // Deriving the key takes tens of milliseconds on purpose. When it is not in memory yet it is
    // worked out on a worker thread while the screen slides in, and the list follows.
    if (doc_.prepareKey(this, [this] {
            loading_ = false;
            appear();
        })) {
        loading_ = true;
        emit rowsChanged();
        return;
    }
    appear();
}

void WalletTypeViewController::appear() {
    guard_.viewWillAppear();
    if (guard_.checkInProgress())
        emit rowsChanged();  // the key screen is up: the list stays empty, no longer loading
    else
        loadData();
}

void WalletTypeViewController::loadData() {
    if (doc_.key().keyRequiredNow() && !WalletSession::key()) {
        doc_.wallet().reset();  // the key is not known yet: nothing to show
    } else {
        doc_.reload();
        if (doc_.wallet()) doc_.store().cleanupImagesIfNeeded();
    }
    updateNumberOfAllItems();
}

void WalletTypeViewController::updateNumberOfAllItems() {
    rows_.clear();
    total_ = 0;
    struct Row {
        std::string name;
        int count;
        int icon;
        int typeIndex;
    };
    std::vector<Row> cats;
    if (const auto& w = doc_.wallet()) {
        const PlistArray* types = arrayAt(*w, TypeInfoArray);
        for (int t = 0; types && t < static_cast<int>(types->size()); ++t) {
            const PlistDict* cat = category(*w, t);
            if (!cat) continue;
            const PlistArray* items = itemsOf(*w, text(*cat, TypeID));
            const int count = items ? static_cast<int>(items->size()) : 0;
            total_ += count;
            cats.push_back({text(*cat, TypeName), count, iconNumber(text(*cat, TypeIconPath)), t});
        }
    }
    // By name, case-insensitively, in the user's language.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getDefault(), status));
    if (collator) collator->setStrength(icu::Collator::SECONDARY);
    std::stable_sort(cats.begin(), cats.end(), [&](const Row& a, const Row& b) {
        UErrorCode s = U_ZERO_ERROR;
        return collator ? collator->compareUTF8(a.name, b.name, s) == UCOL_LESS : a.name < b.name;
    });
    if (cats.empty())
        rows_.append(QVariantMap{{"kind", "add"},
                                 {"name", walletText("Add Catetory")},
                                 {"count", 0},
                                 {"icon", 0},
                                 {"typeIndex", -1}});
    else
        rows_.append(QVariantMap{{"kind", "all"},
                                 {"name", qs(Strings::tr("unit", "All Categories"))},
                                 {"count", total_},
                                 {"icon", 0},
                                 {"typeIndex", -1}});
    for (const auto& c : cats)
        rows_.append(QVariantMap{{"kind", "category"},
                                 {"name", qs(c.name)},
                                 {"count", c.count},
                                 {"icon", c.icon},
                                 {"typeIndex", c.typeIndex}});
    emit rowsChanged();
}

void WalletTypeViewController::selectRow(int row) {
    if (row < 0 || row >= rows_.size()) return;
    const QVariantMap r = rows_[row].toMap();
    const QString kind = r["kind"].toString();
    auto& host = doc_.context().host;
    if (kind == "add") {
        addCategory();
    } else if (kind == "all") {
        if (editing_) return;
        doc_.pendingType = 0;
        doc_.pendingAllCategories = true;
        host.pushScreen("WalletItemsViewController", true);
    } else {
        doc_.pendingType = r["typeIndex"].toInt();
        doc_.pendingAllCategories = false;
        host.pushScreen(editing_ ? "WalletTypeAddViewController" : "WalletItemsViewController", true);
    }
}

void WalletTypeViewController::toggleEditing() {
    editing_ = !editing_;
    emit rowsChanged();
}

void WalletTypeViewController::addCategory() {
    if (!doc_.wallet()) {
        // A wallet that did not load is never replaced by a new one from here.
        doc_.info(Strings::tr("common", "The wallet could not be opened."));
        return;
    }
    doc_.pendingType = -1;
    doc_.context().host.pushScreen("WalletTypeAddViewController", true);
}

void WalletTypeViewController::deleteRow(int row) {
    if (row <= 0 || row >= rows_.size() || !doc_.wallet()) return;
    const int typeIndex = rows_[row].toMap()["typeIndex"].toInt();
    PlistArray* types = arrayAt(*doc_.wallet(), TypeInfoArray);
    if (!types || typeIndex < 0 || typeIndex >= static_cast<int>(types->size())) return;
    types->erase(types->begin() + typeIndex);
    doc_.save();
    updateNumberOfAllItems();
}

void WalletTypeViewController::encryptionSetting() {
    doc_.context().host.pushScreen("SecuritySaleViewController", true);
}

void WalletTypeViewController::leave() {
    doc_.key().recordLeft();
    doc_.context().host.popToRootScreen(true);
}

QString WalletTypeViewController::tr(const QString& text) const {
    return walletText(text.toUtf8().constData());
}

}  // namespace pk
