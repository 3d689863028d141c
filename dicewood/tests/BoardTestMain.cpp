// SPDX-License-Identifier: MIT
// Main of the board tests: one application object for the pictures and widgets, on the offscreen
// platform unless told otherwise (CTest gives the two-screen layout the ratio tests need).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication App(argc, argv);
    return RUN_ALL_TESTS();
}
