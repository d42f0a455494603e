#pragma once

namespace pk {
// The screenshot tour's stops of the tip, sale-price and "Price Grab" tools.
void registerTipTour();
}  // namespace pk
