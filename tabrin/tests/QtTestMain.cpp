// SPDX-License-Identifier: MIT
// One QApplication for all widget tests, on the offscreen platform unless told otherwise: a
// plain ctest with no display lists and runs them as well.
#include "SpawnedHelper.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // A test's helper, spawned by the test, does its work and ends here.
    spawned::RunIfSpawned(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
