# Runs "dicewood-probe press" on the fixture cases and compares what it prints, then on cases
# with faults, which must be reported by name while the good cases after them still run.
# Called with -DPROBE=<path of dicewood-probe> -DDATA=<tests/data>.
function(run_press Input ExpectedOut ExpectedErr MustFail)
    execute_process(COMMAND "${PROBE}" press INPUT_FILE "${DATA}/${Input}"
                    OUTPUT_VARIABLE Out ERROR_VARIABLE Err RESULT_VARIABLE Status)
    file(READ "${DATA}/${ExpectedOut}" WantOut)
    if(NOT Out STREQUAL WantOut)
        message(FATAL_ERROR "${Input}: output differs.\n--- got:\n${Out}\n--- expected:\n${WantOut}")
    endif()
    set(WantErr "")
    if(ExpectedErr)
        file(READ "${DATA}/${ExpectedErr}" WantErr)
    endif()
    if(NOT Err STREQUAL WantErr)
        message(FATAL_ERROR "${Input}: errors differ.\n--- got:\n${Err}\n--- expected:\n${WantErr}")
    endif()
    if(MustFail AND Status EQUAL 0)
        message(FATAL_ERROR "${Input}: faults reported but the exit status is 0")
    elseif(NOT MustFail AND NOT Status EQUAL 0)
        message(FATAL_ERROR "${Input}: failed with status ${Status}")
    endif()
endfunction()

run_press(press-cases.txt press-expected.txt "" FALSE)
run_press(press-errors.case press-errors-expected.txt press-errors-expected.err TRUE)
