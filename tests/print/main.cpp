#include <gtest/gtest.h>

#include <exception>
#include <utility>

#include "TestApplication.h"

QString TestApplication::FLastError;

bool TestApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        FLastError = QString::fromUtf8(error.what());
        return false;
    }
}

QString TestApplication::TakeLastError() {
    return std::exchange(FLastError, {});
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The footer's date and time are checked in United States form.
    qputenv("LC_TIME", "en_US.UTF-8");
    qputenv("TZ", "UTC");
    TestApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
