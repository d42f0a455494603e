# The Holidays and Date Calc tools: their Qt-free rules (pk_datetools) and their screens (QML
# modules Pocketkit.Holidays and Pocketkit.DateCalc).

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
        LIBS pk_datetools pk_app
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
    endif()
endif()
