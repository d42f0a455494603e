# Shared helpers for the subsystem folders.

# Where the data resources (string tables, country and currency lists) live at run time
# when no installed copy is found next to the executable.
set(POCKETKIT_RESOURCE_DIR "${CMAKE_SOURCE_DIR}/resources")

# Tests never reach a public server: the application's default public sources (the ECB's daily
# rates) point at a closed loopback port in every test's environment; tests that fetch start
# their own loopback servers.
set(POCKETKIT_TEST_OFFLINE_SOURCES "POCKETKIT_ECB_RATES=http://127.0.0.1:9/eurofxref-daily.xml")

# pk_add_test(<name> SOURCES <files...> LIBS <targets...> [CLI] [ENV <VAR=value...>])
# One GoogleTest executable, registered with ctest under <name>. CLI: the test runs pocketkit-cli,
# whose path it finds in POCKETKIT_CLI. Paths reach tests through their environment, never as
# compile definitions, so that the compiled objects are the same in every checkout.
function(pk_add_test name)
    if(NOT POCKETKIT_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(T "CLI" "" "SOURCES;LIBS;ENV" ${ARGN})
    # The same sources and libraries as an earlier test of this folder (a loop over regions or
    # zones): one executable, registered once more with this test's environment.
    string(SHA1 key "${CMAKE_CURRENT_SOURCE_DIR}|${T_SOURCES}|${T_LIBS}|${T_CLI}")
    get_property(same GLOBAL PROPERTY POCKETKIT_TEST_${key})
    if(same)
        set(env "POCKETKIT_RESOURCES=${POCKETKIT_RESOURCE_DIR}" "LANG=en_US.UTF-8" "LANGUAGE=" "LC_ALL="
            ${POCKETKIT_TEST_OFFLINE_SOURCES})
        if(T_CLI)
            list(APPEND env "POCKETKIT_CLI=$<TARGET_FILE:pocketkit-cli>")
        endif()
        add_test(NAME ${name} COMMAND ${same})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env};${T_ENV}" TIMEOUT 900)
        return()
    endif()
    set_property(GLOBAL PROPERTY POCKETKIT_TEST_${key} ${name})
    add_executable(${name} ${T_SOURCES})
    # moc only for test files that declare Qt objects themselves.
    foreach(src IN LISTS T_SOURCES)
        if(src MATCHES "\\.(cpp|h)$")
            file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${src} qobject REGEX "Q_OBJECT|Q_GADGET")
            if(qobject)
                set_target_properties(${name} PROPERTIES AUTOMOC ON)
            endif()
        endif()
    endforeach()
    target_link_libraries(${name} PRIVATE ${T_LIBS} pk_fakehost GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    # Qt adds -fPIC to the targets that link it; every test takes it, so that one precompiled
    # header serves tests with and without Qt.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${name} PRIVATE -fPIC)
    pk_test_precompiled_headers(${name} "${T_LIBS}")
    set(env ${T_ENV})
    if(T_CLI)
        list(APPEND env "POCKETKIT_CLI=$<TARGET_FILE:pocketkit-cli>")
        add_dependencies(${name} pocketkit-cli)
    endif()
    set_target_properties(${name} PROPERTIES POCKETKIT_TEST_ENV "${env}")
    pk_add_test_run(${name} ${name})
endfunction()

# pk_add_test_run(<name> <test executable target> [ENV <VAR=value...>])
# Registers the executable of an earlier pk_add_test once more under <name> with further
# environment (another region, another time zone): one binary, several runs.
function(pk_add_test_run name executable)
    if(NOT POCKETKIT_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(R "" "" "ENV" ${ARGN})
    get_target_property(base_env ${executable} POCKETKIT_TEST_ENV)
    if(NOT base_env)
        set(base_env "")
    endif()
    add_test(NAME ${name} COMMAND ${executable})
    set(env "POCKETKIT_RESOURCES=${POCKETKIT_RESOURCE_DIR}" "LANG=en_US.UTF-8" "LANGUAGE=" "LC_ALL="
        ${POCKETKIT_TEST_OFFLINE_SOURCES} ${base_env} ${R_ENV})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
endfunction()

# Precompiled headers for the tests: GoogleTest (and QtQuick/QtTest for the tests that link Qt
# Quick) compiled once into a header every test file of the build reuses.
function(pk_test_precompiled_headers name libs)
    if(NOT POCKETKIT_TEST_PCH)
        return()
    endif()
    # Tests that link Qt Quick share a second header with the Qt Quick and QtTest headers on top.
    set(pch pk_test_pch)
    foreach(lib IN LISTS libs)
        if(lib STREQUAL "Qt6::Quick")
            set(pch pk_quick_test_pch)
        endif()
    endforeach()
    if(TARGET ${pch})
        target_precompile_headers(${name} REUSE_FROM ${pch})
    endif()
endfunction()

# qt_add_qml_module with the Qt code generators switched on for that target only (they are off
# for the Qt-free libraries and their tests).
# The QML is compiled to byte code only: the C++ that ahead-of-time compilation generates for
# every binding costs far more build time than it saves at run time on these small views.
#
# The generated C++ of the views (one file of byte code per QML file, each reading Qt's QML
# headers) is compiled as one unit per module, which includes the generated files by paths
# relative to itself (so that the compiler cache serves every checkout): the headers are read
# once per module, not once per view.
function(pk_add_qml_module target)
    set(CMAKE_AUTOMOC ON)
    qt_add_qml_module(${target} ${ARGN})
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS "--only-bytecode")
    get_target_property(sources ${target} SOURCES)
    set(views "")
    foreach(source IN LISTS sources)
        if(source MATCHES "/\\.rcc/qmlcache/.*_(qml|js|mjs)\\.cpp$")
            list(APPEND views ${source})
        endif()
    endforeach()
    if(views)
        set(unit ${CMAKE_CURRENT_BINARY_DIR}/${target}_views.cpp)
        set(content "// Generated by pk_add_qml_module: the compiled views of ${target} in one unit.\n")
        foreach(view IN LISTS views)
            file(RELATIVE_PATH relative ${CMAKE_CURRENT_BINARY_DIR} ${view})
            string(APPEND content "#include \"${relative}\"\n")
        endforeach()
        file(CONFIGURE OUTPUT ${unit} CONTENT "${content}")
        set_source_files_properties(${views} PROPERTIES HEADER_FILE_ONLY ON)
        target_sources(${target} PRIVATE ${unit})
        set_source_files_properties(${unit} PROPERTIES OBJECT_DEPENDS "${views}")
    endif()
endfunction()

# pk_add_tool(<name> DESCRIPTOR <source>)
# Describes a folder's tools: <source> defines `std::vector<ToolModule> pk::toolModules_<name>()`
# (foundation/ToolModule.h). The descriptions join the catalogue that the registry, the launcher's
# pictures and the start-up read (pk_tool_catalog), so adding a tool edits no central table.
function(pk_add_tool name)
    cmake_parse_arguments(T "" "DESCRIPTOR" "" ${ARGN})
    if(NOT T_DESCRIPTOR)
        message(FATAL_ERROR "pk_add_tool(${name}): DESCRIPTOR is required")
    endif()
    string(MAKE_C_IDENTIFIER "${name}" id)
    add_library(pk_${id}_tool STATIC ${T_DESCRIPTOR})
    target_link_libraries(pk_${id}_tool PUBLIC pk_foundation)
    set_property(GLOBAL APPEND PROPERTY POCKETKIT_TOOLS ${id})
    set_property(GLOBAL APPEND PROPERTY POCKETKIT_TOOL_DESCRIPTORS ${CMAKE_CURRENT_SOURCE_DIR}/${T_DESCRIPTOR})
endfunction()

# pk_tool_catalog(<target>)
# Called once every folder is added: the library <target> holds every tool pk_add_tool described
# and defines toolModules() over them, ordered by ID.
function(pk_tool_catalog target)
    get_property(tools GLOBAL PROPERTY POCKETKIT_TOOLS)
    set(declarations "")
    set(calls "")
    foreach(id IN LISTS tools)
        string(APPEND declarations "std::vector<ToolModule> toolModules_${id}();\n")
        string(APPEND calls "        for (ToolModule& m : toolModules_${id}()) all.push_back(m);\n")
    endforeach()
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    file(CONFIGURE OUTPUT ${generated} CONTENT
"// Generated by pk_tool_catalog from the tools the build describes.
#include \"foundation/ToolModule.h\"

#include <algorithm>

namespace pk {

${declarations}
const std::vector<ToolModule>& toolModules() {
    static const std::vector<ToolModule> modules = [] {
        std::vector<ToolModule> all;
${calls}        std::stable_sort(all.begin(), all.end(),
                         [](const ToolModule& a, const ToolModule& b) { return a.toolId < b.toolId; });
        return all;
    }();
    return modules;
}

const ToolModule* findToolModule(std::int64_t toolId) {
    for (const ToolModule& m : toolModules())
        if (m.toolId == toolId) return &m;
    return nullptr;
}

}  // namespace pk
" @ONLY)
    add_library(${target} STATIC ${generated})
    target_link_libraries(${target} PUBLIC pk_foundation)
    foreach(id IN LISTS tools)
        target_link_libraries(${target} PRIVATE pk_${id}_tool)
    endforeach()
endfunction()

# pk_add_tool_module(<target> URI <Pocketkit.Name>
#                    [SOURCES <controllers...>] [QML_FILES <views...>]
#                    [SCREENS <ControllerName>=<qml file as listed in QML_FILES>...]
#                    [LIBS <libraries...>] [DEPENDENCIES <QML modules...>] [IMPORTS <QML modules...>]
#                    [REGISTER <function in namespace pk, called once at start>])
# One tool's screens as a static QML module. The module registers its screens with the screen
# catalog and joins the application: the shell links, imports and registers every module
# declared this way, so adding a tool never edits the shell.
function(pk_add_tool_module target)
    if(NOT POCKETKIT_BUILD_UI)
        return()
    endif()
    cmake_parse_arguments(M "" "URI;REGISTER" "SOURCES;QML_FILES;SCREENS;LIBS;DEPENDENCIES;IMPORTS" ${ARGN})
    if(NOT M_URI)
        message(FATAL_ERROR "pk_add_tool_module(${target}): URI is required")
    endif()
    string(REPLACE "." "/" uri_path "${M_URI}")
    string(MAKE_C_IDENTIFIER "${target}" id)

    set(calls "")
    set(names "")
    foreach(screen IN LISTS M_SCREENS)
        if(NOT screen MATCHES "^([A-Za-z0-9_]+)=(.+)$")
            message(FATAL_ERROR "pk_add_tool_module(${target}): SCREENS takes Name=file.qml, not '${screen}'")
        endif()
        set(name "${CMAKE_MATCH_1}")
        set(file "${CMAKE_MATCH_2}")
        if(NOT file IN_LIST M_QML_FILES)
            message(FATAL_ERROR "pk_add_tool_module(${target}): screen ${name} shows ${file}, which is not in QML_FILES")
        endif()
        string(APPEND calls "    ScreenCatalog::registerScreen(\"${name}\", \"qrc:/${uri_path}/${file}\");\n")
        list(APPEND names "${name}")
    endforeach()
    set(declare "")
    if(M_REGISTER)
        set(declare "void ${M_REGISTER}();\n")
        string(APPEND calls "    ${M_REGISTER}();\n")
    endif()
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}_register.cpp")
    file(CONFIGURE OUTPUT "${generated}" CONTENT
"// Generated by pk_add_tool_module: the screens of ${M_URI}.
#include \"foundation/ScreenCatalog.h\"

namespace pk {
${declare}
void registerToolModule_${id}() {
${calls}}

}  // namespace pk
" @ONLY)

    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}_register.h" CONTENT
"#pragma once
// Generated by pk_add_tool_module: registers the screens (and tour stops) of ${M_URI}.
namespace pk {
void registerToolModule_${id}();
}  // namespace pk
" @ONLY)

    set(extra "")
    if(M_DEPENDENCIES)
        list(APPEND extra DEPENDENCIES ${M_DEPENDENCIES})
    endif()
    pk_add_qml_module(${target}
        URI ${M_URI}
        VERSION 1.0
        STATIC
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
        SOURCES ${M_SOURCES} ${generated}
        QML_FILES ${M_QML_FILES}
        IMPORTS Pocketkit.Common ${M_IMPORTS}
        ${extra}
    )
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ui)
        target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/ui)
    endif()
    target_link_libraries(${target} PUBLIC ${M_LIBS} pk_foundation Qt6::Core Qt6::Qml Qt6::Quick)

    set_property(GLOBAL APPEND PROPERTY POCKETKIT_TOOL_MODULES ${target})
    set_property(GLOBAL APPEND PROPERTY POCKETKIT_TOOL_MODULE_IDS ${id})
    set_property(GLOBAL APPEND PROPERTY POCKETKIT_TOOL_MODULE_URIS ${M_URI})
    set_property(GLOBAL APPEND PROPERTY POCKETKIT_TOOL_SCREENS ${names})
