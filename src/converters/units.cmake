# Unit converter: the unit tables, conversion rules, favourites and state files (Qt-free core
# pk_units), its command, and its screens (QML module Pocketkit.Units).

# What the launcher knows of the tools this folder adds.
pk_add_tool(units DESCRIPTOR UnitTools.cpp)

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
pk_add_test(units_cli_tests SOURCES UnitsCommand_test.cpp CLI)

# The screens: static QML module Pocketkit.Units (controllers QtCore-only, views in QML).
if(POCKETKIT_BUILD_UI)
    pk_add_tool_module(pk_units_ui
        URI Pocketkit.Units
        SOURCES
            ui/UnitMainViewController.cpp ui/UnitMainViewController.h
            ui/UnitConverterViewControllerV2.cpp ui/UnitConverterViewControllerV2.h
            ui/UnitFavoriteSetViewController.cpp ui/UnitFavoriteSetViewController.h
            ui/UnitFavoritesItemSetViewController.cpp ui/UnitFavoritesItemSetViewController.h
            ui/UnitScreens.cpp ui/UnitScreens.h
        QML_FILES
            ui/UnitMainView.qml ui/UnitConverterView.qml ui/UnitWheel.qml
            ui/UnitFavoriteSetView.qml ui/UnitFavoritesItemSetView.qml
            ui/UnitCategoryWheel.qml ui/UnitNumPadLayer.qml
        SCREENS
            UnitMainViewController=ui/UnitMainView.qml
            UnitFavoriteSetViewController=ui/UnitFavoriteSetView.qml
            UnitFavoritesItemSetViewController=ui/UnitFavoritesItemSetView.qml
        LIBS pk_units pk_app pk_numpad_ui
        DEPENDENCIES Pocketkit.NumPad
        REGISTER registerUnitsTour
    )

    if(POCKETKIT_BUILD_TESTS)
        # The controllers, headless, typed key by key on the real pad, in two regions.
        foreach(region en_US de_DE)
            pk_add_test(units_controller_tests_${region}
                SOURCES ui/UnitControllers_test.cpp
                LIBS pk_units_ui
                ENV LANG=${region}.UTF-8 LC_NUMERIC=${region}.UTF-8)
        endforeach()
    endif()
endif()
