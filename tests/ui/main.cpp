#include <gtest/gtest.h>

#include "ui/TarnquistApplication.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, so that failures in event handlers
    // take the route they take in the program.
    TarnquistApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
