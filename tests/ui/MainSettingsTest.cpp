// Start-up and shutdown: the settings file read into the fields, written back on closing.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <thread>

#include "MainWindowFixture.h"
#include "export/SaveFile.h"
#include "settings/ProfileText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "ui/ExitSignals.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FixedPointEdit.h"

namespace {

// The full stop becomes the thousands separator here, so these settings show whether a stored
// 6.125 is mistaken for a grouped number. The currency symbol keeps its default.
engine::RegionalSettings CommaDecimals() {
    engine::RegionalSettings regional;
    regional.decimalSeparator = ',';
    regional.thousandSeparator = '.';
    return regional;
}

}  // namespace

// The user's configuration folder lives in a temporary folder as well.
class SettingsTest : public MainWindowTest {
protected:
    // UserDir() follows XDG_CONFIG_HOME, so the variable must point into the temporary folder
    // before a test opens a window or asks for UserFile(). Otherwise the tests would touch the
    // real settings of whoever runs them.
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(config.isValid());
        previousConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }

    // The base class cleans up first, while the variable still points to the temporary folder. A
    // variable that was not set before is removed rather than left empty.
    void TearDown() override {
        MainWindowTest::TearDown();
        if (previousConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", previousConfig_);
    }

    // Worked out at each call, so it follows a test that points XDG_CONFIG_HOME somewhere else
    // half way.
    static QString UserFile() { return QDir(SettingsStore::UserDir()).filePath("Vornix.Ini"); }

    // A file that cannot be opened reads as empty, the same as an empty file. Tests that need the
    // difference also ask whether the file exists.
    static QByteArray ReadPath(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Makes the missing parent folders too. An assertion failing in here ends this helper, not the
    // test that called it.
    static void WritePath(const QString& path, const QByteArray& content) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir config;

private:
    QByteArray previousConfig_;
};

TEST_F(SettingsTest, FirstRunShowsDefaultsAndSavesFourKeys) {
    TfrmMain& frm = Open();
    EXPECT_EQ(frm.windowTitle(), "Tarnquist, 1.6.14");
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), 100000);
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtTerm")->text(), "360");
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtInterest")->text(), "8.750");
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtPayment")->text(), "$786.70");
    EXPECT_EQ(Cell(0, 0), " Loan / Rate");
    EXPECT_EQ(Cell(4, 6), " $786.70");
    // Row 1 is 100,000 - 5 * 1,000 = 95,000 and column 1 is 8.75 - 3 * 0.5 = 7.25 percent; over
    // 360 months that costs 648.07 a month.
    EXPECT_EQ(Cell(1, 1), " $648.07");
    EXPECT_TRUE(PrintingEnabled());
    EXPECT_TRUE(messages.empty());

    EXPECT_TRUE(frm.close());
    // Without a file to read from, the values go beside the program, and nothing else is left
    // there.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Vornix.Ini"});
    // The comparison covers the whole file: the order of the keys and numbers without trailing
    // zeros, so 786.7 and not the 786.70 on screen.
    EXPECT_EQ(ReadFile("Vornix.Ini"),
              "[LastValues]\nLoan=100000\nInterest=8.75\nTerm=360\nPayment=786.7\n");
}

TEST_F(SettingsTest, MissingKeysTakeTheirDefaults) {
    WriteFile("Vornix.Ini", "[LastValues]\nTerm=180\n");
    TfrmMain& frm = Open();
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtTerm")->text(), "180");
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), 100000);
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtInterest")->text(), "8.750");
    // Still the default, not the payment calculated for 180 months: in payment mode the snapshot
    // keeps the payment that was loaded.
    EXPECT_EQ(frm.SavedValues().payment, 786.7);
    EXPECT_EQ(frm.SavedValues().months, 180);
}

TEST_F(SettingsTest, SavingKeepsOtherKeysSectionsAndComments) {
    WriteFile("Vornix.Ini",
              "; written by hand\n[Window]\nLeft=10\n\n[LastValues]\n; the loan\nLoan=5000\n"
              "Colour=blue\n");
    TfrmMain& frm = Open();
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), 5000);
    frm.close();
    const QByteArray saved = ReadFile("Vornix.Ini");
    // Kept lines and added keys are looked for separately, so the test does not fix where the
    // three new keys go. Fragments with a line break inside also show that neighbouring lines
    // stayed together.
    for (const char* kept :
         {"; written by hand\n", "[Window]\nLeft=10\n", "; the loan\nLoan=5000\n", "Colour=blue\n",
          "Interest=8.75\n", "Term=360\n", "Payment=786.7\n"})
        EXPECT_TRUE(saved.contains(kept)) << kept << " missing from\n" << saved.constData();
}

