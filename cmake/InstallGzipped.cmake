# SPDX-License-Identifier: MIT
#
# install_gzipped(SOURCE DESTINATION COMPONENT NAME)
# Fills SOURCE's @VARIABLES@ in, compresses the result with gzip -9n (no name, no time stamp:
# the same bytes on every build) and installs it as DESTINATION/NAME.gz in COMPONENT.
find_program(GZIP_PROGRAM gzip REQUIRED)

function(install_gzipped source destination component name)
    set(plain ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${component}/${name})
    configure_file(${source} ${plain} @ONLY)
    add_custom_command(OUTPUT ${plain}.gz
        COMMAND ${GZIP_PROGRAM} -9nkf ${plain}
        DEPENDS ${plain}
        VERBATIM)
    string(MAKE_C_IDENTIFIER "gzip_${component}_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${plain}.gz)
    install(FILES ${plain}.gz DESTINATION ${destination} COMPONENT ${component})
endfunction()
