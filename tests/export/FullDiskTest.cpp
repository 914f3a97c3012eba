// Every file the window writes, written on a full disk: the old file stays byte
// for byte as it was, nothing is left beside it, and the user is told why.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

#include "FullDisk.h"
#include "MainWindowFixture.h"
#include "ProgramRun.h"
#include "engine/schedule.h"
#include "export/SaveFile.h"
#include "print/PagePrinter.h"
#include "ui/Schedule.h"
#include "ui/SpreadExport.h"

using testing::HasSubstr;

// SaveCase takes a FullDiskTest& in its callable, and FullDiskTest takes SaveCase as its parameter
// type, so one of the two has to be declared ahead.
class FullDiskTest;

namespace {

const QByteArray kOld = "the old file, which must stay as it was\n";

// One way in which the program writes a file. `name` becomes part of the test's name, so it may
// hold only letters, digits and underscores. `fileName` is the file that exists before the save
// and must be the only one there after it.
struct SaveCase {
    const char* name;
    const char* fileName;
    // Writes the file at `path` in `folder` and returns what the user was told.
    std::function<QString(FullDiskTest&, const QString& folder, const QString& path)> save;
    // What the user is told starts so, and ends with the system's reason.
    const char* message;
};

}  // namespace

// Each test gets one SaveCase and one way of making the disk full. The save methods are public
// because the lambdas in kCases call them from outside the class; each returns the last message
// shown to the user.
class FullDiskTest : public MainWindowTest,
                     public testing::WithParamInterface<std::tuple<SaveCase, DiskFull>> {
public:
    // Closing the window is what saves the values. XDG_CONFIG_HOME is set before the window is
    // built, so that settings looked up there also fall inside the full folder and not in the home
    // of whoever runs the test.
    QString SettingsAtClose(const QString& folder) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + "/config"));
        window = std::make_unique<TfrmMain>(folder + "/", engine::RegionalSettings::UnitedStates());
        window->close();
        return Told();
    }

    QString SpreadExport(const QString& path) {
        Open();
        Exporter()->ExportSpreadTo(path);
        return Told();
    }

    // The schedule window gets a loan of 100,000 at 8.75% over 360 months before the export, so
    // there is something to write. It is kept in a member and lives until TearDown.
    QString ScheduleExport(const QString& path) {
        Open();
        schedule_ = std::make_unique<TfrmSchedule>(*PaymentChart(),
                                                   engine::RegionalSettings::UnitedStates());
        schedule_->ShowLoan(engine::PaymentLoan(100000, 8.75, 360));
        schedule_->ExportCsvTo(path);
        return Told();
    }

protected:
    // The schedule window was built on the main window's payment chart, so it goes before the base
    // class takes its own things down. The variable is unset so that later tests do not look into
    // this test's folder.
    void TearDown() override {
        schedule_.reset();
        MainWindowTest::TearDown();
        qunsetenv("XDG_CONFIG_HOME");
    }

private:
    // Empty when nothing was said, which then fails the check for the message.
    QString Told() const { return messages.empty() ? QString() : messages.back(); }

    std::unique_ptr<TfrmSchedule> schedule_;
};

namespace {

// Needs no window: the printer hands its message back as the result of Print. The two pages hold
// one line of text each.
QString PdfOverExistingFile(const QString& path) {
    const std::unique_ptr<PagePrinter> printer = LoadPagePrinter(QStringLiteral("Chart"));
    printer->SetOutputFileName(path);
    return printer->Print(QStringLiteral("Chart"), 2, [](QPainter& painter, int page) {
        painter.drawText(QPointF(100, 100), QStringLiteral("Page %1").arg(page));
    });
}

// The lambdas fit each save to the common signature. The settings case takes the folder and not
// the path, because the window picks the file name itself; "Vornix.Ini" here has to be that same
// name.
const SaveCase kCases[] = {
    {"SettingsAtClose", "Vornix.Ini",
     [](FullDiskTest& test, const QString& folder, const QString&) {
         return test.SettingsAtClose(folder);
     },
     "The last values could not be saved to "},
    {"SpreadExport", "spread.csv",
     [](FullDiskTest& test, const QString&, const QString& path) {
         return test.SpreadExport(path);
     },
     "The spread was not exported:\n"},
    {"ScheduleExport", "schedule.csv",
     [](FullDiskTest& test, const QString&, const QString& path) {
         return test.ScheduleExport(path);
     },
     "The schedule was not exported:\n"},
    {"PdfOverExistingFile", "chart.pdf",
     [](FullDiskTest&, const QString&, const QString& path) { return PdfOverExistingFile(path); },
     "The chart could not be written to the file\n"},
};

}  // namespace

