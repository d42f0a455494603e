#include "CurrencyUpdateLink.h"

#include "foundation/Strings.h"
#include "foundation/TextPattern.h"

namespace pk {

CurrencyUpdateLink::CurrencyUpdateLink(AppContext& context, std::shared_ptr<CurrencyRateUpdater> updater,
                                       std::function<void()> stateChanged, std::function<void()> merged)
    : updater_(updater ? std::move(updater) : std::make_shared<CurrencyRateUpdater>(context)) {
    listenerIds_.push_back(updater_->addChangeListener(std::move(stateChanged)));
    listenerIds_.push_back(updater_->addListener([this, merged = std::move(merged)](bool didMerge) {
        if (!didMerge) return;
        lastUpdate_ = updater_->lastUpdateTime();
        merged();
    }));
}

CurrencyUpdateLink::~CurrencyUpdateLink() {
    for (int id : listenerIds_) updater_->removeListener(id);
}

std::string CurrencyUpdateLink::lastUpdateText() const {
    if (!lastUpdate_) return {};
    return TextPattern::format("currency", "Last Update : {time}",
                               {{"time", CurrencyRateUpdater::formatUpdateTime(*lastUpdate_)}});
}

}  // namespace pk
