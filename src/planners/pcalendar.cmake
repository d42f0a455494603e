# pCalendar: recorded periods, their predictions and the month plates (Qt-free core
# pk_pcalendar), and its screens (QML module Pocketkit.PCalendar).

add_library(pk_pcalendar STATIC
    BlossomData.cpp BlossomData.h
    BlossomEditor.cpp BlossomEditor.h
    BlossomCalendarPlate.cpp BlossomCalendarPlate.h
    PCalendarGuard.cpp PCalendarGuard.h
)
target_include_directories(pk_pcalendar PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_pcalendar PUBLIC pk_calendar pk_foundation PRIVATE ICU::i18n ICU::uc)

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
pk_add_test(pcalendar_cli_tests SOURCES PeriodCommand_test.cpp LIBS pk_pcalendar ENV TZ=Europe/Berlin)
if(TARGET pcalendar_cli_tests)
    target_compile_definitions(pcalendar_cli_tests PRIVATE
        POCKETKIT_CLI="$<TARGET_FILE:pocketkit-cli>" PCALENDAR_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata")
    add_dependencies(pcalendar_cli_tests pocketkit-cli)
endif()
