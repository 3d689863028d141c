# SPDX-License-Identifier: MIT
# Test support: the accessibility events a program sends, caught through Qt's update handler.
add_library(common_testing_accessible STATIC
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleEvents.cpp ${CMAKE_CURRENT_LIST_DIR}/AccessibleEvents.h)
target_include_directories(common_testing_accessible PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(common_testing_accessible PUBLIC Qt6::Gui PRIVATE Qt6::GuiPrivate project_warnings)
