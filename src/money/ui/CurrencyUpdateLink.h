#pragma once
// What both currency views share about the rate update: the updater (one per currency screen),
// its listeners for the view's lifetime, and the "Last Update" text.

#include "money/CurrencyRateUpdater.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pk {

struct AppContext;

class CurrencyUpdateLink {
public:
    // stateChanged: the update started or ended; merged: new rates were merged (the last update
    // time has been taken from the updater already).
    CurrencyUpdateLink(AppContext& context, std::shared_ptr<CurrencyRateUpdater> updater,
                       std::function<void()> stateChanged, std::function<void()> merged);
    ~CurrencyUpdateLink();
    CurrencyUpdateLink(const CurrencyUpdateLink&) = delete;
    CurrencyUpdateLink& operator=(const CurrencyUpdateLink&) = delete;

    CurrencyRateUpdater& updater() { return *updater_; }
    bool updating() const { return updater_->isUpdating(); }
    void setLastUpdate(std::optional<double> seconds) { lastUpdate_ = seconds; }
    // "Last Update : <time>", or empty before the first rates.
    std::string lastUpdateText() const;

private:
    std::shared_ptr<CurrencyRateUpdater> updater_;
    std::vector<int> listenerIds_;
    std::optional<double> lastUpdate_;
};

}  // namespace pk
