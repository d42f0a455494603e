# The Holidays and Date Calc tools: their Qt-free rules (pk_datetools) and their screens (QML
# modules Pocketkit.Holidays and Pocketkit.DateCalc).

# What the launcher knows of the tools this folder adds.
pk_add_tool(datecalc DESCRIPTOR DateCalcTools.cpp)
pk_add_tool(holidays DESCRIPTOR HolidaysTools.cpp)

add_library(pk_datetools STATIC
    HolidayNationLists.cpp HolidayNationLists.h
    HolidayNationsFile.cpp HolidayNationsFile.h
    HolidayCountrySelection.cpp HolidayCountrySelection.h
    HolidayYearStrip.h
    DateCalculator.cpp DateCalculator.h
    HolidayRows.cpp HolidayRows.h
)
target_include_directories(pk_datetools PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_datetools PUBLIC pk_holidays pk_calendar pk_foundation PRIVATE ICU::i18n ICU::uc)

# Lists and files in UTC and in the zones furthest from it; the date arithmetic in two regions.
pk_add_test(datetools_tests
    SOURCES HolidayNationLists_test.cpp DateCalculator_test.cpp
    LIBS pk_datetools
    ENV TZ=UTC)
if(TARGET datetools_tests)
    foreach(setting IN ITEMS "Pacific/Kiritimati;en_US" "Pacific/Honolulu;de_DE")
        list(GET setting 0 zone)
        list(GET setting 1 region)
        string(REGEX REPLACE "^.*/" "" name "${zone}")
        add_test(NAME datetools_tests_${name}_${region} COMMAND datetools_tests)
        set_tests_properties(datetools_tests_${name}_${region} PROPERTIES TIMEOUT 900 ENVIRONMENT
            "POCKETKIT_RESOURCES=${POCKETKIT_RESOURCE_DIR};LANG=${region}.UTF-8;LANGUAGE=;LC_ALL=;TZ=${zone}")
    endforeach()
endif()

# The screens: Pocketkit.Holidays (list, Add, reorder) and Pocketkit.DateCalc (four pages).
if(POCKETKIT_BUILD_UI)
    pk_add_tool_module(pk_holidays_ui
        URI Pocketkit.Holidays
        SOURCES
            ui/NationalHolidayViewController.cpp ui/NationalHolidayViewController.h
            ui/HolidayCountryAddViewController.cpp ui/HolidayCountryAddViewController.h
            ui/HolidayCountrySettingViewController.cpp ui/HolidayCountrySettingViewController.h
            ui/HolidayScreens.cpp ui/HolidayScreens.h
        QML_FILES
            ui/NationalHolidayView.qml ui/HolidayYearStrip.qml ui/HolidaySectionHeader.qml ui/HolidayRow.qml
            ui/HolidayCountryAddView.qml ui/HolidayCountrySettingView.qml ui/HolidaySwitch.qml
        SCREENS
            NationalHolidayViewController=ui/NationalHolidayView.qml
            HolidayCountryAddViewController=ui/HolidayCountryAddView.qml
            HolidayCountrySettingViewController=ui/HolidayCountrySettingView.qml
        LIBS pk_datetools pk_app pk_common_ui pk_formats
        REGISTER registerHolidaysTour
    )
    pk_add_tool_module(pk_datecalc_ui
        URI Pocketkit.DateCalc
        SOURCES
            ui/DateCalcMainViewController.cpp ui/DateCalcMainViewController.h
            ui/DateCalcViewControllers.cpp ui/DateCalcViewControllers.h
            ui/DateCalcScreens.cpp ui/DateCalcScreens.h
        QML_FILES
            ui/DateCalcMainView.qml ui/DateCalcPage.qml ui/DateCalcField.qml ui/DateCalcKeypad.qml
        SCREENS
            DateCalcMainViewController=ui/DateCalcMainView.qml
        LIBS pk_datetools pk_numpad pk_app
        REGISTER registerDateCalcTour
    )

    if(POCKETKIT_BUILD_TESTS)
        find_package(Qt6 REQUIRED COMPONENTS Test)
        # The controllers, headless, as a user drives them, in two regions.
        foreach(region en_US de_DE)
            pk_add_test(datetools_controller_tests_${region}
                SOURCES ui/HolidayControllers_test.cpp ui/DateCalcControllers_test.cpp
                LIBS pk_holidays_ui pk_datecalc_ui
                ENV LANG=${region}.UTF-8 LC_NUMERIC=${region}.UTF-8 LC_TIME=${region}.UTF-8 TZ=Europe/Berlin)
        endforeach()
        # The list screen off screen: its export button.
        pk_add_test(holidays_ui_tests
            SOURCES ui/HolidayScreens_test.cpp
            LIBS pk_holidays_ui pk_holidays_uiplugin pk_common_uiplugin pk_qthost Qt6::Quick Qt6::QuickControls2 Qt6::Test
            ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software TZ=Europe/Berlin)
    endif()