// Linux names are case-sensitive; the program's file is one file whatever its case.
TEST_F(SettingsTest, FileNameMatchesWithoutRegardToCase) {
    WriteFile("VORNIX.INI", "[lastvalues]\nloan=2500\n");
    TfrmMain& frm = Open();
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), 2500);
    frm.close();
    // A single entry proves that saving went into the file it had read instead of making a second
    // one with the usual spelling.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"VORNIX.INI"});
    EXPECT_TRUE(ReadFile("VORNIX.INI").contains("loan=2500"));
}

TEST_F(SettingsTest, ValueThatIsNotANumberGivesItsDefaultAndIsWrittenAgain) {
    // Three ways of not being a number: a word, nothing at all, and a number with a letter after
    // it. Interest sits between them to show that a good value survives beside bad ones.
    WriteFile("Vornix.Ini", "[LastValues]\nLoan=lots\nInterest=6.5\nTerm=\nPayment=1e999x\n");
    TfrmMain& frm = Open();
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), 100000);
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtInterest")->text(), "6.500");
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtTerm")->text(), "360");
    EXPECT_EQ(frm.SavedValues().payment, 786.7);
    frm.close();
    // The defaults replace the bad texts in place, so the keys keep their order.
    EXPECT_EQ(ReadFile("Vornix.Ini"),
              "[LastValues]\nLoan=100000\nInterest=6.5\nTerm=360\nPayment=786.7\n");
}

TEST_F(SettingsTest, CommaLocaleReadsFullStopsAndWritesCommas) {
    // One value with each decimal mark, read under the same settings.
    WriteFile("Vornix.Ini", "[LastValues]\nInterest=7.25\nPayment=650,5\n");
    TfrmMain& frm = Open(CommaDecimals());
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtInterest")->text(), "7,250");
    EXPECT_EQ(frm.SavedValues().payment, 650.5);
    frm.close();
    // Writing uses the mark of the current settings: 7.25 was read and 7,25 is stored.
    EXPECT_TRUE(ReadFile("Vornix.Ini").contains("Interest=7,25\n"));
    EXPECT_TRUE(ReadFile("Vornix.Ini").contains("Payment=650,5\n"));
}

// A file keeps its values when the regional settings change between runs:
// either decimal mark reads under either settings, and only a decimal mark.
TEST(SettingsFileTest, NumbersReadWithEitherDecimalMarkWhateverTheRegionalSettings) {
    struct Case {
        const char* stored;
        double rate;  // 0: the text is refused and the default kept
    };
    // One comma or one full stop is a decimal mark, also before an exponent or with no digit in
    // front. Two marks are refused rather than read as grouping, so 1,234.5 gives the default and
    // not 1234.5.
    const Case cases[] = {
        {"6,125", 6.125}, {"6.125", 6.125}, {"6", 6},       {",5", 0.5},  {"1,5E1", 15},
        {"1.5e1", 15},    {"1,234.5", 0},   {"1.234,5", 0}, {"6,1,2", 0}, {"6;125", 0},
    };
    const std::pair<const char*, engine::RegionalSettings> regionals[] = {
        {"full stop", engine::RegionalSettings::UnitedStates()}, {"comma", CommaDecimals()}};
    for (const auto& [name, regional] : regionals) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " settings, Interest=" + c.stored);
            QTemporaryDir folder;
            QFile file(folder.filePath("Vornix.Ini"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The loan follows the text under test, so it also shows that a refused rate does not
            // stop the reading of the other keys.
            file.write(QByteArray("[LastValues]\nInterest=") + c.stored + "\nLoan=250000,5\n");
            file.close();
            // An empty optional would mean that there was no settings file to read. A file with an
            // unreadable value still gives a result, with the default in that value's place.
            const std::optional<LastValues> values = SettingsFile(folder.path(), regional).Read();
            ASSERT_TRUE(values.has_value());
            EXPECT_EQ(values->rate, c.rate == 0 ? LastValues().rate : c.rate);
            EXPECT_EQ(values->loan, 250000.5);
        }
    }
}

// What is saved is the snapshot of the last calculation: a value typed but not
// yet left, and in payment mode the payment the calculation replaced, are not.
TEST_F(SettingsTest, SavesTheSnapshotOfTheLastCalculation) {
    WriteFile("Vornix.Ini", "[LastValues]\nPayment=500\n");
    TfrmMain& frm = Open();
    // The stored 500 is not shown, because opening the window calculates at once and puts the
    // result into the field; the snapshot keeps the 500 for saving.
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtPayment")->text(), "$786.70");
    // No Tab follows, so the field is not left and 250000 does not enter a calculation.
    Type(Find<CurrencyEdit>(frm, "edtLoan"), "250000");
    frm.close();
    const QByteArray saved = ReadFile("Vornix.Ini");
    EXPECT_TRUE(saved.contains("Loan=100000\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("Payment=500\n")) << saved.constData();
}

// Neither the program's folder (missing) nor the user's (below a plain file) can
// take the file: the user is told once, and the window still closes.
TEST_F(SettingsTest, SaveThatFailsEverywhereTellsTheUserAndStillCloses) {
    // A folder cannot be made below a plain file, whoever runs the test, root included. Taking
    // away write permission would not stop root.
    WritePath(config.filePath("plain-file"), "not a folder");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.filePath("plain-file")));
    // Built directly, since this test needs a program folder of its own choosing.
    window = std::make_unique<TfrmMain>(folder.filePath("no-such-folder/"),
                                        engine::RegionalSettings::UnitedStates());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(window->close());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not saved"), std::string::npos) << said;
    EXPECT_EQ(messages, std::vector<QString>{"The last values could not be saved to " + UserFile() +
                                             ": Not a directory."});
    // The program's folder is not created to make room for the file; only the user's folder is
    // made on demand.
    EXPECT_FALSE(QDir(folder.filePath("no-such-folder")).exists());
}

