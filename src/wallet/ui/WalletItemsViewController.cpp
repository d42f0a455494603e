#include "WalletItemsViewController.h"

#include "foundation/Strings.h"
#include "wallet/WalletData.h"

#include <QUrl>
#include <QVariantMap>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <filesystem>
#include <memory>

namespace pk {

using namespace wallet;

namespace {
std::string formatDate(double seconds, icu::DateFormat::EStyle style) {
    std::unique_ptr<icu::DateFormat> f(icu::DateFormat::createDateInstance(style, icu::Locale::getDefault()));
    if (!f) return {};
    icu::UnicodeString out;
    f->format(seconds * 1000.0, out);
    std::string s;
    out.toUTF8String(s);
    return s;
}
}  // namespace

std::string WalletItemsViewController::shortDate(double seconds) {
    return formatDate(seconds, icu::DateFormat::kShort);
}
std::string WalletItemsViewController::mediumDate(double seconds) {
    return formatDate(seconds, icu::DateFormat::kMedium);
}

WalletItemsViewController::WalletItemsViewController(QObject* parent)
    : WalletItemsViewController(AppContext::require("WalletItemsViewController"), parent) {}

WalletItemsViewController::WalletItemsViewController(AppContext& context, QObject* parent)
    : QObject(parent), doc_(WalletDocument::shared(context)), guard_(doc_, "WalletItemsViewController") {
    typeIndex_ = std::max(0, doc_.pendingType);
    allCategories_ = doc_.pendingAllCategories;
    if (allCategories_) typeIndex_ = 0;
    guard_.onUnlocked = [this] { configureSections(); };
    configureSections();
}

QString WalletItemsViewController::title() const {
    if (allCategories_) return qs(Strings::tr("unit", "All Categories"));
    const auto& w = doc_.wallet();
    const PlistDict* cat = w ? category(*w, typeIndex_) : nullptr;
    return cat ? qs(text(*cat, TypeName)) : QString();
}

void WalletItemsViewController::viewWillAppear() {
    guard_.viewWillAppear();
    configureSections();
}

void WalletItemsViewController::addRow(const WalletItemWrapper& w, int shade, QVariantList& out) const {
    const PlistDict* cat = category(*doc_.wallet(), w.typeIndex);
    const std::string thumb = doc_.store().firstThumbnailPath(*doc_.wallet(), w.typeIndex, w.itemIndex);
    out.append(QVariantMap{
        {"header", QString()},
        {"name", qs(w.itemName)},
        {"detail", cat ? qs(WalletItemList::secondLine(*cat, w.itemInfo, shortDate, mediumDate)) : QString()},
        {"icon", iconNumber(text(w.itemInfo, ItemIconPath))},
        {"picture",
         thumb.empty() ? QString() : doc_.pictureUrl(std::filesystem::path(thumb).filename().string())},
        {"typeIndex", w.typeIndex},
        {"itemIndex", w.itemIndex},
        {"shade", shade % 2 == 0 ? 0.2 : 0.055}});
}

void WalletItemsViewController::configureSections() {
    rows_.clear();
    indexTitles_.clear();
    const auto& w = doc_.wallet();
    if (w) {
        const std::optional<int> scope = allCategories_ ? std::nullopt : std::optional<int>(typeIndex_);
        if (searching()) {
            int n = 0;
            for (const auto& item : WalletItemList::search(*w, scope, searchText_.toStdString()))
                addRow(item, n++, rows_);
        } else {
            int n = 0;
            for (const auto& section :
                 WalletItemList::fillSections(*w, scope, icu::Locale::getDefault().getName())) {
                indexTitles_.append(qs(section.title));
                if (section.items.empty()) continue;
                rows_.append(
                    QVariantMap{{"header", qs(section.title)}, {"typeIndex", -1}, {"itemIndex", -1}});
                for (const auto& item : section.items) addRow(item, n++, rows_);
            }
        }
    }
    emit rowsChanged();
}

void WalletItemsViewController::beginSearch() { searchActive_ = true; }

void WalletItemsViewController::setSearchText(const QString& text) {
    searchActive_ = true;
    searchText_ = text;
    configureSections();
}

void WalletItemsViewController::cancelSearch() {
    searchActive_ = false;
    searchText_.clear();
    configureSections();
}

void WalletItemsViewController::open(int row, const char* screen) {
    if (row < 0 || row >= rows_.size()) return;
    const QVariantMap r = rows_[row].toMap();
    if (!r["header"].toString().isEmpty()) return;
    doc_.pendingType = r["typeIndex"].toInt();
    doc_.pendingItem = r["itemIndex"].toInt();
    doc_.context().host.pushScreen(screen, true);
}

void WalletItemsViewController::selectRow(int row) { open(row, "WalletItemViewController"); }
void WalletItemsViewController::editRow(int row) { open(row, "WalletEditItemViewController"); }

void WalletItemsViewController::deleteRow(int row) {
    if (row < 0 || row >= rows_.size() || !doc_.wallet()) return;
    const QVariantMap r = rows_[row].toMap();
    if (!r["header"].toString().isEmpty()) return;
    if (!doc_.store().deleteItem(*doc_.wallet(), r["typeIndex"].toInt(), r["itemIndex"].toInt()))
        doc_.info(Strings::tr("common", "The wallet could not be saved."));
    configureSections();
}

void WalletItemsViewController::addItem() {
    const auto& w = doc_.wallet();
    if (!w || !category(*w, typeIndex_)) return;
    doc_.pendingType = typeIndex_;  // with every category listed: the first one
    doc_.pendingItem = -1;
    doc_.context().host.pushScreen("WalletEditItemViewController", true);
}

int WalletItemsViewController::rowForIndexTitle(const QString& title) const {
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].toMap()["header"].toString() == title) return i;
    return -1;
}

QString WalletItemsViewController::tr(const QString& text) const {
    return walletText(text.toUtf8().constData());
}

}  // namespace pk
