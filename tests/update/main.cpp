/*
 * Runs the tests on Qt's offscreen platform, chosen before the application object exists.
 */
#include <gtest/gtest.h>

#include "TestApplication.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
