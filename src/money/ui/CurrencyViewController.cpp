#include "CurrencyViewController.h"

#include "CurrencyPictures.h"
#include "foundation/CommonUI.h"
#include "foundation/Strings.h"
#include "money/CurrencyFavorites.h"
#include "money/CurrencyFormats.h"
#include "money/CurrencyRateFile.h"
#include "money/CurrencyRateUpdater.h"

#include <QVariantMap>

namespace pk {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

std::string replaceAll(std::string s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}
}  // namespace

CurrencyViewController::CurrencyViewController(AppContext& context,
                                               std::shared_ptr<CurrencyRateUpdater> updater, QObject* parent)
    : QObject(parent), ctx_(context), update_(
                                          context, std::move(updater), [this] { emit updateStateChanged(); },
                                          [this] {
                                              reloadFavorites();
                                              convert();
                                              fillPocketGuide();
                                              emit updateStateChanged();
                                          }),
      numPad_(new ANumPadViewController(context, this)), shake_(context, [this] { clearByShake(); }) {
    const auto [from, to] = CurrencyFavorites::defaultPair(CurrencyFavorites::regionCurrencyCode());
    ctx_.settings.registerDefault("kCurrencySelectedCurrency", PlistValue(from));
    ctx_.settings.registerDefault("CurrencyCodeConvertTo", PlistValue(to));
    ctx_.settings.registerDefault("CurrencyConversionValue", PlistValue("0.00"));
    ANumPadViewControllerDelegate d;
    d.valueChanged = [this] {
        if (appearing_) return;  // viewWillAppear converts once itself
        convert();
        fillPocketGuide();
    };
    numPad_->setDelegate(d);
}

CurrencyViewController::~CurrencyViewController() {
    numPad_->setDelegate({});
    numPad_->setTextfield(std::nullopt);
}

QVariantList CurrencyViewController::currencies() const {
    QVariantList out;
    for (const auto& r : favorites_) {
        QVariantMap m;
        m["code"] = q(r.code);
        m["name"] = q(r.name);
        m["flagSource"] = CurrencyPictures::flagSource(r.flag);
        out.push_back(m);
    }
    return out;
}

QString CurrencyViewController::rateNote() const {
    const auto newest = CurrencyRateUpdater::newestRateTime(favorites_);
    const double now = ctx_.host.now();
    QStringList lines;
    for (const int i : {from_, to_}) {
        if (i < 0 || i >= static_cast<int>(favorites_.size()) ||
            (i == to_ && to_ == from_ && !lines.isEmpty()))
            continue;
        const CurrencyRecord& r = favorites_[static_cast<size_t>(i)];
        const std::string text = CurrencyRateUpdater::rateDateText(r, newest, now);
        if (!text.empty()) lines << q(r.code) + QStringLiteral(": ") + q(text);
    }
    return lines.join(QLatin1Char('\n'));
}

bool CurrencyViewController::rateNoteStale() const {
    const double now = ctx_.host.now();
    for (const int i : {from_, to_})
        if (i >= 0 && i < static_cast<int>(favorites_.size()) &&
            CurrencyRateFile::isStale(favorites_[static_cast<size_t>(i)], now))
            return true;
    return false;
}

QString CurrencyViewController::fromCode() const {
    return from_ < static_cast<int>(favorites_.size()) ? q(favorites_[static_cast<size_t>(from_)].code)
                                                       : QString();
}
QString CurrencyViewController::toCode() const {
    return to_ < static_cast<int>(favorites_.size()) ? q(favorites_[static_cast<size_t>(to_)].code)
                                                     : QString();
}
QString CurrencyViewController::fromFlagSource() const {
    return from_ < static_cast<int>(favorites_.size())
               ? CurrencyPictures::flagSource(favorites_[static_cast<size_t>(from_)].flag)
               : QString();
}
QString CurrencyViewController::toFlagSource() const {
    return to_ < static_cast<int>(favorites_.size())
               ? CurrencyPictures::flagSource(favorites_[static_cast<size_t>(to_)].flag)
               : QString();
}
QString CurrencyViewController::hintText() const {
    return q(Strings::tr("common", "Tap here to enter amount."));
}
QString CurrencyViewController::pocketGuideTitle() const {
    return q(Strings::tr("currency", "Pocket Guide"));
}
QString CurrencyViewController::updatingText() const { return q(Strings::tr("currency", "Updating...")); }
QString CurrencyViewController::glossySource() const { return CurrencyPictures::glossySource(); }

QString CurrencyViewController::lastUpdateText() const { return q(update_.lastUpdateText()); }

void CurrencyViewController::reloadFavorites() {
    favorites_ = CurrencyFavorites::readFavorites(ctx_.dataPath(CurrencyFavorites::kFileName));
    emit currenciesChanged();
}

void CurrencyViewController::viewWillAppear() {
    ++showings_;
    if (all_.empty()) all_ = CurrencyFavorites::allCurrencies();
    reloadFavorites();
    from_ = std::max(
        0, indexOfCurrency(favorites_, ctx_.settings.stringForKey("kCurrencySelectedCurrency").value_or("")));
    to_ = std::max(
        0, indexOfCurrency(favorites_, ctx_.settings.stringForKey("CurrencyCodeConvertTo").value_or("")));
    // The stored amount: shown in the amount field and taken as the pad's value.
    double stored = 0;
    if (const auto v = ctx_.settings.objectForKey("CurrencyConversionValue")) {
        if (v->isString())
            stored = CurrencyFormats::readStoredValue(v->asString()).value_or(0);
        else if (v->isNumber())
            stored = v->toDouble();
    }
    numPad_->setTextfield(std::nullopt);
    numPad_->setText(q(CurrencyFormats::padDisplayText(stored, numPad_->editor().decimalSeparatorString())));
    appearing_ = true;
    numPad_->evaluateAndSet(false);  // result and state follow the stored amount
    appearing_ = false;
    update_.setLastUpdate(favorites_.empty() ? std::nullopt : favorites_.front().rateTimeSeconds());
    convert();
    fillPocketGuide();
    hintVisible_ = amount_ == 0;
    emit conversionChanged();
    emit updateStateChanged();
    if (showings_ > 1) update_.updater().autoUpdateIfNeeded();
}

