# Unit converter: the unit tables, conversion rules, favourites and state files (Qt-free core
# pk_units), its command, and its screens (QML module Pocketkit.Units).

add_library(pk_units STATIC
    UnitConversion.cpp UnitConversion.h
    UnitTables.cpp
    UnitFavorites.cpp UnitFavorites.h
    UnitConverterState.cpp UnitConverterState.h
)
target_include_directories(pk_units PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_units PUBLIC pk_foundation)

pk_add_test(units_tests
    SOURCES UnitConversion_test.cpp UnitFiles_test.cpp
    LIBS pk_units)

# pocketkit-cli units, run as a user runs it.
pk_add_test(units_cli_tests SOURCES UnitsCommand_test.cpp)
if(TARGET units_cli_tests)
    target_compile_definitions(units_cli_tests PRIVATE POCKETKIT_CLI="$<TARGET_FILE:pocketkit-cli>")
    add_dependencies(units_cli_tests pocketkit-cli)
endif()
