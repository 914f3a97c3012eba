#pragma once

#include <gtest/gtest.h>

#include <QByteArray>

// Runs every test of the binary headless, inside an application object of type App.
// The offscreen platform keeps any options the environment gives it, such as a
// screen of another size.
template <class App>
int RunTestsHeadless(int argc, char** argv) {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
