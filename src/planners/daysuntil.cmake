# Days Until: count-down events with photos and the icon badge (Qt-free core pk_daysuntil), and
# its screens (QML module Pocketkit.DaysUntil).

# What the launcher knows of the tools this folder adds.
pk_add_tool(daysuntil DESCRIPTOR DaysUntilTools.cpp)

add_library(pk_daysuntil STATIC
    LocalDateTime.cpp LocalDateTime.h
    DaysUntilData.cpp DaysUntilData.h
    DaysUntilBadge.cpp DaysUntilBadge.h
)
target_include_directories(pk_daysuntil PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_daysuntil PUBLIC pk_calendar pk_foundation pk_pictures PRIVATE ICU::i18n ICU::uc)

# Days and hours must come out right far from UTC on both sides of the date line.
pk_add_test(daysuntil_tests
    SOURCES DaysUntilData_test.cpp DaysUntilBadge_test.cpp
    LIBS pk_daysuntil
    ENV TZ=Pacific/Honolulu)
if(TARGET daysuntil_tests)
    add_test(NAME daysuntil_tests_Kiritimati COMMAND daysuntil_tests)
    set_tests_properties(daysuntil_tests_Kiritimati PROPERTIES TIMEOUT 900 ENVIRONMENT
        "POCKETKIT_RESOURCES=${POCKETKIT_RESOURCE_DIR};LANG=en_US.UTF-8;LANGUAGE=;LC_ALL=;TZ=Pacific/Kiritimati")
endif()

# pocketkit-cli daysuntil, run as a user runs it.
pk_add_test(daysuntil_cli_tests SOURCES DaysUntilCommand_test.cpp LIBS pk_daysuntil CLI
    ENV DAYSUNTIL_TESTDATA=${CMAKE_CURRENT_SOURCE_DIR}/testdata)

if(POCKETKIT_BUILD_UI)
    add_subdirectory(ui/daysuntil)
endif()