TEST_F(SettingsTest, SaveLeavesNoTemporaryFileBehind) {
    WriteFile("Vornix.Ini", "[LastValues]\nLoan=7000\n");
    Open().close();
    // QDir::Hidden matters here: without it a leftover whose name begins with a dot would go
    // unnoticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vornix.Ini"});
}

TEST(SettingsFileTest, PathPrefersTheExactNameAndCreatesItWhenMissing) {
    QTemporaryDir folder;
    const SettingsFile file(folder.path(), engine::RegionalSettings::UnitedStates());
    // With no file present the usual name is returned, yet nothing is created. Had this call made
    // Vornix.Ini, the exact name would win in the next check.
    EXPECT_EQ(file.Path(), folder.filePath("Vornix.Ini"));
    // The temporary QFile closes at the end of the statement and leaves an empty file. The same
    // SettingsFile is asked again afterwards, so Path() must look at the folder anew at each call.
    QFile(folder.filePath("vornix.ini")).open(QIODevice::WriteOnly);
    EXPECT_EQ(file.Path(), folder.filePath("vornix.ini"));
    QFile(folder.filePath("Vornix.Ini")).open(QIODevice::WriteOnly);
    EXPECT_EQ(file.Path(), folder.filePath("Vornix.Ini"));
}

// ---- Where the file lives ------------------------------------------------------

