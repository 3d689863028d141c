# SPDX-License-Identifier: MIT
# Runs the probe with one verb on an input file and compares its standard output and its
# error lines with the expected files. A non-empty error file means the probe must fail.
execute_process(
    COMMAND ${PROBE} ${VERB}
    INPUT_FILE ${INPUT}
    OUTPUT_VARIABLE Out
    ERROR_VARIABLE Err
    RESULT_VARIABLE Status)
file(READ ${EXPECTED} ExpectedOut)
file(READ ${EXPECTED_ERRORS} ExpectedErr)
if(NOT Out STREQUAL ExpectedOut)
    message(FATAL_ERROR "standard output differs.\n--- got:\n${Out}\n--- expected:\n${ExpectedOut}")
endif()
if(NOT Err STREQUAL ExpectedErr)
    message(FATAL_ERROR "error lines differ.\n--- got:\n${Err}\n--- expected:\n${ExpectedErr}")
endif()
if(ExpectedErr STREQUAL "" AND NOT Status EQUAL 0)
    message(FATAL_ERROR "the probe failed with status ${Status}")
endif()
if(NOT ExpectedErr STREQUAL "" AND Status EQUAL 0)
    message(FATAL_ERROR "the probe reported errors but exited with status 0")
endif()
