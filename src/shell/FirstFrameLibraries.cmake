# Fails when the application, started on an empty home and stopped at the springboard's first
# frame, opens one of the FORBIDDEN libraries (a regular expression). The dynamic loader reports
# every library it opens, at start and later (LD_DEBUG=files).
# cmake -DAPP=... -DHOME=... -DFORBIDDEN=... -P FirstFrameLibraries.cmake
file(REMOVE_RECURSE "${HOME}")
file(MAKE_DIRECTORY "${HOME}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files "POCKETKIT_HOME=${HOME}" QT_QPA_PLATFORM=offscreen
            QT_QUICK_BACKEND=software "${APP}" --first-frame
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE log TIMEOUT 120)
if(failed)
    message(FATAL_ERROR "${APP} --first-frame failed (${failed})")
endif()
string(REGEX MATCHALL "file=[^ \t\n]+" opened "${log}")
if(NOT opened)
    message(FATAL_ERROR "the dynamic loader reported no library: LD_DEBUG=files not supported here?")
endif()
foreach(entry IN LISTS opened)
    if(entry MATCHES "${FORBIDDEN}")
        message(FATAL_ERROR "the springboard's first frame loads ${entry}")
    endif()
endforeach()
