#include "LoanScreens.h"

#include "LoanCalculatorViewController.h"
#include "LoanScheduleViewController.h"
#include "foundation/ScreenCatalog.h"

namespace pk {

void registerLoanTour() {
    // The calculator with a sample loan on each tab, and its schedule.
    const auto sample = [](int tab) {
        return [tab](AppContext& context) { LoanCalculatorViewController::storeSampleLoans(context, tab); };
    };
    ScreenCatalog::registerTourStop({"loan-amortization", {"LoanCalculatorViewController"}, sample(0)});
    ScreenCatalog::registerTourStop({"loan-comparison", {"LoanCalculatorViewController"}, sample(1)});
    TourStop schedule{
        "loan-schedule", {"LoanCalculatorViewController", "LoanScheduleViewController"}, sample(0)};
    schedule.arguments = [](AppContext& context, const std::string& screen) {
        if (screen != "LoanScheduleViewController") return PlistDict{};
        return LoanScheduleViewController::arguments(
            LoanCalculatorViewController::sampleScheduleFigures(context));
    };
    ScreenCatalog::registerTourStop(std::move(schedule));
}

}  // namespace pk