// Reading prefers the user's file; saving goes where the values were read from,
// unless they came from the program's folder and the user's file has appeared since.
TEST_F(SettingsTest, UserFileWinsOverTheProgramFolderOnceItExists) {
    // A null text means that the file is not made at all, which is different from an empty one.
    struct Case {
        const char* name;
        const char* programFile;  // nullptr: none
        const char* userFile;
        double loanRead;
        bool savedToUser;
    };
    const Case cases[] = {
        {"neither", nullptr, nullptr, 100000, false},
        {"program folder only", "[LastValues]\nLoan=5000\n", nullptr, 5000, false},
        {"user folder only", nullptr, "[LastValues]\nLoan=7000\n", 7000, true},
        {"both", "[LastValues]\nLoan=5000\n", "[LastValues]\nLoan=7000\n", 7000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir program;
        QTemporaryDir user;
        const QString programFile = QDir(program.path()).filePath("Vornix.Ini");
        const QString userFile = QDir(user.path()).filePath("Vornix.Ini");
        if (c.programFile != nullptr) WritePath(programFile, c.programFile);
        if (c.userFile != nullptr) WritePath(userFile, c.userFile);
        // Both folders are given explicitly, so this test depends neither on the window nor on the
        // environment.
        const SettingsStore store(program.path(), user.path(),
                                  engine::RegionalSettings::UnitedStates());

        LastValues values = store.Read();
        EXPECT_EQ(values.loan, c.loanRead);
        values.loan = 1234;
        store.Save(values);
        const QString saved = c.savedToUser ? userFile : programFile;
        const QString untouched = c.savedToUser ? programFile : userFile;
        EXPECT_TRUE(ReadPath(saved).contains("Loan=1234\n")) << ReadPath(saved).constData();
        // The other file must be as it was. If it was never made, ReadPath gives an empty array,
        // which compares equal to the null pointer in the table.
        EXPECT_EQ(ReadPath(untouched), c.savedToUser ? c.programFile : c.userFile);
        // Saving and reading must agree on the file. In the "both" case the program's file still
        // says 5000, so a read from the wrong place would show.
        EXPECT_EQ(store.Read().loan, 1234);
    }
}

// A program folder that cannot take the file (here: gone) sends the values to the
// user's folder, which is made for them, and the next start reads them from there.
TEST_F(SettingsTest, ValuesGoToTheUsersFolderWhenTheProgramFolderCannotTakeThem) {
    const QString gone = folder.filePath("gone/");
    window = std::make_unique<TfrmMain>(gone, engine::RegionalSettings::UnitedStates());
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Type(Find<CurrencyEdit>(*window, "edtLoan"), "25000");
    // Leaving the field triggers the calculation; without it the snapshot, and so the file, would
    // still hold 100000.
    Tab(Find<CurrencyEdit>(*window, "edtLoan"));
    EXPECT_TRUE(window->close());
    // The user hears of the move once, when it happens.
    EXPECT_EQ(messages, std::vector<QString>{"The last values could not be saved beside the "
                                             "program:\n" +
                                             QDir(gone).filePath("Vornix.Ini") +
                                             " cannot be written.\nFrom now on they are kept in " +
                                             UserFile() + "."});
    EXPECT_TRUE(ReadPath(UserFile()).startsWith("[LastValues]\nLoan=25000\nInterest=8.75\n"))
        << ReadPath(UserFile()).constData();
    // The missing folder must not be made on the way to the user's.
    EXPECT_FALSE(QDir(gone).exists());

    // A second run with the same missing folder: the user's file now exists, so it is read, and it
    // is also where closing saves.
    window = std::make_unique<TfrmMain>(gone, engine::RegionalSettings::UnitedStates());
    EXPECT_EQ(Find<CurrencyEdit>(*window, "edtLoan")->Value(), 25000);
    EXPECT_TRUE(window->close());
    // Still the one message from the first window; saving to the user's file again is no move.
    EXPECT_EQ(messages.size(), 1u);
}

// Values kept elsewhere from now on are news; values lost are a failure the user
// should heed.
TEST_F(SettingsTest, ClosingTellsOfAMoveAsNewsAndOfALossAsAWarning) {
    struct Case {
        const char* name;
        // The user's configuration folder, under the test's own.
        const char* configHome;
        QMessageBox::Icon icon;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {"moved", "config", QMessageBox::Information, "Information",
         "The last values could not be saved beside the program:\n"},
        {"not saved", "plain-file", QMessageBox::Warning, "Warning",
         "The last values could not be saved to "},
    };
    // The second case uses this plain file as its configuration folder, so nothing can be saved
    // below it. The first case names a folder that does not exist yet and can be made.
    WritePath(config.filePath("plain-file"), "not a folder");
    // With an empty hook a real message box opens, whose icon and caption can be examined. The
    // messages list would show the text alone.
    SetInformationHook({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.filePath(c.configHome)));
        window = std::make_unique<TfrmMain>(folder.filePath("no-such-folder/"),
                                            engine::RegionalSettings::UnitedStates());
        // Stays empty if no box appears, so the comparison with the expected icon fails instead of
        // passing on a leftover from the case before.
        std::optional<QMessageBox::Icon> icon;
        QString caption;
        QString text;
        // Arranged before close(), which waits until the box is answered.
        AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
            icon = box.icon();
            caption = box.windowTitle();
            text = box.text();
            box.accept();
        });
        // Captured to keep the test's output quiet; the text is dropped, since the box is what
        // counts here.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(window->close());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(caption, c.caption);
        EXPECT_TRUE(text.startsWith(c.text)) << text.toStdString();
        window.reset();
    }
}

// A save killed part way leaves its temporary file beside the settings file; the
// next start removes such files once they are a minute old in either folder, and
// nothing else.
TEST_F(SettingsTest, StartRemovesWhatAKilledSaveLeftBehind) {
    const QString userDir = SettingsStore::UserDir();
    ASSERT_TRUE(QDir().mkpath(userDir));
    // The same scene is set up in the program's folder and then in the user's, because a start has
    // to clean both.
    for (const QString& dir : {folder.path(), userDir}) {
        SCOPED_TRACE(dir.toStdString());
        const QString settings = QDir(dir).filePath("Vornix.Ini");
        // A child process really dies in the middle of a save, so the leftover's name comes from
        // PendingFile itself and not from a guess in the test.
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            exporting::PendingFile save(settings);
            // SIGKILL cannot be caught and runs no destructors, so PendingFile gets no chance to
            // remove its temporary file. It also keeps the child from going on into the test code
            // below.
            save.Write("[LastValues]\nLoan=");
            ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status));
        const QStringList killed = QDir(dir).entryList({"Vornix.Ini.*.tmp"}, QDir::Files);
        // Exactly one leftover is needed: its name becomes the first row of the table, and its
        // presence shows that the save really was cut short.
        ASSERT_EQ(killed.size(), 1);
        WritePath(settings, "[LastValues]\nLoan=5000\n");

        struct Entry {
            QString name;
            bool old;
            bool removed;
        };
        // The rows mark the edges of the name pattern. Seven lower-case letters or digits between
        // the dots are removed, while eight, capitals, a hyphen, a missing middle part or anything
        // after .tmp keep the file. A fitting name that is fresh stays as well.
        const Entry entries[] = {
            {killed.front(), true, true},
            {"Vornix.Ini.1.tmp", true, true},
            {"Vornix.Ini.zzzzzzz.tmp", true, true},
            {"Vornix.Ini.abc.tmp", false, false},  // a save under way
            {"Vornix.Ini.ABC.tmp", true, false},
            {"Vornix.Ini.abcdefgh.tmp", true, false},
            {"Vornix.Ini.tmp", true, false},
            {"Vornix.Ini.a-b.tmp", true, false},
            {"Vornix.Ini.abc.tmp.keep", true, false},
            {"notes.txt.abc.tmp", true, false},
            {"Vornix.Ini", true, false},
        };
        // Two minutes is past the one-minute limit, with room for a slow run or a coarse file
        // clock.
        const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
        for (const Entry& entry : entries) {
            const QString path = QDir(dir).filePath(entry.name);
            // The killed save's file and Vornix.Ini already exist and keep their content; the
            // remaining rows are made here.
            if (!QFileInfo::exists(path)) WritePath(path, "kept\n");
            if (entry.old)
                std::filesystem::last_write_time(QFile::encodeName(path).toStdString(), past);
        }
        // Only files of ours: a folder by such a name stays.
        ASSERT_TRUE(QDir(dir).mkdir("Vornix.Ini.dir.tmp"));
        // Aged like the files, so that being a folder is the one thing that can save it.
        std::filesystem::last_write_time(
            QFile::encodeName(QDir(dir).filePath("Vornix.Ini.dir.tmp")).toStdString(), past);

        // Opening a window is what triggers the cleaning. It is dropped without being closed, so
        // no save mixes into the result.
        Open();
        window.reset();

        for (const Entry& entry : entries)
            EXPECT_EQ(QFileInfo::exists(QDir(dir).filePath(entry.name)), !entry.removed)
                << entry.name.toStdString();
        EXPECT_TRUE(QFileInfo(QDir(dir).filePath("Vornix.Ini.dir.tmp")).isDir());
    }
}

