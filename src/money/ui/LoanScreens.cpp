#include "LoanScreens.h"

#include "LoanCalculatorViewController.h"
#include "foundation/ScreenCatalog.h"

namespace pk {

void registerLoanTour() {
    // The calculator with a sample loan on each tab, and its schedule.
    const auto sample = [](int tab) {
        return [tab](AppContext& context) { LoanCalculatorViewController::storeSampleLoans(context, tab); };
    };
    ScreenCatalog::registerTourStop({"loan-amortization", {"LoanCalculatorViewController"}, sample(0)});
    ScreenCatalog::registerTourStop({"loan-comparison", {"LoanCalculatorViewController"}, sample(1)});
    ScreenCatalog::registerTourStop(
        {"loan-schedule", {"LoanCalculatorViewController", "LoanScheduleViewController"}, sample(0)});
}

}  // namespace pk
