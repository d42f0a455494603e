# The Wallet's screens: static QML module Pocketkit.Wallet (controllers QtCore-only, views in QML).
pk_add_tool_module(pk_wallet_ui
    URI Pocketkit.Wallet
    SOURCES
        ui/WalletSessionUi.cpp ui/WalletSessionUi.h
        ui/WalletTypeViewController.cpp ui/WalletTypeViewController.h
        ui/WalletItemsViewController.cpp ui/WalletItemsViewController.h
        ui/WalletItemViewController.cpp ui/WalletItemViewController.h
        ui/WalletEditItemViewController.cpp ui/WalletEditItemViewController.h
        ui/WalletSettingsViewController.cpp ui/WalletSettingsViewController.h
        ui/WalletKdbxPasswordViewController.cpp ui/WalletKdbxPasswordViewController.h
        ui/SecuritySaleViewController.cpp ui/SecuritySaleViewController.h
        ui/WalletTypeAddViewController.cpp ui/WalletTypeAddViewController.h
        ui/WalletScreens.cpp ui/WalletScreens.h
    QML_FILES
        ui/WalletIcon.qml ui/WalletChoiceList.qml
        ui/WalletTypeView.qml ui/WalletItemsView.qml ui/WalletItemView.qml ui/WalletEditItemView.qml
        ui/WalletSettingsView.qml ui/WalletKdbxPasswordView.qml ui/SecuritySaleView.qml ui/WalletTypeAddView.qml ui/EditWalletFieldView.qml
        ui/WalletFieldTypeView.qml ui/WalletFieldStyleView.qml ui/WalletIconSelectView.qml
    SCREENS
        WalletTypeViewController=ui/WalletTypeView.qml
        WalletItemsViewController=ui/WalletItemsView.qml
        WalletItemViewController=ui/WalletItemView.qml
        WalletEditItemViewController=ui/WalletEditItemView.qml
        WalletSettingsViewController=ui/WalletSettingsView.qml
        WalletKdbxPasswordViewController=ui/WalletKdbxPasswordView.qml
        SecuritySaleViewController=ui/SecuritySaleView.qml
        WalletTypeAddViewController=ui/WalletTypeAddView.qml
        EditWalletFieldViewController=ui/EditWalletFieldView.qml
        WalletFieldTypeViewController=ui/WalletFieldTypeView.qml
        WalletFieldStyleViewController=ui/WalletFieldStyleView.qml
        WalletIconSelectViewController=ui/WalletIconSelectView.qml
    LIBS pk_wallet pk_wallet_kdbx pk_app pk_app_ui pk_pictures pk_devicetools_ui pk_common_ui
    REGISTER registerWalletTour
)
target_include_directories(pk_wallet_ui PRIVATE ${CMAKE_SOURCE_DIR}/src/devicetools/ui ${CMAKE_SOURCE_DIR}/src/app/ui/passcode)

if(POCKETKIT_BUILD_TESTS)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    # The controllers, headless on the scripted host, in two regions.
    foreach(region en_US de_DE)
        pk_add_test(wallet_controller_tests_${region}
            SOURCES ui/WalletControllers_test.cpp
            LIBS pk_wallet_ui pk_app_ui
            ENV LANG=${region}.UTF-8 LC_ALL=${region}.UTF-8 LANGUAGE=)
    endforeach()
    # The item list in a real window, off screen.
    pk_add_test(wallet_view_tests
        SOURCES ui/WalletItemsView_test.cpp
        LIBS pk_wallet_ui pk_wallet_uiplugin pk_app_ui pk_app_uiplugin pk_common_uiplugin Qt6::Quick Qt6::QuickControls2 Qt6::Test
        ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8)
    # The KeePass rows of the settings in a real window; KeePassXC's command-line tool checks the files.
    pk_add_test(wallet_kdbx_view_tests
        SOURCES ui/WalletKdbxView_test.cpp
        LIBS pk_wallet_ui pk_wallet_uiplugin pk_app_ui pk_app_uiplugin pk_common_uiplugin Qt6::Quick Qt6::QuickControls2 Qt6::Test
        ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8)
endif()
