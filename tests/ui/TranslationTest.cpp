#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <sstream>

#include "FindChild.h"
#include "cli/CommandLine.h"
#include "engine/schedule.h"
#include "print/Qrchart.h"
#include "ui/About.h"
#include "ui/Compare.h"
#include "ui/Schedule.h"
#include "ui/Translation.h"
#include "update/WUpdate.h"
#include "update/WebFileInfo.h"

namespace {

// The build puts the translations beside the program, and the tests beside it too.
QString ProgramDir() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

// Each case installs what it needs and leaves the application in English.
class Translation : public ::testing::Test {
protected:
    void TearDown() override {
        qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }
};

TEST(ChooseTranslation, FirstInterfaceLanguageWithATranslationUnlessEnglishComesFirst) {
    const auto onlyGerman = [](const QString& code) { return code == QStringLiteral("de"); };
    const struct {
        QStringList uiLanguages;
        QString chosen;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"de"}, "de"},
        {{"de-AT", "en-US"}, "de"},
        {{"fr-FR", "de-DE"}, "de"},
        {{"en-US", "de-DE"}, ""},
        {{"en"}, ""},
        {{"C"}, ""},
        {{"fr-FR"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(' ').toStdString());
        EXPECT_EQ(ChooseTranslation(c.uiLanguages, onlyGerman), c.chosen);
    }
}

TEST_F(Translation, GermanShowsTheAboutBoxAndUpdateWizardInGermanWithQtsOwnButtons) {
    ASSERT_EQ(InstallTranslations(*qApp, ProgramDir(), {"de-DE", "en-US"}), "de");
    EXPECT_EQ(TranslationLanguage(), "de");

    TAboutBox about;
    EXPECT_EQ(about.windowTitle(), "Über Tarnquist");
    QStringList aboutTexts;
    for (const QLabel* label : about.findChildren<QLabel*>()) aboutTexts << label->text();
    EXPECT_TRUE(aboutTexts.contains("Alle Rechte vorbehalten."))
        << aboutTexts.join('|').toStdString();
    EXPECT_EQ(about.findChild<QPushButton*>()->text(), " &OK");

    TWebFileInfo info;
    auto* wizard = new TfrmUpdate(info);
    EXPECT_EQ(wizard->windowTitle(), "Update-Assistent von Pellmarrow Software");
    EXPECT_EQ(Find<QLabel>(*wizard, "lblUpdateStatus")->text(), "Update-Status:  Unbekannt");
    EXPECT_EQ(Find<QPushButton>(*wizard, "btnClose")->text(), " Assistenten &schließen");
    delete wizard;

    // Qt's standard buttons come from Debian's Qt translations.
    QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nein");
}

std::string RunLine(const QStringList& arguments, const HelpTranslator& translate = English) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunArguments(QStringList{"tarnquist"} + arguments, out, err, translate), 0)
        << err.str();
    return out.str();
}

QStringList HeaderTexts(const QTableWidget& table) {
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c) texts << table.horizontalHeaderItem(c)->text();
    return texts;
}

