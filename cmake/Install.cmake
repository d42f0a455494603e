# Install rules: `cmake --install build --prefix P` lays out
#   P/bin/pocketkit, P/bin/pocketkit-cli
#   P/<libdir>/pocketkit/            the media module
#   P/libexec/pocketkit/             the Apertium launcher
#   P/share/pocketkit/               resources (string tables, lists, help page, web-app list)
#                                    and downloads (the bundled alarm sounds and clock faces)
#   P/share/applications, metainfo, icons/hicolor, man/man1, bash-completion
# The installed programs find all of it relative to their own location (../share/pocketkit,
# ../<libdir>/pocketkit, ../libexec/pocketkit), so a prefix can be moved as a whole.

include(GNUInstallDirs)

option(POCKETKIT_TREE_PATHS
    "Let the programs fall back to this source and build tree's resources and downloads" ON)

# The desktop id is written once, in the header the application names it from.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/platform/DesktopEntry.h pk_id_line REGEX "kDesktopId\\[\\] = ")
string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" POCKETKIT_APP_ID "${pk_id_line}")
set(pk_data ${PROJECT_SOURCE_DIR}/data)
foreach(file ${POCKETKIT_APP_ID}.desktop ${POCKETKIT_APP_ID}.metainfo.xml icons/${POCKETKIT_APP_ID}.svg)
    if(NOT EXISTS ${pk_data}/${file})
        message(FATAL_ERROR "data/${file} is missing: its name must follow the desktop id ${POCKETKIT_APP_ID}")
    endif()
endforeach()

set(POCKETKIT_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/pocketkit)
set(POCKETKIT_DATADIR ${CMAKE_INSTALL_DATADIR}/pocketkit)
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
    message(WARNING "The programs look for their data in ../share/pocketkit beside bin/")
endif()
# The private folder as seen from bin/ (../lib/pocketkit, or ../lib/<multiarch>/pocketkit).
file(RELATIVE_PATH pk_private_from_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${POCKETKIT_PRIVATE_LIBDIR})
set(pk_private_define "POCKETKIT_PRIVATE_DIR_FROM_BIN=\"${pk_private_from_bin}\"")
set(POCKETKIT_LIBEXECDIR ${CMAKE_INSTALL_LIBEXECDIR}/pocketkit)
file(RELATIVE_PATH pk_libexec_from_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${POCKETKIT_LIBEXECDIR})
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/converters/translator/LocalApertium.cpp
    DIRECTORY ${PROJECT_SOURCE_DIR}/src/converters
    APPEND PROPERTY COMPILE_DEFINITIONS "POCKETKIT_LIBEXEC_DIR_FROM_BIN=\"${pk_libexec_from_bin}\"")

if(NOT POCKETKIT_TREE_PATHS)
    # Packages carry no path of the tree they were built in.
    foreach(entry "foundation;Resources.cpp" "planners;ui/alarm/AlarmUi.cpp")
        list(GET entry 0 dir)
        list(GET entry 1 source)
        set(source ${PROJECT_SOURCE_DIR}/src/${dir}/${source})
        get_property(defs SOURCE ${source} DIRECTORY ${PROJECT_SOURCE_DIR}/src/${dir} PROPERTY COMPILE_DEFINITIONS)
        list(FILTER defs EXCLUDE REGEX "^POCKETKIT_(SOURCE_RESOURCES|BUILD_STRINGS|BUILD_DOWNLOADS)=")
        set_property(SOURCE ${source} DIRECTORY ${PROJECT_SOURCE_DIR}/src/${dir} PROPERTY COMPILE_DEFINITIONS "${defs}")
    endforeach()
endif()

install(TARGETS pocketkit-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The notes on where pictures come from (SOURCES.md) stay in the tree; the package's copyright
# file carries them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${POCKETKIT_DATADIR}/resources
    PATTERN "*.md" EXCLUDE)
# The string tables, built from po/.
install(DIRECTORY ${POCKETKIT_STRINGS_DIR}/ DESTINATION ${POCKETKIT_DATADIR}/resources/strings
    PATTERN made EXCLUDE)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/apertium-loopback DESTINATION ${POCKETKIT_LIBEXECDIR})
install(FILES ${pk_data}/man/pocketkit-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pk_data}/completion/pocketkit-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

if(POCKETKIT_BUILD_UI)
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/platform/qt/QtMediaModule.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/src/platform/qt
        APPEND PROPERTY COMPILE_DEFINITIONS ${pk_private_define})

    install(TARGETS pocketkit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${pk_data}/man/pocketkit.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(TARGETS pocketkit_media LIBRARY DESTINATION ${POCKETKIT_PRIVATE_LIBDIR})
    install(DIRECTORY ${CMAKE_BINARY_DIR}/downloads/ DESTINATION ${POCKETKIT_DATADIR}/downloads
        PATTERN made EXCLUDE)

    install(FILES ${pk_data}/${POCKETKIT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${pk_data}/${POCKETKIT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    set(pk_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${pk_data}/icons/${POCKETKIT_APP_ID}.svg DESTINATION ${pk_icons}/scalable/apps)

    # The PNG sizes, rendered from the SVG (Debian's librsvg2-bin).
    find_program(PK_RSVG_CONVERT rsvg-convert)
    if(PK_RSVG_CONVERT)
        set(pngs)
        foreach(size 48 64 128 256)
            set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${POCKETKIT_APP_ID}.png)
            add_custom_command(OUTPUT ${png}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                COMMAND ${PK_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${pk_data}/icons/${POCKETKIT_APP_ID}.svg
                DEPENDS ${pk_data}/icons/${POCKETKIT_APP_ID}.svg
                COMMENT "Rendering the ${size} pixel application icon"
                VERBATIM)
            list(APPEND pngs ${png})
            install(FILES ${png} DESTINATION ${pk_icons}/${size}x${size}/apps)
        endforeach()
        add_custom_target(pk_app_icons ALL DEPENDS ${pngs})
    else()
        message(WARNING "rsvg-convert not found (tools/install-deps installs librsvg2-bin): "
            "only the scalable icon is installed")
    endif()
endif()

# Installed to a temporary prefix that is then moved away from the trees, the programs start and
# find everything they need; the desktop entry, AppStream data and manual page are checked by
# their own validators.
if(POCKETKIT_BUILD_TESTS AND POCKETKIT_BUILD_UI)
    add_executable(media-module-probe ${PROJECT_SOURCE_DIR}/src/platform/qt/MediaModuleProbe.cpp)
    target_link_libraries(media-module-probe PRIVATE pk_qthost Qt6::Gui)
    set_target_properties(media-module-probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    find_program(PK_DESKTOP_FILE_VALIDATE desktop-file-validate)
    find_program(PK_APPSTREAMCLI appstreamcli)
    add_test(NAME install_runs_from_prefix
        COMMAND ${CMAKE_COMMAND} -E env
            SOURCE_DIR=${PROJECT_SOURCE_DIR} BUILD_DIR=${CMAKE_BINARY_DIR} APP_ID=${POCKETKIT_APP_ID}
            DESKTOP_FILE_VALIDATE=${PK_DESKTOP_FILE_VALIDATE} APPSTREAMCLI=${PK_APPSTREAMCLI}
            ${PROJECT_SOURCE_DIR}/tools/check-install)
    set_tests_properties(install_runs_from_prefix PROPERTIES TIMEOUT 600)
endif()
