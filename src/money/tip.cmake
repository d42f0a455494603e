# Tip calculator, sale price and "Price Grab": their arithmetic and texts (Qt-free core pk_tip),
# and their screens (QML module Pocketkit.Tip).

# What the launcher knows of the tools this folder adds.
pk_add_tool(tip DESCRIPTOR TipTools.cpp)

add_library(pk_tip STATIC
    MoneyTexts.cpp MoneyTexts.h
    TipCalculator.cpp TipCalculator.h
    SalePrice.cpp SalePrice.h
    PriceCompare.cpp PriceCompare.h
    PriceCompareCsv.cpp PriceCompareCsv.h
    PriceCheckerBarChartView.cpp PriceCheckerBarChartView.h
)
target_include_directories(pk_tip PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_tip PUBLIC pk_foundation pk_formats)

pk_add_test(tip_tests SOURCES TipCalculator_test.cpp LIBS pk_tip)
# The texts read and written the way the region does it.
foreach(region en_US de_DE)
    pk_add_test(tip_texts_tests_${region}
        SOURCES MoneyTexts_test.cpp
        LIBS pk_tip
        ENV LANG=${region}.UTF-8 LC_NUMERIC=${region}.UTF-8)
endforeach()

# pocketkit-cli tip, sale and unit-price, run as a user runs them.
pk_add_test(tip_cli_tests SOURCES TipCommands_test.cpp CLI)

# The screens: static QML module Pocketkit.Tip (controllers QtCore-only, views in QML).
if(POCKETKIT_BUILD_UI)
    pk_add_tool_module(pk_tip_ui
        URI Pocketkit.Tip
        SOURCES
            ui/TipsViewController.cpp ui/TipsViewController.h
            ui/TipsSettingTableViewController.cpp ui/TipsSettingTableViewController.h
            ui/SalePriceViewController.cpp ui/SalePriceViewController.h
            ui/PriceCompareViewController.cpp ui/PriceCompareViewController.h
            ui/PriceChartItem.cpp ui/PriceChartItem.h
            ui/TipScreens.cpp ui/TipScreens.h
        QML_FILES
            ui/TipsView.qml ui/TipsSettingView.qml ui/SalePriceView.qml ui/PriceCompareView.qml
            ui/TipInputRow.qml ui/TipResultRow.qml ui/TipSegmentControl.qml ui/TipInputField.qml
            ui/TipHelpButton.qml
        SCREENS
            TipsViewController=ui/TipsView.qml
            TipsSettingTableViewController=ui/TipsSettingView.qml
            SalePriceViewController=ui/SalePriceView.qml
            PriceCompareViewController=ui/PriceCompareView.qml
        LIBS pk_tip pk_app pk_numpad_ui
        DEPENDENCIES Pocketkit.NumPad QtQuick
        REGISTER registerTipTour
    )

    if(POCKETKIT_BUILD_TESTS)
        find_package(Qt6 REQUIRED COMPONENTS Test)
        # The controllers, headless, typed key by key on the real pad, in two regions.
        foreach(region en_US de_DE)
            pk_add_test(tip_controller_tests_${region}
                SOURCES ui/TipsViewController_test.cpp ui/SalePriceViewController_test.cpp
                        ui/PriceCompareViewController_test.cpp
                LIBS pk_tip_ui
                ENV LANG=${region}.UTF-8 LC_NUMERIC=${region}.UTF-8 LC_TIME=${region}.UTF-8)
        endforeach()
        # The screens off screen: they load without a QML warning and a tap reaches the pad.
        pk_add_test(tip_ui_tests
            SOURCES ui/TipScreens_test.cpp
            LIBS pk_tip_ui pk_tip_uiplugin pk_numpad_uiplugin pk_common_uiplugin pk_qthost Qt6::Quick Qt6::QuickControls2 Qt6::Test
            ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)
    endif()
endif()