// The window and the paper share their table texts with the command line, whose
// output scripts read: the window speaks German, the command line keeps English.
TEST_F(Translation, GermanShowsTheScheduleAndComparisonInGermanAndTheCommandLineInEnglish) {
    ASSERT_EQ(InstallTranslations(*qApp, ProgramDir(), {"de-DE"}), "de");
    const engine::RegionalSettings rs = engine::RegionalSettings::UnitedStates();
    TQRPaymentChart chart;

    TfrmSchedule schedule(chart, rs);
    schedule.ShowLoan(engine::PaymentLoan(100000, 8.75, 360));
    EXPECT_EQ(schedule.windowTitle(), "Tilgungsplan");
    EXPECT_EQ(HeaderTexts(*Find<QTableWidget>(schedule, "grdSchedule")),
              QStringList({"Monat", "Datum", "Rate", "Sondertilgung", "Zinsen", "Tilgung",
                           "Restschuld", "Zinsen kumuliert"}));
    EXPECT_TRUE(Find<QLabel>(schedule, "lblPayoff")
                    ->text()
                    .startsWith("Tilgungsende: 30 Jahre, letzte Rate 1. "))
        << Find<QLabel>(schedule, "lblPayoff")->text().toStdString();
    EXPECT_TRUE(schedule.CopyText().startsWith(
        "Darlehen $100,000.00 zu 8.75% über 360 Monate, monatliche Rate $786.70\n"
        "Monat\tDatum\tRate\t"))
        << schedule.CopyText().left(200).toStdString();

    TfrmCompare compare(chart, rs);
    compare.StartFrom(100000, 8.75, 360);
    EXPECT_EQ(compare.windowTitle(), "Angebote vergleichen");
    const QString copied = compare.CopyText();
    EXPECT_TRUE(copied.startsWith("Betrachtungszeitraum von ")) << copied.toStdString();
    for (const char* line : {"\nAngebot\tDarlehensbetrag\tZinssatz p. a.\tLaufzeit (Monate)\t",
                             "\nAngebot\tRate\tJahreszins (APR)\tEffektivzins\t",
                             "\nAm günstigsten: A in den Monaten 1\u201347, B ab Monat 48\n"})
        EXPECT_TRUE(copied.contains(QString::fromUtf8(line))) << line << " in\n"
                                                              << copied.toStdString();

    // The engine's reasons, marked for the translation, read in German too.
    QDoubleSpinBox* loan = nullptr;
    for (QDoubleSpinBox* input : compare.findChildren<QDoubleSpinBox*>())
        if (input->accessibleName() == "Angebot A Darlehensbetrag") loan = input;
    ASSERT_NE(loan, nullptr);
    loan->setValue(0);
    EXPECT_EQ(Find<QLabel>(compare, "lblMessage")->text(),
              "Angebot A: Der Darlehensbetrag ist nicht größer als 0,00.");

    const std::string shown =
        RunLine({"--schedule", "--loan", "1000", "--rate", "12", "--months", "2"});
    EXPECT_EQ(shown.substr(0, shown.find('\n')),
              "Month\tPayment\tExtra\tInterest\tPrincipal\tBalance\tCumulative Interest");
    for (const char* label : {"\nTotal of 2 payments\t", "\nTotal interest\t",
                              "\nPayoff\t2 months, "
                              "last payment in month 2\n",
                              "\nMonths saved\t0\n"})
        EXPECT_NE(shown.find(label), std::string::npos) << label << " in\n" << shown;
    const std::string compared = RunLine({"--compare", "--offer", "loan=1000,rate=5,months=12",
                                          "--offer", "loan=1000,rate=4,months=12,points=1"});
    EXPECT_EQ(compared.substr(0, compared.find('\n')),
              "Offer\tPayment\tAPR\tEffective Rate\tTotal Paid\tTotal Interest\tAt Closing\t"
              "Cost Over Horizon\tBreak-even");
    EXPECT_NE(compared.find("\nCheapest: "), std::string::npos) << compared;
}

