# Shared helpers for the subsystem folders.

# Where the data resources (string tables, country and currency lists) live at run time
# when no installed copy is found next to the executable.
set(POCKETKIT_RESOURCE_DIR "${CMAKE_SOURCE_DIR}/resources")

# pk_add_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>])
# One GoogleTest executable, registered with ctest under <name>.
function(pk_add_test name)
    if(NOT POCKETKIT_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    add_test(NAME ${name} COMMAND ${name})
    set(env "POCKETKIT_RESOURCES=${POCKETKIT_RESOURCE_DIR}" "LANG=en_US.UTF-8" "LANGUAGE=" "LC_ALL=" ${T_ENV})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
endfunction()
