#pragma once

#include <gtest/gtest.h>

#include <QByteArray>

// Runs every test of the binary headless, inside an application object of type App.
template <class App>
int RunTestsHeadless(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
