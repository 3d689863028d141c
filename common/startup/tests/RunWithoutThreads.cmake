# SPDX-License-Identifier: MIT
# Runs a copy of PROGRAM (in WORK, so that whatever it keeps beside itself stays there) on the
# offscreen platform with the library SHIM preloaded, until its first frame: it must start, show
# its window and end with status 0.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/listed)
file(TOUCH ${WORK}/listed/a-file)
get_filename_component(name ${PROGRAM} NAME)
file(COPY ${PROGRAM} DESTINATION ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen FIRST_FRAME_REPORT=exit
            WINDIR=${WORK}/listed XDG_CONFIG_HOME=${WORK}/config LD_PRELOAD=${SHIM}
            ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
            ${WORK}/${name}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT out MATCHES "first-frame-ns [0-9]+")
    message(FATAL_ERROR "${name} without threads: status ${status}\n${out}\n${err}")
endif()
