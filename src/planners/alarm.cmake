# Alarm clock: the alarm file, its rules and the ringing engine (Qt-free core pk_alarm), and its
# screens (QML module Pocketkit.AlarmClock).

# What the launcher knows of the tools this folder adds.
pk_add_tool(alarm DESCRIPTOR AlarmTools.cpp)

add_library(pk_alarm STATIC
    AlarmStore.cpp AlarmStore.h
    AlarmRules.cpp AlarmRules.h
    AlarmClock.cpp AlarmClock.h
    AlarmClockFace.cpp AlarmClockFace.h
    AlarmPack.cpp AlarmPack.h
)
target_include_directories(pk_alarm PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_alarm PUBLIC pk_foundation PRIVATE pk_pcalendar ICU::i18n ICU::uc PkgConfig::MINIZIP)

# Berlin has daylight saving, so the calendar rules meet its changes.
pk_add_test(alarm_tests
    SOURCES AlarmRules_test.cpp AlarmClock_test.cpp AlarmClockFace_test.cpp
    LIBS pk_alarm
    ENV TZ=Europe/Berlin)

# pocketkit-cli alarms, run as a user runs it.
pk_add_test(alarm_cli_tests SOURCES AlarmsCommand_test.cpp LIBS pk_alarm CLI ENV TZ=Europe/Berlin)

# The screens: static QML module Pocketkit.AlarmClock (controllers QtCore-only, views in QML).
if(POCKETKIT_BUILD_UI)
    pk_add_tool_module(pk_alarm_ui
        URI Pocketkit.AlarmClock
        SOURCES
            ui/alarm/AlarmUi.cpp ui/alarm/AlarmUi.h
            ui/alarm/AlarmClockViewController.cpp ui/alarm/AlarmClockViewController.h
            ui/alarm/AlarmFacePiece.cpp ui/alarm/AlarmFacePiece.h
            ui/alarm/AlarmSettingsViewController.cpp ui/alarm/AlarmSettingsViewController.h
            ui/alarm/AlarmAddViewController.cpp ui/alarm/AlarmAddViewController.h
            ui/alarm/AlarmStyleViewController.cpp ui/alarm/AlarmStyleViewController.h
            ui/alarm/AlarmSoundViewController.cpp ui/alarm/AlarmSoundViewController.h
            ui/alarm/AlarmRingViewController.cpp ui/alarm/AlarmRingViewController.h
            ui/alarm/AlarmMusicPickerViewController.cpp ui/alarm/AlarmMusicPickerViewController.h
            ui/alarm/AlarmScreens.cpp ui/alarm/AlarmScreens.h
        QML_FILES
            ui/alarm/AlarmRow.qml ui/alarm/AlarmSectionTitle.qml
            ui/alarm/AlarmClockView.qml ui/alarm/AlarmSettingsView.qml ui/alarm/AlarmAddView.qml
            ui/alarm/AlarmStyleView.qml ui/alarm/AlarmSoundView.qml ui/alarm/AlarmRingOverlay.qml
            ui/alarm/AlarmDownloadPanel.qml ui/alarm/AlarmMusicPickerView.qml
        SCREENS
            AlarmClockViewController=ui/alarm/AlarmClockView.qml
            AlarmSettingsViewController=ui/alarm/AlarmSettingsView.qml
            AlarmAddViewController=ui/alarm/AlarmAddView.qml
            AlarmStyleViewController=ui/alarm/AlarmStyleView.qml
            AlarmSoundViewController=ui/alarm/AlarmSoundView.qml
            AlarmMusicPickerViewController=ui/alarm/AlarmMusicPickerView.qml
        LIBS pk_alarm
        REGISTER registerAlarmClock
    )
    target_include_directories(pk_alarm_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/ui/alarm)

    if(POCKETKIT_BUILD_TESTS)
        # The controllers, headless on the scripted host, in two regions.
        foreach(region en_US de_DE)
            pk_add_test(alarm_controller_tests_${region}
                SOURCES ui/alarm/AlarmControllers_test.cpp
                LIBS pk_alarm_ui
                ENV LANG=${region}.UTF-8 LC_TIME=${region}.UTF-8 TZ=Europe/Berlin)
        endforeach()
        # The screens off screen in one navigation stack, on the scripted host's clock.
        pk_add_test(alarm_ui_tests
            SOURCES ui/alarm/AlarmScreens_test.cpp
            LIBS pk_alarm_ui pk_alarm_uiplugin pk_common_uiplugin pk_qthost Qt6::Quick Qt6::QuickControls2 Qt6::Test
            ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software LANG=en_US.UTF-8 LC_TIME=en_US.UTF-8
                TZ=Europe/Berlin)
        # Sound and pack downloads over real HTTP: QtHost against a loopback server started by
        # the test; and the bundled copy when no server is set.
        pk_add_test(alarm_http_tests
            SOURCES ui/alarm/AlarmSoundDownloadHttp_test.cpp ui/alarm/AlarmPackDownloadHttp_test.cpp
                ui/alarm/AlarmNotificationSound_test.cpp ui/alarm/AlarmMusicLibrary_test.cpp
            LIBS pk_alarm_ui pk_qthost pk_httplib PkgConfig::MINIZIP PkgConfig::TAGLIB Qt6::Core Qt6::Network
            ENV QT_QPA_PLATFORM=offscreen)
        # Song tags are read by the media module, which the host looks for beside the program.
        if(TARGET alarm_http_tests)
            add_dependencies(alarm_http_tests pocketkit_media)
            add_custom_command(TARGET alarm_http_tests POST_BUILD
                COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:pocketkit_media>
                    $<TARGET_FILE_DIR:alarm_http_tests>)
        endif()
        # The real application started for an alarm, and a second one on the same home.
        pk_add_test(alarm_ring_start_tests
            SOURCES ui/alarm/AlarmRingStart_test.cpp
            LIBS pk_alarm Qt6::Core
            ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)
        if(TARGET alarm_ring_start_tests)
            add_dependencies(alarm_ring_start_tests pocketkit)
            set_property(TEST alarm_ring_start_tests APPEND PROPERTY ENVIRONMENT "POCKETKIT_APP=$<TARGET_FILE:pocketkit>")
        endif()
    endif()
