// The tip calculator, "Price Grab" and the sale price calculator.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_tip() {
    return {
        {ToolIds::TipCalc, "Tip Calc", "tip", "TipsViewController", "restaurant", 0xf2a900},
        {ToolIds::PriceGrab, "Price Grab", "price", "PriceCompareViewController", "shopping_cart", 0x22a6b3},
        {ToolIds::SalePrice, "Sale Price", "sale", "SalePriceViewController", "sell", 0xff7a00},
    };
}

}  // namespace pk
