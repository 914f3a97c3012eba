#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include "FindChild.h"
#include "ui/About.h"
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
