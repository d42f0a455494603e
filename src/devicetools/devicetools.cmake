# Level, ruler, flashlight and random numbers: their rules (Qt-free core pk_devicetools) and
# their screens (QML module Pocketkit.DeviceTools).

add_library(pk_devicetools STATIC
    InclinometerMath.cpp InclinometerMath.h
    RulerScale.cpp RulerScale.h
    FlashlightEffects.cpp FlashlightEffects.h
    RandomNumber.cpp RandomNumber.h
)
target_include_directories(pk_devicetools PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pk_devicetools PUBLIC pk_platform)

pk_add_test(devicetools_tests
    SOURCES InclinometerMath_test.cpp RulerScale_test.cpp FlashlightEffects_test.cpp RandomNumber_test.cpp
    LIBS pk_devicetools)

# pocketkit-cli random, run as a user runs it.
pk_add_test(random_cli_tests SOURCES RandomCommand_test.cpp)
if(TARGET random_cli_tests)
    target_compile_definitions(random_cli_tests PRIVATE POCKETKIT_CLI="$<TARGET_FILE:pocketkit-cli>")
    add_dependencies(random_cli_tests pocketkit-cli)
endif()
