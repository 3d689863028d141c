// SPDX-License-Identifier: MIT
#include "StartupTricks.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// STARTUP_TRICKS_OFF names whole tricks, separated by commas; anything else leaves them on.
TEST(TrickOn, IsOffOnlyWhereTheListNamesIt) {
    // An entry that is only the beginning of the name, or that goes on past it, must not match,
    // and an empty entry between two commas must not end the walk.
    const struct {
        const char* Off; // null: unset
        bool FontconfigOn;
    } Cases[] = {
        {nullptr, true},
        {"", true},
        {"fontconfig-thread", false},
        {"early-listing,fontconfig-thread", false},
        {"fontconfig-thread,early-listing", false},
        {"fontconfig", true},
        {"fontconfig-thread-x", true},
        {"early-listing,,heading-size", true},
    };
    for (const auto& C : Cases) {
        if (C.Off == nullptr)
            unsetenv("STARTUP_TRICKS_OFF");
        else
            setenv("STARTUP_TRICKS_OFF", C.Off, 1);
        // The cases can share one process because TrickOn reads the environment at each call.
        EXPECT_EQ(startup::TrickOn("fontconfig-thread"), C.FontconfigOn)
            << (C.Off ? C.Off : "(unset)");
    }
    // Leaves nothing behind for later tests.
    unsetenv("STARTUP_TRICKS_OFF");
}

} // namespace
