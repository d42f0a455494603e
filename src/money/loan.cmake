# Loan calculator: the payment arithmetic, the amortization schedule and its e-mail report
# (Qt-free core pk_loan), and its screens (QML module Pocketkit.Loan).

add_library(pk_loan STATIC
    LoanCalculator.cpp LoanCalculator.h
    LoanFormats.cpp LoanFormats.h
    LoanSchedule.cpp LoanSchedule.h
    LoanScheduleView.cpp LoanScheduleView.h
    LoanScheduleReport.cpp LoanScheduleReport.h
    PieChartView.cpp PieChartView.h
    BarChartView.cpp BarChartView.h
    LoanReportPicture.cpp LoanReportPicture.h
)
target_include_directories(pk_loan PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_loan PUBLIC pk_numpad pk_calendar pk_app PRIVATE ICU::i18n ICU::uc)

# The core switches region and language per case (en_US, de_DE, ar).
pk_add_test(loan_tests
    SOURCES LoanCalculator_test.cpp LoanSchedule_test.cpp LoanScheduleReport_test.cpp LoanCharts_test.cpp
    LIBS pk_loan)

# pocketkit-cli loan, run as a user runs it.
pk_add_test(loan_cli_tests SOURCES LoanCommand_test.cpp)
if(TARGET loan_cli_tests)
    target_compile_definitions(loan_cli_tests PRIVATE POCKETKIT_CLI="$<TARGET_FILE:pocketkit-cli>")
    add_dependencies(loan_cli_tests pocketkit-cli)
endif()
