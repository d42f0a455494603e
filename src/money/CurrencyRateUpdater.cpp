#include "money/CurrencyRateUpdater.h"

#include "foundation/CommonUI.h"
#include "foundation/RegionTime.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"
#include "money/CurrencyFavorites.h"
#include "money/CurrencyRateFile.h"
#include "money/CurrencyRateSource.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace pk {

namespace {
constexpr double kStartDelay = 0.2;  // the button's download starts after the sheet or tap settles
}

CurrencyRateUpdater::CurrencyRateUpdater(AppContext& context)
    : timeoutSeconds(CurrencyRateFile::kTimeoutSeconds), ctx_(context) {}

CurrencyRateUpdater::~CurrencyRateUpdater() {
    lifetime_.end();
    if (pendingStart_) ctx_.host.cancelTimer(pendingStart_);
    if (updating_) ctx_.host.setNetworkActivityIndicator(false);
}

int CurrencyRateUpdater::addListener(Listener listener) {
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

int CurrencyRateUpdater::addChangeListener(std::function<void()> listener) {
    const int id = nextListener_++;
    changeListeners_.emplace_back(id, std::move(listener));
    return id;
}

void CurrencyRateUpdater::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    std::erase_if(changeListeners_, [id](const auto& l) { return l.first == id; });
}

void CurrencyRateUpdater::notifyChanged() {
    const auto copy = changeListeners_;
    for (const auto& [id, listener] : copy)
        if (listener) listener();
}

std::string CurrencyRateUpdater::favoritesPath() const { return ctx_.dataPath(CurrencyFavorites::kFileName); }

CurrencyList CurrencyRateUpdater::readFavorites() const {
    return CurrencyFavorites::readFavorites(favoritesPath());
}

bool CurrencyRateUpdater::checkNeedsUpdateRates() const {
    return CurrencyRateFile::checkNeedsUpdateRates(readFavorites(), ctx_.host.now(), publishedCodes());
}

std::vector<std::string> CurrencyRateUpdater::publishedCodes() const {
    std::vector<std::string> out;
    std::istringstream in(ctx_.settings.stringForKey(kPublishedCodesKey).value_or(""));
    for (std::string code; in >> code;) out.push_back(code);
    return out;
}

bool CurrencyRateUpdater::rateServerReachable() const {
    return ctx_.host.hostReachable(CurrencyRateSource::fromBuild(ctx_.build).host);
}

bool CurrencyRateUpdater::autoUpdateIfNeeded() {
    if (!ctx_.settings.boolForKey("kDefaultCurrencyUpdateRatesAuto") || !checkNeedsUpdateRates())
        return false;
    return updateAllRatesByRequestStarts(Trigger::Automatic);
}

void CurrencyRateUpdater::updateButton() {
    if (!rateServerReachable()) {
        alertNetworkNotAvailable();
        return;
    }
    auto startSoon = [this, alive = lifetime_.token()] {
        if (!alive.alive()) return;
        if (pendingStart_) ctx_.host.cancelTimer(pendingStart_);
        pendingStart_ = ctx_.host.startTimer(kStartDelay, false, [this] {
            pendingStart_ = 0;
            updateAllRatesByRequestStarts(Trigger::User);
        });
    };
    if (checkNeedsUpdateRates()) {
        startSoon();
        return;
    }
    ActionSheet sheet;
    sheet.title = Strings::tr("currency", "All exchange rates have been updated!");
    sheet.otherButtons = {Strings::tr("currency", "Update Again")};
    sheet.cancelButton = Strings::tr("common", "Cancel");
    ctx_.host.showActionSheet(sheet, [startSoon](int index) {
        if (index == 0) startSoon();  // "Update Again"; the cancel button comes last
    });
}

bool CurrencyRateUpdater::updateAllRatesByRequestStarts(Trigger trigger) {
    if (updating_) {
        // One download at a time; the user who asks while an automatic one runs hears of its failure.
        if (trigger == Trigger::User) trigger_ = Trigger::User;
        return false;
    }
    if (!rateServerReachable()) return false;
    updating_ = true;
    trigger_ = trigger;
    ctx_.host.setNetworkActivityIndicator(true);
    notifyChanged();
    // The reply is read in the format of the source it was asked of, even if the build
    // settings change while it is on its way.
    const CurrencyRateSource source = CurrencyRateSource::fromBuild(ctx_.build);
    ctx_.host.httpGet(source.address, HttpLimits{timeoutSeconds, CurrencyRateFile::kMaxReplyBytes},
                      [this, source, alive = lifetime_.token()](const HttpResponse& response) {
                          if (!alive.alive()) return;
                          if (response.error.empty())
                              requestFinished(source, response, trigger_);
                          else
                              requestFailed(trigger_);
                      });
    return true;
}