// The comparison's horizon reads as the sentence on paper needs it, whole years
// without "0 months", and its rates carry the percent sign as the language
// writes it, their numbers as the regional settings write them.
TEST_F(Translation, TheComparisonWritesItsHorizonAndRatesAsTheLanguageDoes) {
    const engine::RegionalSettings regional{',', '.', "\u20ac", 3, 8};
    const struct {
        int months;
        const char* english;
        const char* german;
    } cases[] = {
        {360, "30 years (360 months)", "30 Jahren (360 Monaten)"},
        {12, "1 year (12 months)", "1 Jahr (12 Monaten)"},
        {30, "2 years 6 months (30 months)", "2 Jahren und 6 Monaten (30 Monaten)"},
        {7, "7 months", "7 Monaten"},
        {1, "1 month", "1 Monat"},
        {0, "0 months", "0 Monaten"},
    };
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        if (german) {
            ASSERT_EQ(InstallTranslations(*qApp, ProgramDir(), {"de-DE"}), "de");
        }
        TQRPaymentChart chart;
        QStringList printed;
        chart.SetPreviewHook([&] {
            for (const ChartElement& element : chart.Page(1))
                if (element.name == "text") printed << element.text;
        });
        TfrmCompare compare(chart, regional);
        compare.StartFrom(100000, 6.5, 360);
        EXPECT_EQ(compare.ResultText(0, TfrmCompare::Apr), german ? "6,500 %" : "6,500%");
        for (const auto& c : cases) {
            compare.SetHorizon(c.months);
            printed.clear();
            compare.btnPrintClick();
            const QString expected =
                german ? QStringLiteral("Kosten \u00fcber einen Betrachtungszeitraum von ") +
                             QString::fromUtf8(c.german)
                       : QStringLiteral("Cost over a horizon of ") + QString::fromUtf8(c.english);
            EXPECT_TRUE(printed.contains(expected))
                << expected.toStdString() << " not in " << printed.join(" | ").toStdString();
        }
    }
}

// --help is translated by what the program's entry gives it; its lines still fit a
// terminal of 80 columns, counted in characters.
TEST(CommandLineHelp, TranslatedHelpIsGermanWithinTheTerminalAndEnglishWithoutIt) {
    QTranslator german;
    ASSERT_TRUE(german.load(ProgramDir() + "tarnquist_de.qm"));
    const HelpTranslator say = [&german](const char* source) {
        const QString text = german.translate("CommandLine", source);
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    };
    const QString help = QString::fromStdString(RunLine({"--help"}, say));
    EXPECT_TRUE(help.startsWith("Aufruf: tarnquist [OPTION]...\nOhne Optionen"))
        << help.toStdString();
    EXPECT_TRUE(help.contains("    --loan X              Darlehensbetrag (Vorgabe 100000).\n"));
    for (const QString& line : help.split('\n')) EXPECT_LE(line.size(), 79) << line.toStdString();

    const std::string english = RunLine({"--help"});
    EXPECT_EQ(english.rfind("Usage: tarnquist [OPTION]...\nWithout options, opens", 0), 0u);
    EXPECT_NE(english.find("  -h, --help              Shows this help and exits.\n"),
              std::string::npos);
}

TEST_F(Translation, EnglishLoadsNoTranslationAndKeepsTheSourceTexts) {
    for (const QStringList& languages :
         {QStringList{"en-US", "de-DE"}, QStringList{"C"}, QStringList{"fr-FR"}}) {
        EXPECT_EQ(InstallTranslations(*qApp, ProgramDir(), languages), "");
        EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    }
    EXPECT_EQ(TranslationLanguage(), "");
    TAboutBox about;
    EXPECT_EQ(about.windowTitle(), "About Tarnquist");
}

TEST_F(Translation, AMissingTranslationFileLeavesTheProgramInEnglish) {
    QTemporaryDir empty;
    EXPECT_EQ(InstallTranslations(*qApp, empty.path() + '/', {"de-DE"}), "");
    EXPECT_EQ(TranslationLanguage(), "");
}

TEST_F(Translation, TheTranslatedSiblingOfAFileIsReadWhenItExists) {
    QTemporaryDir dir;
    const QString english = dir.filePath("vornix.hlp");
    const QString german = dir.filePath("vornix.de.hlp");
    QFile(english).open(QIODevice::WriteOnly);
    EXPECT_EQ(TranslatedFile(english), english);

    ASSERT_EQ(InstallTranslations(*qApp, ProgramDir(), {"de-DE"}), "de");
    EXPECT_EQ(TranslatedFile(english), english) << "no German file yet";
    QFile(german).open(QIODevice::WriteOnly);
    EXPECT_EQ(TranslatedFile(english), german);
}

}  // namespace