endif()

# The clock faces' pictures (theme 1 ships in resources/Images/Alarm; the packs of themes 2 to
# 10 are downloads), drawn by tools/alarm/render_faces.cpp.
if(POCKETKIT_BUILD_UI)
    add_executable(alarm-face-pictures ${CMAKE_SOURCE_DIR}/tools/alarm/render_faces.cpp)
    target_link_libraries(alarm-face-pictures PRIVATE pk_alarm Qt6::Gui PkgConfig::MINIZIP)
endif()

# The downloads bundled with the application: the sounds and packs of the download site, made at
# build time into the build tree's "downloads" folder. With an empty download server setting the
# alarm clock installs them from there (a copy installed beside the program wins).
if(POCKETKIT_BUILD_UI)
    set(PK_ALARM_DOWNLOADS ${CMAKE_BINARY_DIR}/downloads)
    add_custom_command(
        OUTPUT ${PK_ALARM_DOWNLOADS}/made
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${PK_ALARM_DOWNLOADS}
        COMMAND ${CMAKE_COMMAND} -E env ALARM_FACE_PICTURES=$<TARGET_FILE:alarm-face-pictures>
                ${CMAKE_SOURCE_DIR}/tools/alarm/make-download-site ${PK_ALARM_DOWNLOADS}
        COMMAND ${CMAKE_COMMAND} -E touch ${PK_ALARM_DOWNLOADS}/made
        DEPENDS alarm-face-pictures ${CMAKE_SOURCE_DIR}/tools/alarm/make-download-site
        COMMENT "Making the bundled alarm sounds and clock-face packs"
        VERBATIM)
    add_custom_target(pk_alarm_downloads DEPENDS ${PK_ALARM_DOWNLOADS}/made)
    add_dependencies(pk_alarm_ui pk_alarm_downloads)
    # On the one file that reads it: an absolute path on the whole target would keep every one of
    # its files from the compiler cache in another checkout.
    set_source_files_properties(ui/alarm/AlarmUi.cpp PROPERTIES
        COMPILE_DEFINITIONS "POCKETKIT_BUILD_DOWNLOADS=\"${PK_ALARM_DOWNLOADS}\"")
endif()
