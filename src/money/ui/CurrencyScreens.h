#pragma once
// The currency converter's stops in the screenshot tour (its screens are declared in
// currency.cmake).

namespace pk {

void registerCurrencyTour();

}  // namespace pk
