# SPDX-License-Identifier: MIT
# cmake -DPARSECHANGELOG=... -DCHANGELOG=... -DMETAINFO=... -DVERSION=... -P CheckReleaseHistory.cmake
# The releases as dpkg reads them from the changelog, newest first, are the metadata's releases
# with their versions and dates (in UTC: the entries are dated +0000), and the newest is the
# version the project was built with.
execute_process(COMMAND ${PARSECHANGELOG} -l ${CHANGELOG} --all --format rfc822
    OUTPUT_VARIABLE fields RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-parsechangelog failed on ${CHANGELOG}")
endif()
set(expected "")
string(REGEX MATCHALL "\nVersion: [^\n]+|\nTimestamp: [0-9]+" pairs "\n${fields}")
foreach(field IN LISTS pairs)
    if(field MATCHES "Version: (.+)")
        set(version ${CMAKE_MATCH_1})
    elseif(field MATCHES "Timestamp: ([0-9]+)")
        # string(TIMESTAMP) tells the time of SOURCE_DATE_EPOCH when that is set.
        set(ENV{SOURCE_DATE_EPOCH} ${CMAKE_MATCH_1})
        string(TIMESTAMP date "%Y-%m-%d" UTC)
        list(APPEND expected "${version} ${date}")
    endif()
endforeach()

file(READ ${METAINFO} xml)
string(REGEX MATCHALL "<release version=\"[^\"]*\" date=\"[^\"]*\"" releases "${xml}")
set(found "")
foreach(release IN LISTS releases)
    string(REGEX REPLACE "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" "\\1 \\2" release
                         "${release}")
    list(APPEND found "${release}")
endforeach()

if(NOT found STREQUAL expected)
    message(FATAL_ERROR "${METAINFO} lists the releases '${found}', the changelog '${expected}'")
endif()
list(GET expected 0 newest)
string(REGEX REPLACE " .*" "" newest "${newest}")
if(NOT newest STREQUAL VERSION)
    message(FATAL_ERROR "built as version ${VERSION}, the changelog's newest is ${newest}")
endif()
