// Start-up and shutdown: the settings file read into the fields, written back on closing.

#include <gtest/gtest.h>

#include <QDir>

#include "MainWindowFixture.h"
#include "ui/CurrencyEdit.h"
#include "ui/FixedPointEdit.h"
#include "ui/SettingsFile.h"

namespace {

engine::RegionalSettings CommaDecimals() {
    engine::RegionalSettings regional;
    regional.decimalSeparator = ',';
    regional.thousandSeparator = '.';
    return regional;
}

}  // namespace

using SettingsTest = MainWindowTest;

TEST_F(SettingsTest, FirstRunShowsDefaultsAndSavesFourKeys) {
    TfrmMain& frm = Open();
    EXPECT_EQ(frm.windowTitle(), "Tarnquist, 1.6.14");
    EXPECT_EQ(frm.edtLoan->Value(), 100000);
    EXPECT_EQ(frm.edtTerm->text(), "360");
    EXPECT_EQ(frm.edtInterest->text(), "8.750");
    EXPECT_EQ(frm.edtPayment->text(), "$786.70");
    EXPECT_EQ(Cell(0, 0), " Loan / Rate");
    EXPECT_EQ(Cell(4, 6), " $786.70");
    EXPECT_EQ(Cell(1, 1), " $648.07");
    EXPECT_TRUE(PrintingEnabled());
    EXPECT_TRUE(messages.empty());

    EXPECT_TRUE(frm.close());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Vornix.Ini"});
    EXPECT_EQ(ReadFile("Vornix.Ini"),
              "[LastValues]\nLoan=100000\nInterest=8.75\nTerm=360\nPayment=786.7\n");
}

TEST_F(SettingsTest, MissingKeysTakeTheirDefaults) {
    WriteFile("Vornix.Ini", "[LastValues]\nTerm=180\n");
    TfrmMain& frm = Open();
    EXPECT_EQ(frm.edtTerm->text(), "180");
    EXPECT_EQ(frm.edtLoan->Value(), 100000);
    EXPECT_EQ(frm.edtInterest->text(), "8.750");
    EXPECT_EQ(frm.State().FPayment, 786.7);
    EXPECT_EQ(frm.State().FTermMonths, 180);
}

TEST_F(SettingsTest, SavingKeepsOtherKeysSectionsAndComments) {
    WriteFile("Vornix.Ini",
              "; written by hand\n[Window]\nLeft=10\n\n[LastValues]\n; the loan\nLoan=5000\n"
              "Colour=blue\n");
    TfrmMain& frm = Open();
    EXPECT_EQ(frm.edtLoan->Value(), 5000);
    frm.close();
    const QByteArray saved = ReadFile("Vornix.Ini");
    for (const char* kept :
         {"; written by hand\n", "[Window]\nLeft=10\n", "; the loan\nLoan=5000\n", "Colour=blue\n",
          "Interest=8.75\n", "Term=360\n", "Payment=786.7\n"})
        EXPECT_TRUE(saved.contains(kept)) << kept << " missing from\n" << saved.constData();
}

// Linux names are case-sensitive; the program's file is one file whatever its case.
TEST_F(SettingsTest, FileNameMatchesWithoutRegardToCase) {
    WriteFile("VORNIX.INI", "[lastvalues]\nloan=2500\n");
    TfrmMain& frm = Open();
    EXPECT_EQ(frm.edtLoan->Value(), 2500);
    frm.close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"VORNIX.INI"});
    EXPECT_TRUE(ReadFile("VORNIX.INI").contains("loan=2500"));
}

TEST_F(SettingsTest, ValueThatIsNotANumberGivesItsDefaultAndIsWrittenAgain) {
    WriteFile("Vornix.Ini", "[LastValues]\nLoan=lots\nInterest=6.5\nTerm=\nPayment=1e999x\n");
    TfrmMain& frm = Open();
    EXPECT_EQ(frm.edtLoan->Value(), 100000);
    EXPECT_EQ(frm.edtInterest->text(), "6.500");
    EXPECT_EQ(frm.edtTerm->text(), "360");
    EXPECT_EQ(frm.State().FPayment, 786.7);
    frm.close();
    EXPECT_EQ(ReadFile("Vornix.Ini"),
              "[LastValues]\nLoan=100000\nInterest=6.5\nTerm=360\nPayment=786.7\n");
}

TEST_F(SettingsTest, CommaLocaleReadsFullStopsAndWritesCommas) {
    WriteFile("Vornix.Ini", "[LastValues]\nInterest=7.25\nPayment=650,5\n");
    TfrmMain& frm = Open(CommaDecimals());
    EXPECT_EQ(frm.edtInterest->text(), "7,250");
    EXPECT_EQ(frm.State().FPayment, 650.5);
    frm.close();
    EXPECT_TRUE(ReadFile("Vornix.Ini").contains("Interest=7,25\n"));
    EXPECT_TRUE(ReadFile("Vornix.Ini").contains("Payment=650,5\n"));
}

// What is saved is the snapshot of the last calculation: a value typed but not
// yet left, and in payment mode the payment the calculation replaced, are not.
TEST_F(SettingsTest, SavesTheSnapshotOfTheLastCalculation) {
    WriteFile("Vornix.Ini", "[LastValues]\nPayment=500\n");
    TfrmMain& frm = Open();
    EXPECT_EQ(frm.edtPayment->text(), "$786.70");
    Type(frm.edtLoan, "250000");
    frm.close();
    const QByteArray saved = ReadFile("Vornix.Ini");
    EXPECT_TRUE(saved.contains("Loan=100000\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("Payment=500\n")) << saved.constData();
}

TEST_F(SettingsTest, SaveThatFailsStillCloses) {
    window = std::make_unique<TfrmMain>(folder.filePath("no-such-folder/"),
                                        engine::RegionalSettings::UnitedStates());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(window->close());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not saved"), std::string::npos) << said;
    EXPECT_FALSE(QDir(folder.filePath("no-such-folder")).exists());
}

TEST_F(SettingsTest, SaveLeavesNoTemporaryFileBehind) {
    WriteFile("Vornix.Ini", "[LastValues]\nLoan=7000\n");
    Open().close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vornix.Ini"});
}

TEST(SettingsFileTest, PathPrefersTheExactNameAndCreatesItWhenMissing) {
    QTemporaryDir folder;
    const SettingsFile file(folder.path(), engine::RegionalSettings::UnitedStates());
    EXPECT_EQ(file.Path(), folder.filePath("Vornix.Ini"));
    QFile(folder.filePath("vornix.ini")).open(QIODevice::WriteOnly);
    EXPECT_EQ(file.Path(), folder.filePath("vornix.ini"));
    QFile(folder.filePath("Vornix.Ini")).open(QIODevice::WriteOnly);
    EXPECT_EQ(file.Path(), folder.filePath("Vornix.Ini"));
}
