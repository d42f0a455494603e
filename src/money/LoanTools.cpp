// The loan calculator.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_loan() {
    return {
        {ToolIds::Loan, "Loan", "loan", "LoanCalculatorViewController", "account_balance", 0x1e6fd9},
    };
}

}  // namespace pk