endfunction()

# The targets that own the tests' precompiled headers (see pk_test_precompiled_headers).
option(POCKETKIT_TEST_PCH "Precompile GoogleTest (and Qt Quick) for the tests" ON)
if(POCKETKIT_BUILD_TESTS AND POCKETKIT_TEST_PCH)
    # The owners are executables built like the tests (position-independent, as Qt requires),
    # since a precompiled header only serves files compiled with the same code model.
    set(pch_source ${CMAKE_BINARY_DIR}/pk_test_pch.cpp)
    file(CONFIGURE OUTPUT ${pch_source} CONTENT "// Owner of a precompiled header.\nint main() { return 0; }\n")
    add_executable(pk_test_pch EXCLUDE_FROM_ALL ${pch_source})
    set_target_properties(pk_test_pch PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(pk_test_pch PRIVATE -fPIC)
    target_link_libraries(pk_test_pch PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(pk_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>
        <string> <vector> <map> <filesystem> <functional> <memory> <optional>)
    if(POCKETKIT_BUILD_UI)
        find_package(Qt6 REQUIRED COMPONENTS Test)
        add_executable(pk_quick_test_pch EXCLUDE_FROM_ALL ${pch_source})
        set_target_properties(pk_quick_test_pch PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_compile_options(pk_quick_test_pch PRIVATE -fPIC)
        target_link_libraries(pk_quick_test_pch PRIVATE GTest::gtest GTest::gmock
            Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick Qt6::Test)
        target_precompile_headers(pk_quick_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>
            <string> <vector> <map> <filesystem> <functional> <memory> <optional>
            <QtCore/QtCore> <QtGui/QGuiApplication> <QtQml/QQmlEngine> <QtQml/QQmlComponent>
            <QtQuick/QQuickItem> <QtQuick/QQuickWindow> <QtQuick/QQuickView> <QtTest/QTest>)
    endif()
endif()

# Precompiled headers for the application's libraries: the standard headers every library reads
# and, for the libraries over Qt, Qt's object, string, variant and QML registration headers
# (the headers of the compiled views too). Each is compiled once into a header that the libraries
# built with the same flags reuse (pk_precompiled_headers, applied in src/CMakeLists.txt).
option(POCKETKIT_PCH "Precompile the headers the application's libraries share" ON)
if(POCKETKIT_PCH)
    set(pch_library_source ${CMAKE_BINARY_DIR}/pk_library_pch.cpp)
    file(CONFIGURE OUTPUT ${pch_library_source} CONTENT "// Owner of a precompiled header.\n")
    set(pk_standard_pch_headers <string> <string_view> <vector> <array> <map> <optional> <memory>
        <functional> <utility> <cstdint> <algorithm>)
    add_library(pk_core_pch STATIC EXCLUDE_FROM_ALL ${pch_library_source})
    target_precompile_headers(pk_core_pch PRIVATE ${pk_standard_pch_headers})
    if(POCKETKIT_BUILD_UI)
        add_library(pk_qt_pch STATIC EXCLUDE_FROM_ALL ${pch_library_source})
        # Built with the definitions every library over Qt has (Qt Core's): a library may have more
        # (Qt Gui, QML, Qt Quick), but one that lacks a definition the header was made with cannot
        # use it. The QML headers are found without QML's definitions.
        target_link_libraries(pk_qt_pch PRIVATE Qt6::Core)
        target_include_directories(pk_qt_pch PRIVATE $<TARGET_PROPERTY:Qt6::Qml,INTERFACE_INCLUDE_DIRECTORIES>)
        target_precompile_headers(pk_qt_pch PRIVATE ${pk_standard_pch_headers}
            <QObject> <QString> <QStringList> <QVariant> <QVariantList> <QVariantMap>
            <QtQml/qqmlregistration.h> <QtQml/qqml.h> <QtQml/qqmlprivate.h>)
    endif()
endif()

# pk_precompiled_headers(<directory>): every library of the application in <directory> and the
# folders below it reuses the shared precompiled header of its kind (with Qt or without), the
# QML modules' plugins too; the object libraries Qt generates (resources, loaders) keep theirs.
function(pk_precompiled_headers directory)
    if(NOT POCKETKIT_PCH)
        return()
    endif()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        pk_precompiled_headers(${subdirectory})
    endforeach()
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "STATIC_LIBRARY" OR NOT target MATCHES "^pk_" OR target MATCHES "_pch$")
            continue()
        endif()
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(own OR reused)
            continue()
        endif()
        get_target_property(libraries ${target} LINK_LIBRARIES)
        set(pch pk_core_pch)
        if(libraries MATCHES "Qt6::" AND TARGET pk_qt_pch)
            set(pch pk_qt_pch)
        elseif(libraries MATCHES "Qt6::")
            continue()
        endif()
        target_precompile_headers(${target} REUSE_FROM ${pch})
    endforeach()
endfunction()
