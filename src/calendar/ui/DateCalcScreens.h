#pragma once
// The Date Calc tool's stops in the screenshot tour: each page with sample dates.

namespace pk {

void registerDateCalcTour();

}  // namespace pk
