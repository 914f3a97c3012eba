#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "ui/LinkOpener.h"
#include "ui/PageLauncher.h"

namespace {

// A folder that stands first on PATH while the fixture lives, holding an
// xdg-open of the test's making that notes its arguments and exits as told.
class PageLauncherTest : public ::testing::Test {
protected:
    PageLauncherTest() : savedPath_(qgetenv("PATH")) {
        qputenv("PATH", bin_.path().toUtf8() + ':' + savedPath_);
        launcher_.setBeeper([this] { ++beeps; });
    }
    ~PageLauncherTest() override { qputenv("PATH", savedPath_); }

    void FakeXdgOpen(int exitStatus) {
        QFile script(bin_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '%1'\n"
                                    "exit %2\n")
                         .arg(ArgumentsFile())
                         .arg(exitStatus)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Waits until every xdg-open started has been answered.
    void OpenAndSettle(const QUrl& page) {
        TLinkOpener().OpenPage(page);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return launcher_.findChildren<QProcess*>().isEmpty(); }));
    }

    QString ArgumentsFile() const { return bin_.filePath(QStringLiteral("arguments")); }

    QByteArray ArgumentsSeen() const {
        QFile file(ArgumentsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int beeps = 0;

private:
    QTemporaryDir bin_;
    QByteArray savedPath_;
    TPageLauncher launcher_;
};

struct ExitCase {
    int exitStatus;
    int beeps;
};

class PageLauncherExit : public PageLauncherTest, public ::testing::WithParamInterface<ExitCase> {};

// 3 is what xdg-open answers when no browser is set up.
TEST_P(PageLauncherExit, BeepsWhenXdgOpenReportsThePageNotOpened) {
    FakeXdgOpen(GetParam().exitStatus);
    OpenAndSettle(QUrl(QStringLiteral("http://127.0.0.1:9/a page.htm?x=1&y=2")));
    EXPECT_EQ(beeps, GetParam().beeps);
    // One argument, untouched by any shell.
    EXPECT_EQ(ArgumentsSeen(), "[http://127.0.0.1:9/a%20page.htm?x=1&y=2]\n");
}

INSTANTIATE_TEST_SUITE_P(Statuses, PageLauncherExit,
                         ::testing::Values(ExitCase{0, 0}, ExitCase{3, 1}, ExitCase{1, 1},
                                           ExitCase{4, 1}));

TEST_F(PageLauncherTest, BeepsWhenXdgOpenCannotBeStarted) {
    qputenv("PATH", "/nonexistent");
    OpenAndSettle(QUrl(QStringLiteral("https://127.0.0.1:9/")));
    EXPECT_EQ(beeps, 1);
}

}  // namespace
