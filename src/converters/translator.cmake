# Translator: the language table, the two translation services, the loopback Apertium server
# (Qt-free core pk_translator), its command, and its screens (QML module Pocketkit.Translator).

# What the launcher knows of the tools this folder adds.
pk_add_tool(translator DESCRIPTOR TranslatorTools.cpp)

add_library(pk_translator STATIC
    translator/GoogleTranslateLanguage.cpp translator/GoogleTranslateLanguage.h
    translator/TranslationText.cpp translator/TranslationText.h
    translator/TranslationService.cpp translator/TranslationService.h
    translator/LocalApertium.cpp translator/LocalApertium.h
    translator/TranslatorFavorites.cpp translator/TranslatorFavorites.h
)
target_include_directories(pk_translator PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_translator PUBLIC pk_foundation PRIVATE ICU::i18n ICU::uc)

# The launcher beside the build's programs, where LocalApertium looks for it.
configure_file(${CMAKE_SOURCE_DIR}/tools/apertium-loopback ${CMAKE_BINARY_DIR}/tools/apertium-loopback COPYONLY)

pk_add_test(translator_core_tests
    SOURCES translator/TranslatorCore_test.cpp
    LIBS pk_translator)

# pocketkit-cli translate, run as a user runs it, against a loopback server.
pk_add_test(translator_cli_tests SOURCES translator/TranslateCommand_test.cpp LIBS pk_httplib CLI)

# A real APy on loopback (skipped where apertium-apy is not installed).
pk_add_test(translator_apertium_tests SOURCES translator/Apertium_test.cpp LIBS pk_translator pk_httplib)

# The screens: static QML module Pocketkit.Translator (controllers QtCore-only, views in QML).
if(POCKETKIT_BUILD_UI)
    pk_add_tool_module(pk_translator_ui
        URI Pocketkit.Translator
        SOURCES
            translator/ui/TranslatorMainViewController.cpp translator/ui/TranslatorMainViewController.h
            translator/ui/TranslatorViewController.cpp translator/ui/TranslatorViewController.h
            translator/ui/TranslatorFavoriteViewController.cpp translator/ui/TranslatorFavoriteViewController.h
            translator/ui/TranslatorScreens.cpp translator/ui/TranslatorScreens.h
        QML_FILES
            translator/ui/TranslatorMainView.qml translator/ui/TranslatorView.qml
            translator/ui/TranslatorFavoriteView.qml
        SCREENS
            TranslatorMainViewController=translator/ui/TranslatorMainView.qml
        LIBS pk_translator pk_app
        REGISTER registerTranslatorTour
    )
    target_include_directories(pk_translator_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/translator/ui)

    if(POCKETKIT_BUILD_TESTS)
        # The controllers, headless, with the platform faked.
        pk_add_test(translator_controller_tests
            SOURCES translator/ui/TranslatorControllers_test.cpp
            LIBS pk_translator_ui)
        # The AJAX protocol through the desktop host's GET against a loopback server.
        pk_add_test(translator_http_tests
            SOURCES translator/ui/TranslatorHttp_test.cpp
            LIBS pk_translator_ui pk_qthost pk_httplib Qt6::Core Qt6::Network
            ENV QT_QPA_PLATFORM=offscreen POCKETKIT_TRANSLATION_SERVICE=ajax)
    endif()
endif()
