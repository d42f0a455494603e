#pragma once
// Fetching the rates (from the rate server, or the ECB's daily rates when none is set; see
// CurrencyRateSource) and merging them into the favourites, shared by both converter views:
// the update button with its action sheet, the automatic update, the "Updating..." state that
// the views show as an alert with a spinner, the network alert and the last update time.
//
// One download at a time: a trigger while a download runs is ignored, so the views never show
// two "Updating..." alerts or leave one behind. Replies arrive on the main loop; a reply that
// arrives after the updater is gone is dropped.

#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "money/CurrencyRecord.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pk {

struct CurrencyRateSource;

class CurrencyRateUpdater {
public:
    explicit CurrencyRateUpdater(AppContext& context);
    ~CurrencyRateUpdater();
    CurrencyRateUpdater(const CurrencyRateUpdater&) = delete;
    CurrencyRateUpdater& operator=(const CurrencyRateUpdater&) = delete;

    // Called when isUpdating or the last update time changed.
    int addChangeListener(std::function<void()> listener);
    // Called after a download ended; `merged` is true when the favourites file was rewritten
    // with new rates (the views then read it again and redraw).
    using Listener = std::function<void(bool merged)>;
    int addListener(Listener listener);
    void removeListener(int id);  // either kind

    std::string favoritesPath() const;
    CurrencyList readFavorites() const;

    // Whether a favourite's rate is due for an update (12 hours old, no date, unusable rate).
    // Once an update has succeeded, only the currencies its source sent are asked about.
    bool checkNeedsUpdateRates() const;
    // Where the codes of the last successful reply are kept, separated by spaces.
    static constexpr const char* kPublishedCodesKey = "kCurrencyPublishedCodes";
    std::vector<std::string> publishedCodes() const;
    // The automatic update: starts the download when "kDefaultCurrencyUpdateRatesAuto" is on
    // and the rates need it. Returns whether a download started.
    bool autoUpdateIfNeeded();
    // The user's update button.
    void updateButton();
    // Who asked for a download: a failure of the user's own request shows the network alert;
    // an automatic update fails silently (the update time shown tells how old the rates are).
    enum class Trigger { User, Automatic };
    // Starts a download (silently nothing when the rate server is unreachable or one runs).
    // Returns whether a download started.
    bool updateAllRatesByRequestStarts(Trigger trigger = Trigger::User);

    bool isUpdating() const { return updating_; }
    // How long a download may take (10 seconds; tests of the time-out shorten it).
    double timeoutSeconds = 10;
    std::optional<double> lastUpdateTime() const { return lastUpdate_; }
    void setLastUpdateTime(std::optional<double> time);
    // "Last Update : {time}" filled with the time in the region's short date and time styles; empty when
    // unknown.
    std::string lastUpdateText() const;
    static std::string formatUpdateTime(double seconds);

    // The latest rate time among the favourites: when an update last changed a rate.
    static std::optional<double> newestRateTime(const CurrencyList& favorites);
    // The line under a favourite whose rate is older than `newest` or more than a week old:
    // "rate of {date}" in the region's medium date style, with a mark when it is a week old;
    // empty for a rate as fresh as the last update, the US dollar and a rate time that is not
    // a date. A rate the user typed reads "set by you, {date}".
    static std::string rateDateText(const CurrencyRecord& record, std::optional<double> newest, double now);
    static std::string formatRateDate(double seconds);

    void alertNetworkNotAvailable();

private:
    bool rateServerReachable() const;
    void requestFinished(const CurrencyRateSource& source, const HttpResponse& response, Trigger trigger);
    void requestFailed(Trigger trigger);
    void removeNetworkIndicator();
    void notifyListeners(bool merged);
    void notifyChanged();

    AppContext& ctx_;
    bool updating_ = false;
    Trigger trigger_ = Trigger::User;  // of the download under way
    std::optional<double> lastUpdate_;
    std::vector<std::pair<int, Listener>> listeners_;
    std::vector<std::pair<int, std::function<void()>>> changeListeners_;
    int nextListener_ = 1;
    Lifetime lifetime_;  // host callbacks run only while the updater lives
    TimerId pendingStart_ = 0;
};

}  // namespace pk
