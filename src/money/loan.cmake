# Loan calculator: the payment arithmetic, the amortization schedule and its e-mail report
# (Qt-free core pk_loan), and its screens (QML module Pocketkit.Loan).

# What the launcher knows of the tools this folder adds.
pk_add_tool(loan DESCRIPTOR LoanTools.cpp)

add_library(pk_loan STATIC
    LoanCalculator.cpp LoanCalculator.h
    LoanFormats.cpp LoanFormats.h
    LoanSchedule.cpp LoanSchedule.h
    LoanScheduleView.cpp LoanScheduleView.h
    LoanScheduleReport.cpp LoanScheduleReport.h
    PieChartView.cpp PieChartView.h
    BarChartView.cpp BarChartView.h
    LoanReportPicture.cpp LoanReportPicture.h
    LoanScheduleCsv.cpp LoanScheduleCsv.h
)
target_include_directories(pk_loan PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_loan PUBLIC pk_numpad pk_calendar pk_app PRIVATE pk_formats ICU::i18n ICU::uc)

# The core switches region and language per case (en_US, de_DE, ar).
pk_add_test(loan_tests
    SOURCES LoanCalculator_test.cpp LoanSchedule_test.cpp LoanScheduleReport_test.cpp LoanCharts_test.cpp
    LIBS pk_loan)

# pocketkit-cli loan, run as a user runs it.
pk_add_test(loan_cli_tests SOURCES LoanCommand_test.cpp CLI)

# The screens: static QML module Pocketkit.Loan (controllers QtCore-only, views in QML).
if(POCKETKIT_BUILD_UI)
    pk_add_tool_module(pk_loan_ui
        URI Pocketkit.Loan
        SOURCES
            ui/LoanCalculatorViewController.cpp ui/LoanCalculatorViewController.h
            ui/LoanCalculatorSubViewController.cpp ui/LoanCalculatorSubViewController.h
            ui/LoanScheduleViewController.cpp ui/LoanScheduleViewController.h
            ui/LoanScreens.cpp ui/LoanScreens.h
        QML_FILES
            ui/LoanCalculatorView.qml ui/AmortizationView.qml ui/ComparisonView.qml
            ui/LoanTabBar.qml ui/LoanFormRow.qml ui/LoanInputField.qml ui/LoanResultRow.qml
            ui/LoanButton.qml ui/LoanChartLegend.qml ui/PieChartView.qml ui/BarChartView.qml
            ui/LoanDatePicker.qml ui/LoanDatePickerLayer.qml
            ui/LoanScheduleScreen.qml ui/LoanScheduleView.qml ui/LoanScheduleReportHeaderView.qml
        SCREENS
            LoanCalculatorViewController=ui/LoanCalculatorView.qml
            LoanScheduleViewController=ui/LoanScheduleScreen.qml
        LIBS pk_loan pk_app pk_numpad_ui
        DEPENDENCIES Pocketkit.NumPad
        REGISTER registerLoanTour
    )

    if(POCKETKIT_BUILD_TESTS)
        find_package(Qt6 REQUIRED COMPONENTS Test)
        # The controllers, headless, driven key by key on the real pad, in two regions.
        pk_add_test(loan_controller_tests_en_US
            SOURCES ui/LoanCalculatorViewController_test.cpp ui/LoanScheduleViewController_test.cpp
            LIBS pk_loan_ui
            ENV LANG=en_US.UTF-8 LC_NUMERIC=en_US.UTF-8 LC_TIME=en_US.UTF-8 TZ=Europe/Berlin)
        pk_add_test_run(loan_controller_tests_de_DE loan_controller_tests_en_US
            ENV LANG=de_DE.UTF-8 LC_NUMERIC=de_DE.UTF-8 LC_TIME=de_DE.UTF-8)
        # The screens off screen: both tabs, the pad and the schedule's scrolling.
        pk_add_test(loan_ui_tests
            SOURCES ui/LoanScreens_test.cpp
            LIBS pk_loan_ui pk_loan_uiplugin pk_numpad_uiplugin pk_common_uiplugin pk_qthost Qt6::Quick Qt6::QuickControls2 Qt6::Test
            ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)
    endif()
endif()