TEST_P(FullDiskTest, KeepsTheOldFileAndSaysWhy) {
    const auto& [save, way] = GetParam();
    // A way of filling the disk that this machine cannot offer skips the test with the reason
    // instead of failing it.
    if (const QString why = FullDisk::Unavailable(way); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FullDisk disk(way, folder.filePath(QStringLiteral("disk")));
    ASSERT_TRUE(disk.Ready());
    const QString path = disk.Folder() + "/" + save.fileName;
    QFile old(path);
    // The old file is written and flushed while there is still room, and its full length is
    // checked, since a short old file would make the later comparison meaningless.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(kOld) == kOld.size() && old.flush());
    old.close();
    // Made before the disk fills up, so that the settings folder is already there when the save
    // starts.
    QDir().mkpath(disk.Folder() + "/config/Tarnquist");

    // The disk is full only around the save itself; the checks below run with room again.
    disk.Fill();
    const QString told = save.save(*this, disk.Folder(), path);
    disk.Empty();

    // The message needs both halves: what was not saved, and the system's reason, which depends on
    // the way the disk was filled.
    EXPECT_THAT(told.toStdString(), HasSubstr(save.message));
    EXPECT_THAT(told.toStdString(), HasSubstr(Reason(way)));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), kOld);
    // A temporary file left behind by the failed save would appear in this list. The config folder
    // made above is not expected in it and is checked on its own below.
    EXPECT_EQ(disk.Files(), QStringList{QString::fromLatin1(save.fileName)});
    EXPECT_TRUE(QDir(disk.Folder() + "/config/Tarnquist").isEmpty());
}

// Four saves with two ways each give eight tests.
INSTANTIATE_TEST_SUITE_P(EveryFile, FullDiskTest,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(DiskFull::SizeLimit,
                                                          DiskFull::FullFileSystem)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Name(std::get<1>(info.param));
                         });

// A writable file in a folder that takes no new file is written in place, which
// cannot keep the old bytes once it has begun: on a full disk it refuses first.
TEST(SaveInPlace, OnAFullDiskRefusesBeforeTouchingTheFile) {
    // Folder permissions do not hold root back, so the steps below mean something only for an
    // ordinary user.
    if (RanAsUnprivilegedUser()) return;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    FullDisk disk(DiskFull::SizeLimit, root.path());
    const QString path = disk.Folder() + "/Vornix.Ini";
    // Creates the file while the folder still takes new ones.
    exporting::SaveFile(path, kOld);
    // Without write permission on the folder no new file can be made beside the old one, which
    // leaves writing in place as the only way.
    ASSERT_TRUE(QFile::setPermissions(disk.Folder(), QFile::ReadOwner | QFile::ExeOwner));

    disk.Fill();
    try {
        // Twice the old content, so it needs more room than the file already takes up.
        exporting::SaveFile(path, kOld + kOld, exporting::InPlace::Allowed);
        ADD_FAILURE() << "saved past the limit";
    } catch (const exporting::SaveError& error) {
        EXPECT_EQ(error.Reason(), Reason(DiskFull::SizeLimit));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kOld);
    file.close();
    // Within the room there is, it does write in place.
    exporting::SaveFile(path, "new", exporting::InPlace::Allowed);
    disk.Empty();
    // The temporary folder can delete the file inside only when this folder is writable again.
    QFile::setPermissions(disk.Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The new content is shorter than the old, so this also shows that no tail of the old bytes
    // remains.
    EXPECT_EQ(file.readAll(), "new");
}
