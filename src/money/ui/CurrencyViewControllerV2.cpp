#include "CurrencyViewControllerV2.h"

#include "CurrencyPictures.h"
#include "foundation/Strings.h"
#include "money/CurrencyFavorites.h"
#include "money/CurrencyFormats.h"
#include "money/CurrencyRateFile.h"

#include <QVariantMap>

namespace pk {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CurrencyViewControllerV2::CurrencyViewControllerV2(AppContext& context,
                                                   std::shared_ptr<CurrencyRateUpdater> updater,
                                                   QObject* parent)
    : QObject(parent), ctx_(context), update_(
                                          context, std::move(updater), [this] { emit updateStateChanged(); },
                                          [this] {
                                              reloadFavorites();
                                              redrawRows();
                                              emit updateStateChanged();
                                          }),
      numPad_(new ANumPadViewController(context, this)), shake_(context, [this] { clearByShake(); }) {
    ctx_.settings.registerDefault(
        "kCurrencySelectedCurrency",
        PlistValue(CurrencyFavorites::defaultPair(CurrencyFavorites::regionCurrencyCode()).first));
    ctx_.settings.registerDefault("CurrencyConversionValue", PlistValue(0));
    ANumPadViewControllerDelegate d;
    d.commitClose = [this] { commitClose(); };
    numPad_->setDelegate(d);
    numPad_->setScrollDisabled(true);  // the view keeps the row above the pad itself
}

CurrencyViewControllerV2::~CurrencyViewControllerV2() {
    numPad_->setDelegate({});
    numPad_->setLabel(std::nullopt);
}

QVariantList CurrencyViewControllerV2::rows() const {
    QVariantList out;
    const auto newest = CurrencyRateUpdater::newestRateTime(favorites_);
    const double now = ctx_.host.now();
    for (size_t i = 0; i < favorites_.size() && i < rows_.size(); ++i) {
        const CurrencyRecord& r = favorites_[i];
        QVariantMap m;
        m["rateDateText"] = q(CurrencyRateUpdater::rateDateText(r, newest, now));
        m["rateStale"] = CurrencyRateFile::isStale(r, now);
        m["code"] = q(r.code);
        m["name"] = q(r.name);
        m["valueText"] = rows_[i].valueText;
        m["detailText"] = rows_[i].detailText;
        m["flagSource"] = CurrencyPictures::flagSource(r.flag);
        m["selected"] = static_cast<int>(i) == selected_;
        out.push_back(m);
    }
    return out;
}

QString CurrencyViewControllerV2::lastUpdateText() const { return q(update_.lastUpdateText()); }

QString CurrencyViewControllerV2::updatingText() const { return q(Strings::tr("currency", "Updating...")); }

QString CurrencyViewControllerV2::glossySource() const { return CurrencyPictures::glossySource(); }

const CurrencyRecord* CurrencyViewControllerV2::selectedRecord() const {
    if (selected_ < 0 || selected_ >= static_cast<int>(favorites_.size())) return nullptr;
    return &favorites_[static_cast<size_t>(selected_)];
}

void CurrencyViewControllerV2::reloadFavorites() {
    favorites_ = CurrencyFavorites::readFavorites(ctx_.dataPath(CurrencyFavorites::kFileName));
    const std::string code = ctx_.settings.stringForKey("kCurrencySelectedCurrency").value_or("");
    selected_ = std::max(0, indexOfCurrency(favorites_, code));
    rows_.assign(favorites_.size(), Row{});
}

void CurrencyViewControllerV2::viewWillAppear() {
    ++showings_;
    reloadFavorites();
    update_.setLastUpdate(favorites_.empty() ? std::nullopt : favorites_.front().rateTimeSeconds());
    // The stored amount, rounded to the selected currency's digits by writing and reading it.
    double value = 0;
    if (const auto stored = ctx_.settings.objectForKey("CurrencyConversionValue");
        stored && stored->isString())
        value = CurrencyFormats::readStoredValue(stored->asString()).value_or(0);
    base_ = 0;
    if (const CurrencyRecord* sel = selectedRecord()) {
        const NumberFormatter f = CurrencyFormats::money(sel->code);
        base_ = f.parse(f.format(value)).value_or(0);
    }
    redrawRows();
    emit updateStateChanged();
    if (showings_ > 1) update_.updater().autoUpdateIfNeeded();
}

void CurrencyViewControllerV2::redrawRows() {
    const CurrencyRecord* sel = selectedRecord();
    rows_.resize(favorites_.size());
    for (size_t i = 0; i < favorites_.size(); ++i) {
        const CurrencyRecord& r = favorites_[i];
        if (!sel) break;
        if (static_cast<int>(i) == selected_) {
            rows_[i].valueText = q(CurrencyFormats::money(r.code).format(base_));
            rows_[i].detailText = q(r.code);
        } else {
            rows_[i].valueText = q(CurrencyFormats::money(r.code).format(convert(base_, *sel, r)));
            rows_[i].detailText = q(CurrencyFormats::detailText(*sel, r));
        }
    }
    emit rowsChanged();
}

void CurrencyViewControllerV2::setRowValueText(int index, const std::string& text) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    rows_[static_cast<size_t>(index)].valueText = q(text);
    emit rowsChanged();
}

void CurrencyViewControllerV2::selectRow(int index) {
    if (index < 0 || index >= static_cast<int>(favorites_.size())) return;
    selected_ = index;
    const CurrencyRecord& r = favorites_[static_cast<size_t>(index)];
    ctx_.settings.setString("kCurrencySelectedCurrency", r.code);
    ctx_.settings.synchronize();
    // The selected row shows its code as detail; the others follow when the pad closes.
    rows_[static_cast<size_t>(index)].detailText = q(r.code);
    NumPadTarget target;
    target.setText = [this, index](const std::string& text) { setRowValueText(index, text); };
    numPad_->setLabel(target);
    numPad_->setLabelCurrencyCode(q(r.code));
    numPad_->setText("0");
    setRowValueText(index, CurrencyFormats::money(r.code).format(0));
    numPad_->showNumPad();
}

void CurrencyViewControllerV2::commitClose() {
    if (const CurrencyRecord* sel = selectedRecord()) {
        const std::string text = rows_[static_cast<size_t>(selected_)].valueText.toStdString();
        base_ = CurrencyFormats::readMoneyText(text, sel->code).value_or(0);
    }
    redrawRows();
    numPad_->setLabel(std::nullopt);
    ctx_.settings.setString("CurrencyConversionValue", CurrencyFormats::storedValueText(base_));
    ctx_.settings.synchronize();
}

void CurrencyViewControllerV2::clearByShake() {
    const bool hadTarget = numPad_->editor().label.has_value();
    numPad_->setText("0");
    numPad_->evaluateAndSet(false);  // the pad's result becomes 0
    if (hadTarget) setRowValueText(selected_, "0");
}

void CurrencyViewControllerV2::updateButton() { update_.updater().updateButton(); }

void CurrencyViewControllerV2::startShake() { shake_.start(); }

void CurrencyViewControllerV2::stopShake() { shake_.stop(); }

}  // namespace pk