void CurrencyViewController::setAmountFieldText(const std::string& text) {
    amountText_ = q(text);
    emit conversionChanged();
}

void CurrencyViewController::tapAmount() {
    hintVisible_ = false;
    numPad_->setText("0");
    NumPadTarget target;
    target.setText = [this](const std::string& text) { setAmountFieldText(text); };
    numPad_->setTextfield(target);
    setAmountFieldText("0");
    numPad_->showNumPad();
    convert();
    fillPocketGuide();
}

void CurrencyViewController::storeCodes() {
    if (favorites_.empty()) return;
    ctx_.settings.setString("kCurrencySelectedCurrency", favorites_[static_cast<size_t>(from_)].code);
    ctx_.settings.setString("CurrencyCodeConvertTo", favorites_[static_cast<size_t>(to_)].code);
    ctx_.settings.synchronize();
}

void CurrencyViewController::selectFrom(int index) {
    from_ = index;
    if (from_ < 0 || from_ >= static_cast<int>(favorites_.size())) from_ = 0;
    storeCodes();
    convert();
    fillPocketGuide();
}

void CurrencyViewController::selectTo(int index) {
    to_ = index;
    if (to_ < 0 || to_ >= static_cast<int>(favorites_.size())) to_ = 0;
    storeCodes();
    convert();
    fillPocketGuide();
}

void CurrencyViewController::swapButton() {
    std::swap(from_, to_);
    storeCodes();
    convert();
    fillPocketGuide();
}

void CurrencyViewController::convert() {
    if (favorites_.empty()) return;
    if (from_ >= static_cast<int>(favorites_.size()) || from_ < 0) from_ = 0;
    if (to_ >= static_cast<int>(favorites_.size()) || to_ < 0) to_ = 0;
    const CurrencyRecord& from = favorites_[static_cast<size_t>(from_)];
    const CurrencyRecord& to = favorites_[static_cast<size_t>(to_)];
    auto nameOf = [this](const CurrencyRecord& r) {
        const CurrencyRecord* known = findCurrency(all_, r.code);
        return CurrencyFormats::displayName(r.code, known ? known->name : r.name);
    };
    const NumberFormatter fromMoney = CurrencyFormats::money(from.code);
    const NumberFormatter toMoney = CurrencyFormats::money(to.code);
    NumberFormatter rate = CommonUI::newDecimalFormatter(0, 3);
    fromLabel_ = q(nameOf(from) + "(" + CurrencyFormats::symbolAround(fromMoney) + ")");
    std::string toText = nameOf(to) + "(" + CurrencyFormats::symbolAround(toMoney) +
                         "), Rate=" + rate.format(crossRate(from, to));
    toLabel_ = q(replaceAll(toText, "Rate=", Strings::tr("currency", "Rate=")));

    if (numPad_->state() == 0) {
        amount_ = numPad_->result();
        const std::string stored = CurrencyFormats::storedValueText(amount_);
        if (ctx_.settings.stringForKey("CurrencyConversionValue") != stored) {
            ctx_.settings.setString("CurrencyConversionValue", stored);
            ctx_.settings.synchronize();
        }
    } else {
        amount_ = 0;
    }
    if (amount_ != 0) hintVisible_ = false;
    amountText_ = q(CurrencyFormats::bareMoney(from.code).format(amount_));
    NumberFormatter result = CurrencyFormats::bareMoney(to.code);
    result.setRoundingMode(NumberFormatter::RoundingMode::HalfUp);
    resultText_ = q(result.format(pk::convert(amount_, from, to)));
    emit conversionChanged();
}

void CurrencyViewController::fillPocketGuide() {
    QVariantList guide;
    if (!favorites_.empty()) {
        const CurrencyRecord& from = favorites_[static_cast<size_t>(from_)];
        const CurrencyRecord& to = favorites_[static_cast<size_t>(to_)];
        const NumberFormatter fromMoney = CurrencyFormats::money(from.code);
        const NumberFormatter toMoney = CurrencyFormats::money(to.code);
        for (double sample : CurrencyFormats::pocketGuideSamples(from.code)) {
            QVariantMap m;
            m["fromText"] = q(fromMoney.format(sample));
            m["toText"] = q(toMoney.format(pk::convert(sample, from, to)));
            guide.push_back(m);
        }
    }
    if (guide == guide_) return;
    guide_ = std::move(guide);
    emit pocketGuideChanged();
}

void CurrencyViewController::clearByShake() {
    setAmountFieldText("0");
    numPad_->setText("0");
    numPad_->evaluateAndSet(false);  // result 0, then valueChanged converts and stores 0
}

void CurrencyViewController::updateButton() { update_.updater().updateButton(); }
void CurrencyViewController::startShake() { shake_.start(); }
void CurrencyViewController::stopShake() { shake_.stop(); }

}  // namespace pk
