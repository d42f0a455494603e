#include "LoanScreens.h"

#include "app/ScreenCatalog.h"

namespace pk {

void registerLoanScreens() {
    ScreenCatalog::registerScreen("LoanCalculatorViewController", "qrc:/Pocketkit/Loan/ui/LoanCalculatorView.qml");
    ScreenCatalog::registerScreen("LoanScheduleViewController", "qrc:/Pocketkit/Loan/ui/LoanScheduleScreen.qml");
}

}  // namespace pk