endif()

# pocketkit-cli holidays upcoming and date, as a script sees them (output, stderr and status).
if(POCKETKIT_BUILD_TESTS)
    set(datetools_cli_env "POCKETKIT_RESOURCES=${POCKETKIT_RESOURCE_DIR};LANG=de_DE.UTF-8;LANGUAGE=;LC_ALL=;TZ=Pacific/Kiritimati")
    set(cli $<TARGET_FILE:pocketkit-cli>)
    # name | arguments | expected output (regular expression over stdout and stderr) | exit status
    set(cases
        "upcoming_easter|holidays upcoming US --count 2 --from 2024-03-25|^2024-03-31\tEaster\t6\n2024-04-01\t[^\n]*\t7\n$|0"
        "upcoming_next_year|holidays upcoming GB --count 1 --from 2024-12-27|^2025-01-01\tNew Year's Day\t5\n$|0"
        "upcoming_today|holidays upcoming US --count 1 --from 2024-12-25|^2024-12-25\tChristmas Day\t0\n$|0"
        "upcoming_nothing|holidays upcoming IL --from 1998-01-01|^$|0"
        "upcoming_unknown|holidays upcoming XX|unknown country code 'XX'|1"
        "upcoming_bad_count|holidays upcoming US --count 1001|--count takes|2"
        "upcoming_bad_from|holidays upcoming US --from 2024-02-30|invalid date|2"
        "diff_months|date diff 2012-01-01 2012-03-01 --breakdown|^60\t\\(2 Months 0 Days\\)\n$|0"
        "diff_short|date diff 2012-01-01 2012-01-20 --breakdown|^19\t\n$|0"
        "diff_years|date diff 2011-01-15 2012-03-01 --breakdown|^411\t\\(1 Year 1 Month 15 Days\\)\n$|0"
        "diff_plain|date diff 2024-06-03 2012-03-01|^-4477\n$|0"
        "diff_bad|date diff 2012-1-1 2012-03-01|invalid date|2"
        "add|date add 2012-02-15 30|^2012-03-16\n$|0"
        "add_subtract|date add 2012-02-15 30 --subtract|^2012-01-16\n$|0"
        "add_negative|date add 2012-02-15 -30|^2012-01-16\n$|0"
        "add_bad|date add 2012-02-15 3x|invalid number of days|2"
        "weekday|date weekday 2012-02-15|^Wednesday\n$|0"
        "lunar_leap|date lunar 2020-04-30 --to-solar --leap|This lunar month has no leap month[^\n]*\n2020-05-22\n|0"
        "lunar_day31|date lunar 2020-04-31 --to-solar|^2020-05-22\n$|0"
        "lunar_1899|date lunar 1899-06-01 --to-solar|^date: This lunar calculator supports year from 1900 to 2043.\n$|1"
        "lunar_2044|date lunar 2044-02-29|^date: This lunar calculator supports year from 1900 to 2043.\n$|1"
        "lunar_none|date lunar 2020-02-30 --to-solar|no leap month[^\n]*\nnone\n$|1"
        "lunar_bad|date lunar 2012-02-30|invalid date|2"
    )
    foreach(case IN LISTS cases)
        string(REPLACE "|" ";" parts "${case}")
        list(GET parts 0 name)
        list(GET parts 1 arguments)
        list(GET parts 2 expected)
        list(GET parts 3 status)
        separate_arguments(arguments UNIX_COMMAND "${arguments}")
        add_test(NAME datetools_cli_${name}
            COMMAND sh -c "\"$0\" \"$@\" 2>&1; s=$?; test $s -eq ${status} || echo \"exit status $s\"" ${cli} ${arguments})
        set_tests_properties(datetools_cli_${name} PROPERTIES ENVIRONMENT "${datetools_cli_env}"
            PASS_REGULAR_EXPRESSION "${expected}" FAIL_REGULAR_EXPRESSION "exit status")
    endforeach()
endif()