// A program is installed only in the folder its marker names: a build tree has no
// marker, and a copy of an installed folder names the folder it was copied from.
TEST(SettingsStoreTest, InstalledOnlyWhereTheMarkerNamesTheProgramsOwnFolder) {
    QTemporaryDir root;
    const QString program = root.filePath("lib/tarnquist");
    const QString copy = root.filePath("stick/tarnquist");
    const QString link = root.filePath("linked");
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(copy));
    ASSERT_TRUE(QFile::link(program, link));
    struct Case {
        const char* name;
        QString folder;
        // No value means that there is no marker file, while an empty array means a marker with
        // nothing in it. Neither counts as installed.
        std::optional<QByteArray> marker;
        bool installed;
    };
    const QByteArray programPath = QFile::encodeName(program);
    // The first line of the marker counts and later lines are notes. Paths are compared as
    // folders, not as text: a trailing slash or a link on either side still matches, but the copy
    // fails because its marker names another folder.
    const Case cases[] = {
        {"no marker", program, std::nullopt, false},
        {"marker naming the folder", program, programPath + "\nnote\n", true},
        {"marker naming it with a trailing slash", program, programPath + "/\n", true},
        {"marker naming it through a link", program, QFile::encodeName(link) + "\n", true},
        {"program run through a link", link, programPath + "\n", true},
        {"copy of an installed folder", copy, programPath + "\n", false},
        {"marker naming a missing folder", program, "/nowhere/tarnquist\n", false},
        {"empty marker", program, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString marker =
            QDir(c.folder).filePath(QLatin1String(SettingsStore::kInstalledMarker));
        // Several rows share the program folder, once through the link, so the marker of the row
        // before has to go first.
        QFile::remove(marker);
        if (c.marker) {
            QFile file(marker);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.marker);
        }
        EXPECT_EQ(SettingsStore::Installed(c.folder), c.installed);
    }
}

// Installed, the program neither reads nor writes a file beside itself, even in a
// folder it can write to (as root can any), and the user's file alone counts.
TEST_F(SettingsTest, InstalledProgramKeepsItsValuesInTheUsersFolderOnly) {
    // The marker names the folder it lies in, which is what makes this program count as installed.
    WriteFile(SettingsStore::kInstalledMarker, QFile::encodeName(folder.path()) + "\n");
    WriteFile("Vornix.Ini", "[LastValues]\nLoan=5000\n");
    TfrmMain& frm = Open();
    // The default and not 5000: the file beside the program is ignored, although it is there and
    // readable.
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), 100000);
    Type(Find<CurrencyEdit>(frm, "edtLoan"), "25000");
    Tab(Find<CurrencyEdit>(frm, "edtLoan"));
    EXPECT_TRUE(frm.close());
    // Saving to the user's folder is the normal case here and no move, so the user is not told.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ReadPath(folder.filePath("Vornix.Ini")), "[LastValues]\nLoan=5000\n");
    EXPECT_TRUE(ReadPath(UserFile()).startsWith("[LastValues]\nLoan=25000\n"))
        << ReadPath(UserFile()).constData();

    // A second start finds the 25000 in the user's file while the one beside the program still
    // says 5000.
    window = std::make_unique<TfrmMain>(ProgramDir(), engine::RegionalSettings::UnitedStates());
    EXPECT_EQ(Find<CurrencyEdit>(*window, "edtLoan")->Value(), 25000);
}