void CurrencyRateUpdater::requestFinished(const CurrencyRateSource& source, const HttpResponse& response,
                                          Trigger trigger) {
    // Only a successful reply that reads as the source's rates changes anything; an error page,
    // an empty body or anything else is a failed update.
    std::optional<std::vector<CurrencyRate>> rates;
    if (response.ok()) rates = source.ratesFrom(response.body);
    if (!rates) {
        std::fprintf(stderr, "Currency rate update failed: HTTP %d, %zu bytes that are not a rate file\n",
                     response.status, response.body.size());
        requestFailed(trigger);
        return;
    }
    const double now = ctx_.host.now();
    CurrencyList favorites = readFavorites();
    CurrencyRateFile::merge(favorites, *rates, now);
    lastUpdate_ = now;
    std::string published;
    for (const auto& code : CurrencyRateFile::codes(*rates))
        if (code.find_first_of(" \t\r\n") == std::string::npos)
            published += (published.empty() ? "" : " ") + code;
    ctx_.settings.setString(kPublishedCodesKey, published);
    const bool written = CurrencyFavorites::writeFavorites(favoritesPath(), favorites);
    if (!written) std::fprintf(stderr, "Write currency favourites failed!\n");
    removeNetworkIndicator();
    notifyListeners(written);
}

void CurrencyRateUpdater::requestFailed(Trigger trigger) {
    if (trigger == Trigger::User) alertNetworkNotAvailable();
    removeNetworkIndicator();
    notifyListeners(false);
}

void CurrencyRateUpdater::removeNetworkIndicator() {
    updating_ = false;
    ctx_.host.setNetworkActivityIndicator(false);
    notifyChanged();
}

void CurrencyRateUpdater::notifyListeners(bool merged) {
    const auto copy = listeners_;  // a listener may remove itself
    for (const auto& [id, listener] : copy)
        if (listener) listener(merged);
}

void CurrencyRateUpdater::alertNetworkNotAvailable() {
    ctx_.host.showAlert(Alert{
        Strings::tr("common", "Info"),
        Strings::tr("currency", "Pocketkit\u2122 was unable to establish a network connection to fulfill "
                                "your request. Please check your network connection and try again."),
        {Strings::tr("common", "OK")}});
}

void CurrencyRateUpdater::setLastUpdateTime(std::optional<double> time) {
    if (time == lastUpdate_) return;
    lastUpdate_ = time;
    notifyChanged();
}

std::string CurrencyRateUpdater::lastUpdateText() const {
    if (!lastUpdate_) return {};
    return TextPattern::format("currency", "Last Update : {time}",
                               {{"time", formatUpdateTime(*lastUpdate_)}});
}

std::string CurrencyRateUpdater::formatUpdateTime(double seconds) {
    const icu::Locale locale(RegionTime::localeName().c_str());
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kShort, locale));
    if (!format) return {};
    icu::UnicodeString text;
    format->format(static_cast<UDate>(seconds * 1000.0), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace pk

namespace pk {

std::optional<double> CurrencyRateUpdater::newestRateTime(const CurrencyList& favorites) {
    std::optional<double> newest;
    for (const auto& f : favorites) {
        if (f.code == "USD") continue;
        const auto time = f.rateTimeSeconds();
        if (time && std::isfinite(*time) && (!newest || *time > *newest)) newest = time;
    }
    return newest;
}

std::string CurrencyRateUpdater::rateDateText(const CurrencyRecord& record, std::optional<double> newest,
                                              double now) {
    if (record.code == "USD") return {};
    const auto time = record.rateTimeSeconds();
    if (!time || !std::isfinite(*time)) return {};
    if (record.rateSetByUser())
        return TextPattern::format("currency", "set by you, {date}", {{"date", formatRateDate(*time)}});
    const bool stale = CurrencyRateFile::isStale(record, now);
    if (!stale && !(newest && *time < *newest)) return {};
    return TextPattern::format("currency", stale ? "rate of {date}, more than a week old" : "rate of {date}",
                               {{"date", formatRateDate(*time)}});
}

std::string CurrencyRateUpdater::formatRateDate(double seconds) {
    const icu::Locale locale(RegionTime::localeName().c_str());
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
    if (!format) return {};
    icu::UnicodeString text;
    format->format(static_cast<UDate>(seconds * 1000.0), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace pk
