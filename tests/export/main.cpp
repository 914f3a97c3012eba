/*
 * Runs the GoogleTest suites inside the program's application object, without a display.
 */
#include <gtest/gtest.h>

#include "ui/TarnquistApplication.h"

int main(int argc, char** argv) {
    // Must come before the application, since Qt picks its platform plugin during construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TarnquistApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