// ---- Files that are no settings file, or a strange one --------------------------

namespace {

using Maker = std::function<void(const QString& path)>;

// The content is captured by value, because the returned function runs later, when a temporary
// passed in from the table is long gone.
Maker Bytes(const QByteArray& content) {
    return [content](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
}

// The fixed seed gives the same bytes at each call. The test below relies on that: it calls this
// once to build the file and again for what must be kept.
QByteArray RandomBytes() {
    std::mt19937 generator(9);
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(generator() & 0xff);
    return bytes;
}

// Text with NUL bytes in it.
template <size_t N>
QByteArray Raw(const char (&text)[N]) {
    // The length is passed explicitly, because a QByteArray made from the bare pointer would end
    // at the first NUL. N counts the terminator of the literal, which is left off.
    return QByteArray(text, N - 1);
}

// Saving drops NUL bytes from the text, so this turns what was in the file into what must be found
// there afterwards.
QByteArray WithoutNul(QByteArray bytes) {
    return bytes.replace('\0', QByteArray());
}

// What a path is, for what is no regular file: it must stay just that.
QString Kind(const QString& path) {
    const QFileInfo info(path);
    // Asked first, because isDir and isFile follow links: a link to /dev/zero would otherwise show
    // as a special file, and its replacement by something else of that kind would pass.
    if (info.isSymLink()) return "link to " + info.symLinkTarget();
    if (info.isDir()) return "folder";
    // A pipe ends up here, and so would a path that does not exist.
    if (!info.isFile()) return "special file";
    return "file of " + QString::number(info.size()) + " bytes";
}

// Reads the store on another thread, so that a read that never ends fails the
// test instead of holding it up.
std::optional<LastValues> ReadWithoutHanging(const SettingsStore& store) {
    // Shared with the thread, because after a timeout this function returns while the thread may
    // still run. The store is copied into the thread for the same reason.
    auto result = std::make_shared<std::promise<LastValues>>();
    std::future<LastValues> read = result->get_future();
    // Detached on purpose: joining, or the future of std::async, would wait for the very read that
    // does not end.
    std::thread([store, result] { result->set_value(store.Read()); }).detach();
    if (read.wait_for(std::chrono::seconds(1)) != std::future_status::ready) return std::nullopt;
    return read.get();
}

}  // namespace

TEST_F(SettingsTest, HostileFilesNeitherBlockStartUpNorLoseWhatTheyHold) {
    // The loan stands in the first lines, before the bulk. Getting the default all the same shows
    // that a file of this size is refused as a whole, not read in part.
    const QByteArray big = "[LastValues]\nLoan=5000\n" + QByteArray(2 * 1024 * 1024, 'x') + "\n";
    const QByteArray random = RandomBytes() + "\n[LastValues]\nTerm=180\n";
    struct Case {
        const char* name;
        Maker make;
        double loan;
        double term;
        // Still in the program folder's file after the save; empty for what is no
        // settings file, which stays exactly as it was while the values go to the
        // user's folder.
        std::vector<QByteArray> kept;
    };
    // The rows with an empty last column are no settings files, so their values are the defaults.
    // For the others, the first of several equal keys counts (5000 and not 7000), added keys take
    // the file's own line ending, a byte-order mark stays in front, and NUL bytes are gone after
    // the save.
    const Case cases[] = {
        {"pipe",
         [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0644), 0); },
         100000,
         360,
         {}},
        {"link to /dev/zero",
         [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
         100000,
         360,
         {}},
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, 100000, 360, {}},
        {"2 MiB of text", Bytes(big), 100000, 360, {}},
        {"NUL bytes before the section",
         Bytes(Raw("\0\0[Other]\nKeep=1\n\0[LastValues]\nLoan=5000\n")),
         5000,
         360,
         {"[Other]\nKeep=1\n[LastValues]\nLoan=5000\n"}},
        {"NUL bytes after the section",
         Bytes(Raw("[LastValues]\nLoan=5000\n\0\n[Other]\n\0Keep=1\nTerm=7\n")),
         5000,
         360,
         {"[LastValues]\nLoan=5000\n", "\n[Other]\nKeep=1\nTerm=7\n"}},
        {"random bytes", Bytes(random), 100000, 180, {WithoutNul(RandomBytes()), "Term=180\n"}},
        {"lines that are no key, comments at the end",
         Bytes("[LastValues]\nremember to back this up\nLoan=5000\n; the end\n\n# really\n"),
         5000,
         360,
         {"[LastValues]\nremember to back this up\nLoan=5000\n", "; the end\n\n# really\n"}},
        {"repeated keys",
         Bytes("[LastValues]\nLoan=5000\nTerm=180\nLoan=7000\nterm=240\n"),
         5000,
         180,
         {"[LastValues]\nLoan=5000\nTerm=180\nLoan=7000\nterm=240\n"}},
        {"CRLF line endings",
         Bytes("[LastValues]\r\nLoan=5000\r\nTerm=180\r\n"),
         5000,
         180,
         {"[LastValues]\r\nLoan=5000\r\nTerm=180\r\nInterest=8.75\r\nPayment=786.7\r\n"}},
        {"byte-order mark",
         Bytes("\xEF\xBB\xBF[LastValues]\nLoan=5000\n"),
         5000,
         360,
         {"\xEF\xBB\xBF[LastValues]\nLoan=5000\nInterest=8.75\nTerm=360\nPayment=786.7\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir program;
        QTemporaryDir user;
        const QString path = QDir(program.path()).filePath("Vornix.Ini");
        c.make(path);
        const QString kindBefore = Kind(path);
        // Asked of regular files alone: reading the pipe here would wait for a writer, and reading
        // /dev/zero would not end.
        const QByteArray bytesBefore = QFileInfo(path).isFile() ? ReadPath(path) : QByteArray();
        const SettingsStore store(program.path(), user.path(),
                                  engine::RegionalSettings::UnitedStates());

        // Everything after this needs the values, and a store whose read hangs could hang in Save
        // as well, so the case stops here.
        const auto read = ReadWithoutHanging(store);
        ASSERT_TRUE(read.has_value()) << "reading did not end";
        EXPECT_EQ(read->loan, c.loan);
        EXPECT_EQ(read->months, c.term);

        testing::internal::CaptureStderr();
        store.Save(*read);
        const std::string said = testing::internal::GetCapturedStderr();
        const QString userFile = QDir(user.path()).filePath("Vornix.Ini");
        if (c.kept.empty()) {
            EXPECT_EQ(Kind(path), kindBefore);
            if (QFileInfo(path).isFile()) {
                // Compared inside EXPECT_TRUE so that a failure does not print two megabytes of
                // text.
                EXPECT_TRUE(ReadPath(path) == bytesBefore);
            }
            EXPECT_NE(said.find("no settings file"), std::string::npos) << said;
            // The values went to the user's folder instead; they are read back there by a
            // SettingsFile of its own, without the store's choice between folders.
            EXPECT_EQ(SettingsFile(user.path(), engine::RegionalSettings::UnitedStates())
                          .Read()
                          .value_or(LastValues{})
                          .months,
                      c.term);
        } else {
            const QByteArray saved = ReadPath(path);
            for (const QByteArray& kept : c.kept)
                EXPECT_TRUE(saved.contains(kept)) << kept.constData() << " missing from\n"
                                                  << saved.constData();
            // A usable file takes the save itself, however odd its content, so no second copy may
            // appear in the user's folder.
            EXPECT_FALSE(QFileInfo::exists(userFile));
        }
    }
}

// The window starts from a hostile file like from none, without a message.
TEST_F(SettingsTest, WindowStartsNormallyBesideAPipe) {
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a careless read would keep the window from appearing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("Vornix.Ini")), 0644), 0);
    TfrmMain& frm = Open();
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), 100000);
    EXPECT_EQ(Cell(4, 6), " $786.70");
    EXPECT_TRUE(messages.empty());
    // Saving past the pipe reports on standard error; capturing it keeps the test's output quiet.
    testing::internal::CaptureStderr();
    frm.close();
    testing::internal::GetCapturedStderr();
    // Saving must not have put a regular file in the pipe's place.
    EXPECT_FALSE(QFileInfo(folder.filePath("Vornix.Ini")).isFile());
    EXPECT_TRUE(ReadPath(UserFile()).startsWith("[LastValues]\nLoan=100000\n"));
}

