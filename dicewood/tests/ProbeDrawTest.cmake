# Runs "dicewood-probe draw" on a case and checks the PNG it writes, then on a broken case.
# Called with -DPROBE=<path of dicewood-probe> -DDATA=<tests/data> -DOUT=<a folder to write>.
set(Png "${OUT}/probe-draw.png")
file(REMOVE "${Png}")
execute_process(COMMAND "${PROBE}" draw "${Png}" INPUT_FILE "${DATA}/draw-start.case"
                RESULT_VARIABLE Status ERROR_VARIABLE Errors)
if(NOT Status EQUAL 0)
    message(FATAL_ERROR "draw failed (${Status}): ${Errors}")
endif()
# A PNG's header: the signature, then the IHDR chunk with width and height (4 bytes each).
file(READ "${Png}" Header LIMIT 24 HEX)
string(SUBSTRING "${Header}" 0 16 Signature)
string(SUBSTRING "${Header}" 32 16 Size)
if(NOT Signature STREQUAL "89504e470d0a1a0a" OR NOT Size STREQUAL "00000231000001c5")
    message(FATAL_ERROR "not a 561 x 453 PNG: ${Header}")
endif()

file(WRITE "${OUT}/probe-draw-broken.case" "case broken\npoints 0:0\nend\n")
execute_process(COMMAND "${PROBE}" draw "${OUT}/probe-draw-broken.png"
                INPUT_FILE "${OUT}/probe-draw-broken.case"
                RESULT_VARIABLE Status ERROR_VARIABLE Errors)
if(Status EQUAL 0 OR EXISTS "${OUT}/probe-draw-broken.png" OR NOT Errors MATCHES "case broken")
    message(FATAL_ERROR "a broken case must fail, name the case and write nothing: ${Errors}")
endif()
