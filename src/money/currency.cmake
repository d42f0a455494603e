# Currency converter: favourites, conversion and the rate update (Qt-free core pk_currency),
# and its screens (QML module Pocketkit.Currency).

# What the launcher knows of the tools this folder adds.
pk_add_tool(currency DESCRIPTOR CurrencyTools.cpp)

add_library(pk_currency STATIC
    CurrencyRecord.cpp CurrencyRecord.h
    CurrencyFavorites.cpp CurrencyFavorites.h
    CurrencyRateFile.cpp CurrencyRateFile.h
    CurrencyRateUpdater.cpp CurrencyRateUpdater.h
    CurrencyFormats.cpp CurrencyFormats.h
    EcbReferenceRates.cpp EcbReferenceRates.h
    CurrencyRateSource.cpp CurrencyRateSource.h
)
target_include_directories(pk_currency PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_currency PUBLIC pk_app pk_numpad PRIVATE ICU::i18n ICU::uc PkgConfig::LIBXML2)

pk_add_test(currency_tests
    SOURCES CurrencyFavorites_test.cpp CurrencyRateFile_test.cpp CurrencyRateUpdater_test.cpp
            EcbReferenceRates_test.cpp
    LIBS pk_currency
    ENV CURRENCY_TESTDATA=${CMAKE_CURRENT_SOURCE_DIR}/testdata)

# The pocketkit-cli currency commands, run as a user runs them.
pk_add_test(currency_cli_tests SOURCES CurrencyCommands_test.cpp LIBS pk_currency CLI
    ENV CURRENCY_TESTDATA=${CMAKE_CURRENT_SOURCE_DIR}/testdata)

# The currency converter's screens: the static QML module Pocketkit.Currency.
if(POCKETKIT_BUILD_UI)
    pk_add_tool_module(pk_currency_ui
        URI Pocketkit.Currency
        SOURCES
            ui/CurrencyMainViewController.cpp ui/CurrencyMainViewController.h
            ui/CurrencyViewControllerV2.cpp ui/CurrencyViewControllerV2.h
            ui/CurrencyViewController.cpp ui/CurrencyViewController.h
            ui/CurrencyAddViewController.cpp ui/CurrencyAddViewController.h
            ui/CurrencySettingViewController.cpp ui/CurrencySettingViewController.h
            ui/CurrencyPictures.cpp ui/CurrencyPictures.h
            ui/CurrencyScreens.cpp ui/CurrencyScreens.h
            ui/CurrencyUpdateLink.cpp ui/CurrencyUpdateLink.h
        QML_FILES
            ui/CurrencyMainView.qml ui/CurrencyListView.qml ui/CurrencyPickerView.qml
            ui/CurrencyAddView.qml ui/CurrencySettingView.qml
            ui/CurrencyFlag.qml ui/CurrencyToolbar.qml ui/CurrencyUpdatingAlert.qml ui/CurrencyPad.qml ui/CurrencyPadBody.qml
        SCREENS
            CurrencyMainViewController=ui/CurrencyMainView.qml
            CurrencyAddViewController=ui/CurrencyAddView.qml
            CurrencySettingViewController=ui/CurrencySettingView.qml
        LIBS pk_currency pk_app pk_numpad_ui pk_common_ui
        DEPENDENCIES Pocketkit.NumPad
        REGISTER registerCurrencyTour
    )

    if(POCKETKIT_BUILD_TESTS)
        find_package(Qt6 REQUIRED COMPONENTS Test)
        # Screen controllers, headless with the scripted host.
        pk_add_test(currency_ui_tests
            SOURCES ui/CurrencyControllers_test.cpp
            LIBS pk_currency_ui Qt6::Core)
        # The rate update over real HTTP: QtHost against a loopback server started by the test.
        pk_add_test(currency_http_tests
            SOURCES ui/CurrencyRateUpdateHttp_test.cpp
            LIBS pk_currency_ui pk_qthost pk_httplib Qt6::Core Qt6::Network
            ENV QT_QPA_PLATFORM=offscreen CURRENCY_TESTDATA=${CMAKE_CURRENT_SOURCE_DIR}/testdata)
        # Every screen of the module opens offscreen and draws.
        pk_add_test(currency_view_tests
            SOURCES ui/CurrencyViews_test.cpp
            LIBS pk_currency_ui pk_currency_uiplugin pk_numpad_uiplugin pk_common_uiplugin pk_qthost Qt6::Quick Qt6::QuickControls2 Qt6::Test
            ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)
    endif()
endif()
