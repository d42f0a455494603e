#pragma once
// The loan calculator's screens in the screen catalog.

namespace pk {

void registerLoanScreens();

}  // namespace pk
