# Currency converter: favourites, conversion and the rate update (Qt-free core pk_currency),
# and its screens (QML module Pocketkit.Currency).

add_library(pk_currency STATIC
    CurrencyRecord.cpp CurrencyRecord.h
    CurrencyFavorites.cpp CurrencyFavorites.h
    CurrencyRateFile.cpp CurrencyRateFile.h
    CurrencyRateUpdater.cpp CurrencyRateUpdater.h
    EcbReferenceRates.cpp EcbReferenceRates.h
)
target_include_directories(pk_currency PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_currency PUBLIC pk_app pk_numpad PRIVATE ICU::i18n ICU::uc)

pk_add_test(currency_tests
    SOURCES CurrencyFavorites_test.cpp CurrencyRateFile_test.cpp CurrencyRateUpdater_test.cpp
            EcbReferenceRates_test.cpp
    LIBS pk_currency)
if(TARGET currency_tests)
    target_compile_definitions(currency_tests PRIVATE
        CURRENCY_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata")
endif()

# The pocketkit-cli currency commands, run as a user runs them.
pk_add_test(currency_cli_tests SOURCES CurrencyCommands_test.cpp LIBS pk_currency)
if(TARGET currency_cli_tests)
    target_compile_definitions(currency_cli_tests PRIVATE
        POCKETKIT_CLI="$<TARGET_FILE:pocketkit-cli>" CURRENCY_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata")
    add_dependencies(currency_cli_tests pocketkit-cli)
endif()
