// SPDX-License-Identifier: MIT
// One QApplication for all widget tests, on the platform the test preset chose (offscreen).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
