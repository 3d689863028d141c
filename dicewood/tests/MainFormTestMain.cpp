// SPDX-License-Identifier: MIT
#include "SpawnedHelper.h"

#include <QApplication>

#include <gtest/gtest.h>

// One application for all window tests, on the offscreen platform unless told otherwise.
int main(int argc, char* argv[]) {
    // A test's helper, spawned by the test, does its work and ends here.
    spawned::RunIfSpawned(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Backgammon"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
