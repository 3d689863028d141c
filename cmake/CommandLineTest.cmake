# SPDX-License-Identifier: MIT
#
# add_command_line_test(NAME PROGRAM STATUS OUT ERR [OFFSCREEN] [ARGS...])
# Runs PROGRAM (a target of the project, or a program's path) with ARGS and checks its exit
# status and that its standard output and standard error match the regular expressions OUT and
# ERR. The program runs with no display
# at all, or on Qt's offscreen platform with OFFSCREEN; "@DOC@" in ARGS names an existing empty
# file.
set(COMMAND_LINE_TEST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/RunCommandLine.cmake)

# The project's version as a pattern, for the expected texts.
string(REPLACE "." "[.]" VERSION_PATTERN ${PROJECT_VERSION})

function(add_command_line_test name program status out err)
    cmake_parse_arguments(PARSE_ARGV 5 CASE "OFFSCREEN" "" "")
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
    endif()
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=${program} -DSTATUS=${status} "-DOUT=${out}" "-DERR=${err}"
            -DOFFSCREEN=${CASE_OFFSCREEN} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}.work
            -P ${COMMAND_LINE_TEST_SCRIPT} -- ${CASE_UNPARSED_ARGUMENTS})
endfunction()

# add_command_line_tests(PREFIX PROGRAM ROW...)
# One add_command_line_test() a row "name|status|out|err|arg|arg...", named PREFIX_name.
function(add_command_line_tests prefix program)
    foreach(row ${ARGN})
        string(REPLACE "|" ";" fields "${row}")
        list(POP_FRONT fields name status out err)
        add_command_line_test(${prefix}_${name} ${program} ${status} "${out}" "${err}" ${fields})
    endforeach()
endfunction()