// A stored value its field cannot hold would fail every start-up: it gives way to
// the key's default like a value that does not read.
TEST_F(SettingsTest, StoredValuesTheFieldsCannotHoldTakeTheirDefaults) {
    struct Case {
        const char* stored;
        // A pointer to member lets one table check whichever of the four values its row is about.
        double LastValues::*field;
        double expected;
    };
    // The rows stand on both sides of each limit: terms 1 and 999 are taken, 0 and 1000 are not.
    // Twelve nines fit as a loan, but one more gives the default. A negative payment fits with
    // eleven nines, not with twelve.
    const Case cases[] = {
        {"Term=1e20", &LastValues::months, 360},
        {"Term=-5", &LastValues::months, 360},
        {"Term=0", &LastValues::months, 360},
        {"Term=1000", &LastValues::months, 360},
        {"Term=1", &LastValues::months, 1},
        {"Term=999", &LastValues::months, 999},
        {"Interest=1e300", &LastValues::rate, 8.75},
        {"Interest=-1", &LastValues::rate, 8.75},
        {"Interest=99.5", &LastValues::rate, 99.5},
        {"Loan=1e20", &LastValues::loan, 100000},
        {"Loan=1000000000000", &LastValues::loan, 100000},
        {"Loan=999999999999", &LastValues::loan, 999999999999},
        {"Payment=-1e300", &LastValues::payment, 786.7},
        {"Payment=-99999999999", &LastValues::payment, -99999999999},
        {"Payment=-999999999999", &LastValues::payment, 786.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteFile("Vornix.Ini", QByteArray("[LastValues]\n") + c.stored + "\n");
        TfrmMain& frm = Open();
        // The braces fill the members in the order loan, rate, months, payment, so this line
        // depends on the order in which LastValues declares them.
        LastValues shown{frm.SavedValues().loan, frm.SavedValues().rate, frm.SavedValues().months,
                         frm.SavedValues().payment};
        EXPECT_EQ(shown.*c.field, c.expected);
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        // Printing is enabled after a calculation that worked, so the default that stepped in was
        // really used.
        EXPECT_TRUE(PrintingEnabled());
        messages.clear();
        // Destroyed without closing, so nothing is saved between the cases.
        window.reset();
    }
}

// ---- Editing the text of the file -----------------------------------------------

TEST(ProfileTextTest, SettingAValueChangesOnlyItsLine) {
    struct Case {
        const char* before;
        const char* key;
        const char* after;
    };
    // A missing section is added at the end after a blank line, and a last line without a line
    // break gets one. A new key goes below the section's last key and before its blank line, or
    // right under the heading if there is none. A commented-out key is no key, and of two equal
    // sections the first is changed.
    const Case cases[] = {
        {"", "Loan", "[LastValues]\nLoan=1\n"},
        {"[A]\nx=1", "Loan", "[A]\nx=1\n\n[LastValues]\nLoan=1\n"},
        {"[lastvalues]\nLOAN = 5 \n", "Loan", "[lastvalues]\nLOAN = 1\n"},
        {"[LastValues]\r\nTerm=2\r\n\r\n[B]\r\nLoan=3\r\n", "Loan",
         "[LastValues]\r\nTerm=2\r\nLoan=1\r\n\r\n[B]\r\nLoan=3\r\n"},
        {"[LastValues]\n; Loan=9\nnote\n", "Loan", "[LastValues]\nLoan=1\n; Loan=9\nnote\n"},
        {"[LastValues]\nTerm=2", "Loan", "[LastValues]\nTerm=2\nLoan=1\n"},
        {"[LastValues]\nLoan=5\n[LastValues]\nLoan=6\n", "Loan",
         "[LastValues]\nLoan=1\n[LastValues]\nLoan=6\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ProfileText text(c.before);
        text.SetValue("LastValues", c.key, "1");
        EXPECT_EQ(text.Data(), c.after);
        // Looked up in another case than it was written, so finding the value does not depend on
        // spelling.
        EXPECT_EQ(text.Value("LASTVALUES", "loan"), "1");
    }
}

// ---- Ended from outside ------------------------------------------------------------

// The handler only writes into a pipe; the signal comes out of the event loop, and
// not before Start, so that a signal during start-up waits for the window.
TEST(ExitSignalsTest, LogoutSignalsComeOutOfTheEventLoopOnceStarted) {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(number));
        // Constructing the object takes over the signals; without it the raise below would end the
        // test program.
        ExitSignals exitSignals;
        QSignalSpy received(&exitSignals, &ExitSignals::Received);
        // raise returns after the handler has run, so the signal is already in the pipe when the
        // events are processed.
        ASSERT_EQ(std::raise(number), 0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(received.isEmpty());
        // Arrived() turns true when the signal is delivered, not when it is caught. From the
        // second round on, this also shows that the round before left nothing behind.
        EXPECT_FALSE(ExitSignals::Arrived());

        // The signal raised earlier was kept, not lost: starting is enough to let it out.
        exitSignals.Start();
        ASSERT_TRUE(received.wait(5000));
        EXPECT_EQ(received.front().front().toInt(), number);
        EXPECT_TRUE(ExitSignals::Arrived());
    }
    // The last object is gone, and the flag with it, so later tests start clean.
    EXPECT_FALSE(ExitSignals::Arrived());
}

// As nohup leaves it: a hang-up ignored when the program starts stays ignored.
TEST(ExitSignalsTest, ASignalIgnoredAtStartStaysIgnored) {
    // The word struct is needed, because a function of the same name hides the type.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    // This has to come before ExitSignals is constructed, since that is when it finds the signal
    // already ignored. The old setting is kept for the end of the test.
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        ExitSignals exitSignals;
        exitSignals.Start();
        QSignalSpy received(&exitSignals, &ExitSignals::Received);
        // The hang-up goes first. If it were handled, it would arrive ahead of SIGTERM, and both
        // the count and the number below would be wrong.
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        ASSERT_TRUE(received.wait(5000));
        EXPECT_EQ(received.size(), 1);
        EXPECT_EQ(received.front().front().toInt(), SIGTERM);
    }
    ::sigaction(SIGHUP, &before, nullptr);
}
