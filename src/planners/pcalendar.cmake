# pCalendar: recorded periods, their predictions and the month plates (Qt-free core
# pk_pcalendar), and its screens (QML module Pocketkit.PCalendar).

# What the launcher knows of the tools this folder adds.
pk_add_tool(pcalendar DESCRIPTOR PCalendarTools.cpp)

add_library(pk_pcalendar STATIC
    BlossomData.cpp BlossomData.h
    BlossomEditor.cpp BlossomEditor.h
    BlossomCalendarPlate.cpp BlossomCalendarPlate.h
    BlossomHistoryCsv.cpp BlossomHistoryCsv.h
)
target_include_directories(pk_pcalendar PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_pcalendar PUBLIC pk_calendar pk_foundation PRIVATE pk_formats ICU::i18n ICU::uc)

# The rules must give the same days in any zone: run them in Berlin (daylight saving) and Tokyo.
pk_add_test(pcalendar_tests
    SOURCES BlossomData_test.cpp BlossomEditor_test.cpp BlossomCalendarPlate_test.cpp
    LIBS pk_pcalendar
    ENV TZ=Europe/Berlin)
if(TARGET pcalendar_tests)
    add_test(NAME pcalendar_tests_Tokyo COMMAND pcalendar_tests)
    set_tests_properties(pcalendar_tests_Tokyo PROPERTIES TIMEOUT 900 ENVIRONMENT
        "POCKETKIT_RESOURCES=${POCKETKIT_RESOURCE_DIR};LANG=en_US.UTF-8;LANGUAGE=;LC_ALL=;TZ=Asia/Tokyo")
endif()

# pocketkit-cli period, run as a user runs it.
pk_add_test(pcalendar_cli_tests SOURCES PeriodCommand_test.cpp LIBS pk_pcalendar CLI
    ENV TZ=Europe/Berlin PCALENDAR_TESTDATA=${CMAKE_CURRENT_SOURCE_DIR}/testdata)

# The screens: static QML module Pocketkit.PCalendar (controllers QtCore-only, views in QML).
if(POCKETKIT_BUILD_UI)
    set_source_files_properties(ui/BlossomTheme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    pk_add_tool_module(pk_pcalendar_ui
        URI Pocketkit.PCalendar
        SOURCES
            ui/BlossomDocument.cpp ui/BlossomDocument.h
            ui/BlossomUi.cpp ui/BlossomUi.h
            ui/PCalendarGuard.cpp ui/PCalendarGuard.h
            ui/BlossomCalendarViewController.cpp ui/BlossomCalendarViewController.h
            ui/BlossomViewController.cpp ui/BlossomViewController.h
            ui/BlossomEditViewController.cpp ui/BlossomEditViewController.h
            ui/BlossomScreens.cpp ui/BlossomScreens.h
        QML_FILES
            ui/BlossomTheme.qml ui/BlossomBackdrop.qml
            ui/BlossomCalendarView.qml ui/BlossomCalendarPlateView.qml ui/BlossomCalendarBackgroundView.qml
            ui/BlossomListView.qml ui/BlossomEditView.qml
        SCREENS
            BlossomCalendarViewController=ui/BlossomCalendarView.qml
            BlossomViewController=ui/BlossomListView.qml
            BlossomEditViewController=ui/BlossomEditView.qml
        LIBS pk_pcalendar pk_app
        REGISTER registerPCalendarTour
    )
    # Heart icons and the today marker, beside the views that draw them.
    qt_add_resources(pk_pcalendar_ui pcalendar_images PREFIX /Pocketkit/PCalendar
        FILES ui/images/today.svg ui/images/heart-red.svg ui/images/heart-blue.svg)

    if(POCKETKIT_BUILD_TESTS)
        # The controllers, headless on the scripted host, in two regions.
        foreach(region en_US de_DE)
            pk_add_test(pcalendar_controller_tests_${region}
                SOURCES ui/BlossomControllers_test.cpp
                LIBS pk_pcalendar_ui
                ENV LANG=${region}.UTF-8 LC_NUMERIC=${region}.UTF-8 LC_TIME=${region}.UTF-8 TZ=Europe/Berlin)
        endforeach()
        # The screens in a real window, offscreen.
        find_package(Qt6 REQUIRED COMPONENTS Test)
        pk_add_test(pcalendar_view_tests
            SOURCES ui/BlossomViews_test.cpp
            LIBS pk_pcalendar_ui pk_pcalendar_uiplugin pk_common_uiplugin Qt6::Quick Qt6::QuickControls2 Qt6::Test
            ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software TZ=Europe/Berlin)
    endif()
endif()
