# SPDX-License-Identifier: MIT
# Runs "dicewood-probe draw" on a case and checks the PNG it writes, at ratio 1 and with a
# "scale" line, then on broken cases.
# Called with -DPROBE=<path of dicewood-probe> -DDATA=<tests/data> -DOUT=<a folder to write>.
# A PNG's header: the signature, then the IHDR chunk with width and height (4 bytes each).
function(expect_png_size Path HexSize What)
    file(READ "${Path}" Header LIMIT 24 HEX)
    string(SUBSTRING "${Header}" 0 16 Signature)
    string(SUBSTRING "${Header}" 32 16 Size)
    if(NOT Signature STREQUAL "89504e470d0a1a0a" OR NOT Size STREQUAL "${HexSize}")
        message(FATAL_ERROR "not a ${What} PNG: ${Header}")
    endif()
endfunction()

# The case as it is, then with a scale line: the picture has that many device pixels.
file(READ "${DATA}/draw-start.case" Start)
foreach(Scale IN ITEMS 1 2 1.5)
    if(Scale STREQUAL "1")
        set(Scaled "${Start}")
        set(Size "00000231000001c5" "561 x 453")
    else()
        string(REPLACE "\nend" "\nscale ${Scale}\nend" Scaled "${Start}")
        if(Scale STREQUAL "2")
            set(Size "000004620000038a" "1122 x 906")
        else()
            set(Size "0000034a000002a8" "842 x 680")
        endif()
    endif()
    file(WRITE "${OUT}/probe-draw-${Scale}.case" "${Scaled}")
    set(Png "${OUT}/probe-draw-${Scale}.png")
    file(REMOVE "${Png}")
    execute_process(COMMAND "${PROBE}" draw "${Png}" INPUT_FILE "${OUT}/probe-draw-${Scale}.case"
                    RESULT_VARIABLE Status ERROR_VARIABLE Errors)
    if(NOT Status EQUAL 0)
        message(FATAL_ERROR "draw at scale ${Scale} failed (${Status}): ${Errors}")
    endif()
    expect_png_size("${Png}" ${Size})
endforeach()

foreach(Bad "0.5" "4.5" "2x" "")
    string(REPLACE "\nend" "\nscale ${Bad}\nend" Scaled "${Start}")
    file(WRITE "${OUT}/probe-draw-bad.case" "${Scaled}")
    file(REMOVE "${OUT}/probe-draw-bad.png")
    execute_process(COMMAND "${PROBE}" draw "${OUT}/probe-draw-bad.png"
                    INPUT_FILE "${OUT}/probe-draw-bad.case"
                    RESULT_VARIABLE Status ERROR_VARIABLE Errors)
    if(Status EQUAL 0 OR EXISTS "${OUT}/probe-draw-bad.png" OR NOT Errors MATCHES "scale")
        message(FATAL_ERROR "scale '${Bad}' must fail, say why and write nothing: ${Errors}")
    endif()
endforeach()

file(WRITE "${OUT}/probe-draw-broken.case" "case broken\npoints 0:0\nend\n")
execute_process(COMMAND "${PROBE}" draw "${OUT}/probe-draw-broken.png"
                INPUT_FILE "${OUT}/probe-draw-broken.case"
                RESULT_VARIABLE Status ERROR_VARIABLE Errors)
if(Status EQUAL 0 OR EXISTS "${OUT}/probe-draw-broken.png" OR NOT Errors MATCHES "case broken")
    message(FATAL_ERROR "a broken case must fail, name the case and write nothing: ${Errors}")
endif()

# A picture that cannot be written (a full disk) is a failure that says why.
execute_process(COMMAND "${PROBE}" draw /dev/full INPUT_FILE "${DATA}/draw-start.case"
                RESULT_VARIABLE Status ERROR_VARIABLE Errors)
if(Status EQUAL 0 OR NOT Errors MATCHES "cannot write /dev/full: No space left on device")
    message(FATAL_ERROR "a full disk must fail and say so (${Status}): ${Errors}")
endif()
