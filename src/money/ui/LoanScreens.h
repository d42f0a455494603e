#pragma once
// The loan calculator's stops in the screenshot tour (its screens are declared in loan.cmake).

namespace pk {

void registerLoanTour();

}  // namespace pk
