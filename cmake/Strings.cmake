# The string tables the programs load are built from the translators' gettext files
# (po/<lang>.po) into the build tree's "strings" folder (tools/strings/po-to-tables), and installed
# as the resources' "strings" folder. po/pocketkit.pot is the template of every key
# (tools/strings/update-template); the suite checks that it is current, that every file passes
# msgfmt --check and that a complete language does not leave its texts in English.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The languages, one po/<lang>.po each (named here rather than globbed, so that a build with no
# change runs no step; a new language adds its code).
set(POCKETKIT_LANGUAGES de en es fr it ko)
set(POCKETKIT_PO_FILES)
foreach(lang IN LISTS POCKETKIT_LANGUAGES)
    list(APPEND POCKETKIT_PO_FILES ${CMAKE_SOURCE_DIR}/po/${lang}.po)
endforeach()
file(GLOB po_present RELATIVE ${CMAKE_SOURCE_DIR}/po ${CMAKE_SOURCE_DIR}/po/*.po)
foreach(file IN LISTS po_present)
    string(REGEX REPLACE "\\.po$" "" lang "${file}")
    if(NOT lang IN_LIST POCKETKIT_LANGUAGES)
        message(FATAL_ERROR "po/${file} is not in POCKETKIT_LANGUAGES (cmake/Strings.cmake)")
    endif()
endforeach()
set(POCKETKIT_STRINGS_DIR ${CMAKE_BINARY_DIR}/strings)
add_custom_command(
    OUTPUT ${POCKETKIT_STRINGS_DIR}/made
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/strings/po-to-tables ${POCKETKIT_STRINGS_DIR}
            ${POCKETKIT_PO_FILES}
    COMMAND ${CMAKE_COMMAND} -E touch ${POCKETKIT_STRINGS_DIR}/made
    DEPENDS ${POCKETKIT_PO_FILES} ${CMAKE_SOURCE_DIR}/tools/strings/po-to-tables
            ${CMAKE_SOURCE_DIR}/tools/strings/pofile.py
    COMMENT "Building the string tables from po/"
    VERBATIM)
add_custom_target(pk_strings ALL DEPENDS ${POCKETKIT_STRINGS_DIR}/made)

if(POCKETKIT_BUILD_TESTS)
    add_test(NAME strings_template_current
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/strings/update-template --check)
    # A complete language keeps fewer than 5 % of its texts in English where no other language does.
    add_test(NAME strings_same_as_english
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/strings/same-as-english --limit 5)
    add_test(NAME strings_tools_self_test
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/strings/self-test)
    find_program(PK_MSGFMT msgfmt)
    if(PK_MSGFMT)
        add_test(NAME strings_po_files_check
            COMMAND ${CMAKE_COMMAND} -E env MSGFMT=${PK_MSGFMT}
                    ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/strings/check-po ${CMAKE_SOURCE_DIR}/po)
    else()
        message(WARNING "msgfmt not found (tools/install-deps installs gettext): the PO files are not checked")
    endif()
endif()
