#pragma once
// Registers the currency converter's screens with the screen catalog.

namespace pk {
void registerCurrencyScreens();
}
