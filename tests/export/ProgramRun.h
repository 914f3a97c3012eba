#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

#include <unistd.h>

// The built program run with the given arguments under the regional settings
// `locale` (by default the C locale, the United States settings), the interface
// language `language` (none by default) and no display, to its end.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline ProgramRun RunProgram(const QStringList& arguments,
                             const QString& locale = QStringLiteral("C"),
                             const QString& language = QString()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.remove(QStringLiteral("LANGUAGE"));
    if (!language.isEmpty()) environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARNQUIST_PROGRAM), arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// Root writes into any folder, so a test about a read-only folder runs itself
// again as an unprivileged user and passes or fails with that run. Returns
// whether it did so; the caller then returns.
inline bool RanAsUnprivilegedUser() {
    if (geteuid() != 0) return false;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess process;
    process.start(
        QStringLiteral("setpriv"),
        {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
         QCoreApplication::applicationFilePath(),
         QStringLiteral("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    EXPECT_TRUE(process.waitForFinished(30000));
    const std::string out = process.readAllStandardOutput().toStdString();
    EXPECT_EQ(process.exitCode(), 0) << out << process.readAllStandardError().toStdString();
    EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos) << out;
    return true;
}
