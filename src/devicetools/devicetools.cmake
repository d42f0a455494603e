# Level, ruler, flashlight and random numbers: their rules (Qt-free core pk_devicetools) and
# their screens (QML module Pocketkit.DeviceTools).

# What the launcher knows of the tools this folder adds.
pk_add_tool(devicetools DESCRIPTOR DeviceTools.cpp)

add_library(pk_devicetools STATIC
    InclinometerMath.cpp InclinometerMath.h
    RulerScale.cpp RulerScale.h
    PhysicalRuler.cpp PhysicalRuler.h
    FlashlightEffects.cpp FlashlightEffects.h
    RandomNumber.cpp RandomNumber.h
    MirrorGestures.cpp MirrorGestures.h
)
target_include_directories(pk_devicetools PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_devicetools PUBLIC pk_platform)

pk_add_test(devicetools_tests
    SOURCES InclinometerMath_test.cpp RulerScale_test.cpp PhysicalRuler_test.cpp FlashlightEffects_test.cpp RandomNumber_test.cpp
    LIBS pk_devicetools)

# pocketkit-cli random, run as a user runs it.
pk_add_test(random_cli_tests SOURCES RandomCommand_test.cpp CLI)

# The screens: static QML module Pocketkit.DeviceTools (controllers QtCore-only, views in QML).
if(POCKETKIT_BUILD_UI)
    pk_add_tool_module(pk_devicetools_ui
        URI Pocketkit.DeviceTools
        SOURCES
            ui/InclinometerViewController.cpp ui/InclinometerViewController.h
            ui/RulerViewController.cpp ui/RulerViewController.h
            ui/RulerTicks.cpp ui/RulerTicks.h
            ui/FlashlightViewController.cpp ui/FlashlightViewController.h
            ui/RandomViewController.cpp ui/RandomViewController.h
            ui/DeviceToolsScreens.cpp ui/DeviceToolsScreens.h
            ui/PictureViewController.cpp ui/PictureViewController.h
            ui/BatteryViewControllerV2.cpp ui/BatteryViewControllerV2.h
            ui/SysInfoViewController.cpp ui/SysInfoViewController.h
            ui/MirrorViewController.cpp ui/MirrorViewController.h
        QML_FILES
            ui/InclinometerView.qml ui/SurfaceLevelView.qml ui/BarLevelView.qml ui/CalibrationView.qml
            ui/ClinometerToolbar.qml ui/ToolbarIconButton.qml
            ui/RulerView.qml ui/RulerScaleView.qml
            ui/FlashlightView.qml
            ui/RandomView.qml
            ui/PictureView.qml
            ui/BatteryView.qml
            ui/SysInfoView.qml ui/SysInfoPieChartView.qml ui/SysInfoColorIndexView.qml
            ui/MirrorView.qml
        SCREENS
            InclinometerViewController=ui/InclinometerView.qml
            RulerViewController=ui/RulerView.qml
            FlashlightViewController=ui/FlashlightView.qml
            RandomViewController=ui/RandomView.qml
            PictureViewController=ui/PictureView.qml
            BatteryViewControllerV2=ui/BatteryView.qml
            SysInfoViewController=ui/SysInfoView.qml
            MirrorViewController=ui/MirrorView.qml
        LIBS pk_devicetools pk_pictures pk_sysinfo pk_app pk_numpad_ui pk_common_ui Qt6::Multimedia
        DEPENDENCIES Pocketkit.NumPad QtQuick
        REGISTER registerDeviceToolsScreens
    )

    if(POCKETKIT_BUILD_TESTS)
        # The controllers, headless on the virtual clock, in two regions.
        foreach(region en_US de_DE)
            pk_add_test(devicetools_controller_tests_${region}
                SOURCES ui/DeviceToolsControllers_test.cpp
                LIBS pk_devicetools_ui
                ENV LANG=${region}.UTF-8 LC_NUMERIC=${region}.UTF-8)
        endforeach()
        pk_add_test(picture_viewer_tests SOURCES ui/PictureViewController_test.cpp LIBS pk_devicetools_ui)
        # The screens open offscreen and draw.
        find_package(Qt6 REQUIRED COMPONENTS Test)
        pk_add_test(system_tools_view_tests
            SOURCES ui/SystemToolsViews_test.cpp
            LIBS pk_devicetools_ui pk_devicetools_uiplugin pk_numpad_uiplugin pk_common_uiplugin Qt6::Quick
                 Qt6::QuickControls2 Qt6::Test
            ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)
        foreach(region en_US de_DE)
            pk_add_test(system_tools_controller_tests_${region}
                SOURCES ui/SystemToolsControllers_test.cpp
                LIBS pk_devicetools_ui
                ENV LANG=${region}.UTF-8 LC_NUMERIC=${region}.UTF-8)
        endforeach()
    endif()
endif()
