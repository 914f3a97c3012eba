#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "MainWindowFixture.h"
#include "ModalWatcher.h"
#include "UrlCatcher.h"
#include "engine/errors.h"
#include "print/Preview.h"
#include "print/Qrchart.h"
#include "tarnquist_config.h"
#include "ui/About.h"
#include "ui/Hint.h"
#include "update/HttpClient.h"
#include "update/WUpdate.h"
#include "update/WebFileInfo.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FixedPointEdit.h"
#include "widgets/RadioGroup.h"

namespace {

using namespace tarnquist::config;

// The report expected for a failure that is not a math error; such a failure leaves the input
// fields as they are.
const QString kOtherError = QStringLiteral("An unidentified error has occurred.");

// An information page on the maker's site, answered without any network.
class CannedHttpClient : public update::HttpClient {
public:
    explicit CannedHttpClient(QByteArray page, std::shared_ptr<QStringList> requested)
        : page_(std::move(page)), requested_(std::move(requested)) {}

    // The request is noted at once, but the answer waits for the next turn of the event loop, so
    // the caller has returned from Get() before its receiver is called. The client and the
    // receiver must both still exist by then.
    void Get(const QString& url, const update::HttpLimits&,
             update::HttpReceiver& receiver) override {
        requested_->append(url);
        QTimer::singleShot(0, [this, &receiver] {
            // The page arrives in one piece, so the received count and the total are both its full
            // size.
            receiver.Received(page_, page_.size(), page_.size());
            receiver.Finished({200, QString(), false});
        });
    }
    // An answer that is already queued is still delivered.
    void Abort() override {}

private:
    QByteArray page_;
    // Shared with the fixture, because the client itself is handed over to the window and the test
    // reads the list from outside.
    std::shared_ptr<QStringList> requested_;
};

// Builds a page that carries just the two META tags for version and date. The arguments go in
// unchecked, which lets a test supply a date that cannot be read.
QByteArray InfoPage(const QByteArray& version, const QByteArray& date) {
    return "<html><head>\r\n"
           "<META HTTP-EQUIV=\"version\" CONTENT=\"" +
           version +
           "\">\r\n"
           "<META HTTP-EQUIV=\"date\" CONTENT=\"" +
           date + "\">\r\n</head></html>\r\n";
}

// A main window whose commands can all run under test: its help file beside it,
// the update check answered by a canned page, printer setup and the desktop
// watched instead of shown.
class CommandsTest : public MainWindowTest {
protected:
    // The help file is copied before the window opens. QFile::copy does not overwrite, so a second
    // call in the same folder would fail the expectation.
    TfrmMain& OpenWithHelp() {
        const QString builtHelp = QCoreApplication::applicationDirPath() + "/vornix.hlp";
        EXPECT_TRUE(QFile::copy(builtHelp, folder.filePath("vornix.hlp")));
        TfrmMain& frm = Open();
        // The client gets a copy of updatePage as it is now; changing the member later does not
        // alter the answer.
        WebFileInfo()->setHttpClient(
            std::make_unique<CannedHttpClient>(updatePage, updateRequests));
        // Takes the place of the printer dialog: it notes the window the dialog would have
        // belonged to and answers false, so nothing is shown that would wait for a user.
        PaymentChart()->SetPrintDialogRunner([this](QPrinter&, QWidget* parent) {
            printerSetups.append(parent);
            return false;
        });
        return frm;
    }

    // Back to the main window, as the desktop does when a modal window closes.
    void Activate() {
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The control named `name` when it is a T, else nullptr.
    template <class T>
    T* Control(const char* name) const {
        // findChild matches on both type and name, so a menu item's name looked up as a
        // QToolButton yields nullptr. Run() relies on this to tell the two kinds of control apart.
        return window->findChild<T*>(QLatin1String(name));
    }

    // Runs a command the way its control runs it: a menu item is triggered, a
    // tool button clicked with the mouse.
    void Run(const char* control) {
        // A disabled button ignores the click and a disabled action ignores trigger(), so a
        // command that is switched off has no effect here, just as for a user.
        if (auto* button = Control<QToolButton>(control)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (auto* item = Control<QAction>(control)) {
            item->trigger();
        } else {
            // A misspelt name must fail the test; otherwise a test that expects nothing to happen
            // would pass without running any command.
            ADD_FAILURE() << "no control " << control;
        }
    }

    // Same version as the program's own, so by default the check finds no update. A test that
    // wants another page assigns it before OpenWithHelp().
    QByteArray updatePage = InfoPage("1.6.14", "January 11, 2000");
    std::shared_ptr<QStringList> updateRequests = std::make_shared<QStringList>();
    // The parent window of each printer dialog asked for, in order; the length tells how often it
    // was asked for.
    QList<QWidget*> printerSetups;
};

// ---- The menus and the tool bar as designed ------------------------------------

// Each item as "name caption", a separator as "name -", a submenu's items
// indented below it.
QStringList Describe(const QMenu* menu, const QString& indent = QString()) {
    // Calls itself for submenus with two more spaces of indent, so the lines of a nested menu
    // follow directly below their parent item and one flat list shows the whole tree.
    QStringList lines;
    for (const QAction* item : menu->actions()) {
        lines << indent + item->objectName() + ' ' +
                     (item->isSeparator() ? QStringLiteral("-") : item->text());
        if (item->menu() != nullptr) lines << Describe(item->menu(), indent + "  ");
    }
    return lines;
}

TEST_F(CommandsTest, TheMainMenuHoldsEveryItemWithItsCaptionAndAccessKey) {
    TfrmMain& frm = Open();
    QStringList menus;
    for (const QAction* menu : Find<QMenuBar>(frm, "MainMenu1")->actions())
        menus << menu->objectName() + ' ' + menu->text();
    // Comparing the whole list checks order and completeness as well as captions. The ampersand
    // stands before the access key, as in &File for Alt+F.
    EXPECT_EQ(menus, QStringList({"File1 &File", "Internet1 &Internet", "Help1 &Help"}));

    EXPECT_EQ(
        Describe(Find<QMenu>(frm, "File1")),
        QStringList({"mnuFilePrintSetup Prin&t Setup...", "mnuFileExportSpread &Export Spread...",
                     "mnuFileCopySpread &Copy Spread", "mnuFileSchedule Repayment &Schedule...",
                     "mnuFileCompare Compare &Offers...", "mnuFilePrint &Print", "N3 -",
                     "mnuFileExit E&xit"}));
    EXPECT_EQ(Describe(Find<QMenu>(frm, "Internet1")),
              QStringList({
                  "PellmarrowontheWeb1 &Pellmarrow on the Web",
                  "  mnuInternetWebApplication &Tarnquist Page",
                  "  mnuInternetWebOrlv &Orlavine Page",
                  "  N10 -",
                  "  mnuInternetWebHome Pellmarrow' &Home Page",
                  "  mnuInternetWebFreeware Library of Financial Calculators",
                  "  N5 -",
                  "  SuggestionBox1 &Suggestion Box",
                  "ContactPellmarrowbyEmail1 Contact Pellmarrow by &Email",
                  "  SendSuggestions1 &Send Suggestions",
                  "  ContactTechSupport1 Contact &Tech Support",
              }));
    EXPECT_EQ(Describe(Find<QMenu>(frm, "Help1")),
              QStringList({
                  "Contents1 &Contents",
                  "N8 -",
                  "SearchforHelpOn1 &Search for Help On...",
                  "HowtoUseHelp1 &How to Use Help",
                  "N7 -",
                  "ContactTechSupportbyEmail1 Contact Tech Support by &Email",
                  QStringLiteral("  SupportAddress1 ") + kSupportEmail,
                  "N6 -",
                  "mnuHelpUpdate Check for &Update ...",
                  "N9 -",
                  "About1 &About...",
              }));
    // Describe() does not report shortcuts, so the F1 key is checked separately.
    EXPECT_EQ(Find<QAction>(frm, "Contents1")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(Describe(Find<QMenu>(frm, "mnuPop")),
              QStringList({"mnuPopPrint &Print Preview", "mnuPopSchedule Repayment &Schedule...",
                           "mnuPopAbout &About...", "N1 -", "mnuPopExit E&xit"}));
}

struct ToolButtonCase {
    const char* name;
    // Left edge within Panel2. Buttons are 26 wide, so the first five at 5, 31, 57, 83 and 109
    // touch one another, and the last one ends at 584 + 26 = 610 in a panel of 612.
    int left;
    const char* hint;
    const char* accessibleName;
};

TEST_F(CommandsTest, TheToolBarHoldsSixFlatPictureButtonsInTheirPlaces) {
    const ToolButtonCase buttons[] = {
        {"btnPrint", 5, "Print ...", "Print"},
        {"btnPrinterSetup", 31, " Printer Setup ...", "Printer Setup"},
        {"btnDisclaim", 57, " Disclaimer ...", "Disclaimer"},
        {"btnUpdate", 83, " Check for Update ...", "Check for Update"},
        {"btnHelp", 109, " Help ...", "Help"},
        {"btnExit", 584, "Close Tarnquist", "Close Tarnquist"},
    };
    TfrmMain& frm = Open();
    EXPECT_EQ(Find<QFrame>(frm, "Panel2")->geometry(), QRect(0, 0, 612, 32));
    // The loop below looks just at the listed names; this count catches a button that has been
    // added without being listed.
    EXPECT_EQ(Find<QFrame>(frm, "Panel2")->findChildren<QToolButton*>().size(), std::size(buttons));
    for (const ToolButtonCase& expected : buttons) {
        SCOPED_TRACE(expected.name);
        auto* button = Control<QToolButton>(expected.name);
        // Ends the test on a missing button, since the checks below go through the pointer.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), Find<QFrame>(frm, "Panel2"));
        EXPECT_EQ(button->geometry(), QRect(expected.left, 3, 26, 26));
        EXPECT_TRUE(button->autoRaise());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->text(), QString()) << "a picture button";
        // A click must not take the focus from an input field: leaving a field recalculates, and
        // using the tool bar should not.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(HintOf(button), expected.hint);
        EXPECT_EQ(button->accessibleName(), expected.accessibleName);
    }
}

// ---- Every command reaches its handler -----------------------------------------

enum class Effect {
    Preview,
    PrinterSetup,
    Exit,
    Page,
    Email,
    AboutBox,
    Disclaimer,
    UpdateWizard,
    // The help effects have to stay last. EveryCommand compares with < HelpContents to decide that
    // no help viewer may exist, so a new effect without help belongs above this line.
    HelpContents,
    HelpSearch,
    HelpOnHelp,
};

struct CommandCase {
    const char* control;  // a menu item or tool button; "F1" for the key
    Effect effect;
    const char* address = "";  // a page's path or an e-mail address
};

// Describes a failing case by its control's name.
void PrintTo(const CommandCase& command, std::ostream* out) {
    *out << command.control;
}

class EveryCommand : public CommandsTest, public testing::WithParamInterface<CommandCase> {};

// The expectations start empty and the switch fills in what the one effect should cause. The
// checks after it run for every command, so a command that does its own work and something else
// besides still fails.
TEST_P(EveryCommand, ReachesItsHandler) {
    const CommandCase& command = GetParam();
    TfrmMain& frm = OpenWithHelp();
    UrlCatcher desktop;

    // F1 has no control to look up, so the key goes to the window itself and has to find its way
    // through the shortcut.
    if (QByteArray(command.control) == "F1") {
        QTest::keyClick(&frm, Qt::Key_F1);
    } else {
        Run(command.control);
    }

    QStringList windowsExpected;
    QList<QUrl> addressesExpected;
    switch (command.effect) {
        case Effect::Preview:
            windowsExpected = {"TfrmPreview"};
            // Guards first(), which must not be called on an empty list.
            ASSERT_EQ(modals.windows.size(), 1);
            EXPECT_EQ(modals.windows.first(), frm.frmPreview())
                << "the one that serves every print";
            break;
        case Effect::PrinterSetup:
            EXPECT_EQ(printerSetups, QList<QWidget*>{&frm});
            break;
        case Effect::Exit:
            EXPECT_FALSE(frm.isVisible());
            // Leaving the program writes the last values, so the section's presence shows that the
            // normal closing ran and the window was not merely hidden.
            EXPECT_TRUE(ReadFile("Vornix.Ini").contains("[LastValues]"));
            break;
        case Effect::Page:
            addressesExpected = {QUrl(QString(kSiteUrl) + command.address)};
            break;
        case Effect::Email:
            addressesExpected = {QUrl(QStringLiteral("mailto:") + command.address)};
            break;
        case Effect::AboutBox:
            windowsExpected = {"TAboutBox"};
            break;
        case Effect::Disclaimer:
            windowsExpected = {"TfrmDisclaim"};
            break;
        case Effect::UpdateWizard:
            windowsExpected = {"TfrmUpdate"};
            break;
        case Effect::HelpContents:
        case Effect::HelpSearch:
        // The three help commands open the same viewer on the same file and differ in where it
        // lands: the search page is tab 1 with the cursor in its field, the other two stay on tab
        // 0 and differ by topic.
        case Effect::HelpOnHelp: {
            THelpViewer* help = frm.HelpViewer();
            ASSERT_NE(help, nullptr);
            ASSERT_TRUE(help->isVisible());
            EXPECT_EQ(help->helpFile(), ProgramDir() + "vornix.hlp");
            auto* tabs = help->findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            if (command.effect == Effect::HelpSearch) {
                EXPECT_EQ(tabs->currentIndex(), 1);
                EXPECT_EQ(help->focusWidget(), help->searchField());
            } else {
                EXPECT_EQ(tabs->currentIndex(), 0);
                EXPECT_EQ(help->currentTopic(), command.effect == Effect::HelpContents
                                                    ? THelpViewer::kContentsTopic
                                                    : THelpViewer::kHelpOnHelpTopic);
            }
            break;
        }
    }
    EXPECT_EQ(modals.seen, windowsExpected);
    EXPECT_EQ(desktop.opened, addressesExpected);
    if (command.effect != Effect::PrinterSetup) {
        EXPECT_TRUE(printerSetups.isEmpty());
    }
    if (command.effect != Effect::Exit) {
        EXPECT_TRUE(frm.isVisible());
    }
    // The viewer is made on first use, so after a command that has nothing to do with help there
    // must not be one.
    if (command.effect < Effect::HelpContents) {
        EXPECT_EQ(frm.HelpViewer(), nullptr);
    }
    EXPECT_TRUE(messages.empty());
}

// The last argument makes the control's name the test's name. GoogleTest accepts letters, digits
// and underscores there and needs each name to be unique, so a control can be listed once.
INSTANTIATE_TEST_SUITE_P(
    MenusToolBarAndContextMenu, EveryCommand,
    testing::Values(
        CommandCase{"mnuFilePrintSetup", Effect::PrinterSetup},
        CommandCase{"mnuFilePrint", Effect::Preview}, CommandCase{"mnuFileExit", Effect::Exit},
        CommandCase{"mnuInternetWebApplication", Effect::Page, "/Vornix/Vornix.htm"},
        CommandCase{"mnuInternetWebOrlv", Effect::Page, "/orlv.htm"},
        CommandCase{"mnuInternetWebHome", Effect::Page, "/"},
        CommandCase{"mnuInternetWebFreeware", Effect::Page, "/freeware.htm"},
        CommandCase{"SuggestionBox1", Effect::Page, "/suggest.htm"},
        CommandCase{"SendSuggestions1", Effect::Email, kSuggestEmail},
        CommandCase{"ContactTechSupport1", Effect::Email, kSupportEmail},
        CommandCase{"Contents1", Effect::HelpContents}, CommandCase{"F1", Effect::HelpContents},
        CommandCase{"SearchforHelpOn1", Effect::HelpSearch},
        CommandCase{"HowtoUseHelp1", Effect::HelpOnHelp},
        CommandCase{"SupportAddress1", Effect::Email, kSupportEmail},
        CommandCase{"mnuHelpUpdate", Effect::UpdateWizard}, CommandCase{"About1", Effect::AboutBox},
        CommandCase{"mnuPopPrint", Effect::Preview}, CommandCase{"mnuPopAbout", Effect::AboutBox},
        CommandCase{"mnuPopExit", Effect::Exit}, CommandCase{"btnPrint", Effect::Preview},
        CommandCase{"btnPrinterSetup", Effect::PrinterSetup},
        CommandCase{"btnDisclaim", Effect::Disclaimer},
        CommandCase{"btnUpdate", Effect::UpdateWizard},
        CommandCase{"btnHelp", Effect::HelpContents}, CommandCase{"btnExit", Effect::Exit}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.control; });

// Pages and mail addresses take the same way to the desktop, but just a failed page is heard: five
// pages give five beeps, and the three mail commands add none.
TEST_F(CommandsTest, APageTheDesktopCannotOpenBeepsAndAnEmailSaysNothing) {
    TfrmMain& frm = Open();
    QList<QUrl> handed;
    int beeps = 0;
    // Returning false plays a desktop that could not open the address; the address is kept to
    // prove that the attempt was made.
    frm.WebLinks().Opener.setOpener([&handed](const QUrl& url) {
        handed.append(url);
        return false;
    });
    frm.WebLinks().Opener.setBeeper([&beeps] { ++beeps; });
    for (const char* page : {"mnuInternetWebApplication", "mnuInternetWebOrlv",
                             "mnuInternetWebHome", "mnuInternetWebFreeware", "SuggestionBox1"}) {
        SCOPED_TRACE(page);
        const int before = beeps;
        Run(page);
        EXPECT_EQ(beeps, before + 1);
    }
    for (const char* email : {"SendSuggestions1", "ContactTechSupport1", "SupportAddress1"}) {
        SCOPED_TRACE(email);
        Run(email);
    }
    EXPECT_EQ(beeps, 5);
    // Five pages and three mail addresses: the mail commands stay silent although they were tried.
    EXPECT_EQ(handed.size(), 8);
    EXPECT_TRUE(messages.empty());
}

// ---- The context menu ----------------------------------------------------------

TEST_F(CommandsTest, TheContextMenuOpensOnThePanelsTheRadioGroupsAndTheGrid) {
    TfrmMain& frm = Open();
    const std::pair<const char*, QWidget*> places[] = {
        {"window", frm.centralWidget()},
        {"Panel1", Find<QFrame>(frm, "Panel1")},
        {"Panel2", Find<QFrame>(frm, "Panel2")},
        {"rgCalculate", Find<RadioGroup>(frm, "rgCalculate")},
        {"rgLoan", Find<RadioGroup>(frm, "rgLoan")},
        {"rgInterest", Find<RadioGroup>(frm, "rgInterest")},
        {"grdLS", Find<SpreadGrid>(frm, "grdLS")->viewport()},
    };
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        const QPoint at(4, 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, place->mapToGlobal(at));
        // sendEvent returns when the handler does, so the menu has to be shown without waiting for
        // a choice; a menu that waited would hold the test here.
        QApplication::sendEvent(place, &event);
        EXPECT_TRUE(Find<QMenu>(frm, "mnuPop")->isVisible());
        // A menu left open would make the next place pass without having opened anything.
        Find<QMenu>(frm, "mnuPop")->hide();
    }
}

// ---- Printing ------------------------------------------------------------------

TEST_F(CommandsTest, PrintCommandsFollowPrintingAvailability) {
    TfrmMain& frm = Open();
    // Tries the three ways to print and counts the previews that open. The list is cleared first,
    // so the count belongs to this round alone: 3 when printing is enabled, 0 when it is not.
    const auto printFromEveryPlace = [&] {
        modals.seen.clear();
        QTest::mouseClick(Find<QToolButton>(frm, "btnPrint"), Qt::LeftButton);
        Find<QAction>(frm, "mnuFilePrint")->trigger();
        Find<QAction>(frm, "mnuPopPrint")->trigger();
        return modals.seen.size();
    };
    EXPECT_EQ(printFromEveryPlace(), 3);

    // Nothing can be calculated for a rate this far below zero.
    Activate();
    // The rate field needs the focus before Tab, because the calculation starts when the field is
    // left.
    Find<FixedPointEdit>(frm, "edtInterest")->setFocus(Qt::MouseFocusReason);
    Find<FixedPointEdit>(frm, "edtInterest")->SetValue(-1300);
    Tab(Find<FixedPointEdit>(frm, "edtInterest"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(PrintingDisabled());
    EXPECT_EQ(printFromEveryPlace(), 0);
    // Setting up the printer needs no valid results, so it stays available while printing is off.
    EXPECT_TRUE(Find<QToolButton>(frm, "btnPrinterSetup")->isEnabled());
    EXPECT_TRUE(Find<QAction>(frm, "mnuFilePrintSetup")->isEnabled());

    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Leaving the field that got the focus back calculates with the restored defaults, and that
    // successful run enables printing again.
    Tab(QApplication::focusWidget());
    EXPECT_TRUE(PrintingEnabled());
    EXPECT_EQ(printFromEveryPlace(), 3);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(CommandsTest, ThePreviewShowsTheChartOfTheGridAndIsReused) {
    TfrmMain& frm = Open();
    QStringList captions;
    // The answer is called while the preview is open, so it can read the captions; returning true
    // lets the window close.
    modals.SetAnswer([&captions](QDialog& preview) {
        captions << preview.windowTitle() + " / " +
                        static_cast<TfrmPreview&>(preview).Label1->text();
        return true;
    });
    Find<QAction>(frm, "mnuFilePrint")->trigger();
    Find<QAction>(frm, "mnuFilePrint")->trigger();
    EXPECT_EQ(captions, QStringList(2, "Print Preview - Tarnquist, 1.6.14 / Page 1 of 1"));
    ASSERT_EQ(modals.windows.size(), 2);
    // The same pointer both times: the second print reuses the window made for the first.
    EXPECT_EQ(modals.windows[0], frm.frmPreview());
    EXPECT_EQ(modals.windows[1], frm.frmPreview());
    EXPECT_EQ(PaymentChart()->PageCount(), 0) << "the prepared page goes with the preview";
}

// The chart is made of the last calculation, not of the window's texts: the
// header, the step captions and the rows come from the spread the grid shows,
// written as the grid writes them.
TEST_F(CommandsTest, TheChartReadsTheLastSpreadNotTheTextsOnScreen) {
    TfrmMain& frm = Open();
    // This button sets a loan step of 2000, which the chart's caption must repeat below. It
    // differs from what the window starts with only through this click.
    QTest::mouseClick(Find<RadioGroup>(frm, "rgLoan")->Button(4), Qt::LeftButton);
    Type(Find<CurrencyEdit>(frm, "edtLoan"), "250000");
    Tab(Find<CurrencyEdit>(frm, "edtLoan"));
    // Keeps the grid's 8 columns of 12 rows, headings included, before the window is altered.
    // These texts are what the chart has to print.
    QStringList shown[8];
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 12; ++row) shown[column] << Cell(column, row);
    // Set without leaving the field, so no calculation takes it.
    Find<CurrencyEdit>(frm, "edtLoan")->SetValue(150000);
    // Alters the grid on screen but not the calculation behind it. If the chart read the grid,
    // this text would turn up in column 3.
    Find<SpreadGrid>(frm, "grdLS")->SetCell(3, 2, QStringLiteral("typed over"));

    ASSERT_TRUE(PaymentChart()->Prepare(frm));
    // Pages count from 1. This is a reference to the prepared page, and lblOne points into it, so
    // both are usable until DiscardPages() at the end.
    const ChartPage& page = PaymentChart()->Page(1);
    QStringList texts;
    QList<const ChartElement*> lblOne;
    for (const ChartElement& element : page) {
        texts << element.text;
        if (element.name == "lblOne") lblOne << &element;
    }
    ASSERT_EQ(lblOne.size(), 1);
    // The amount last calculated, not the 150000 that now stands in the field.
    EXPECT_EQ(lblOne[0]->text, "$250,000.00");
    EXPECT_TRUE(texts.contains("Loan Amounts incremented by $2000"));
    for (int column = 0; column < 8; ++column) {
        // The chart's labels count columns from 1, so lblColumn1 holds grid column 0. Elements are
        // collected in page order, which has to be the order of the rows.
        QStringList printed;
        for (const ChartElement& element : page)
            if (element.name == QStringLiteral("lblColumn%1").arg(column + 1))
                printed << element.text;
        EXPECT_EQ(printed, shown[column]) << "column " << column;
    }
    // Preparing the chart must not write back to the grid either.
    EXPECT_EQ(Cell(3, 2), "typed over");
    PaymentChart()->DiscardPages();
}

TEST_F(CommandsTest, APrintFailureInThePreviewIsReportedAndLeavesThePreviewOpen) {
    TfrmMain& frm = Open();
    PaymentChart()->Printer().setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the PDF cannot be created and printing fails without any
    // printer being involved.
    PaymentChart()->Printer().setOutputFileName(folder.filePath("no such folder/chart.pdf"));
    bool openAfterFailure = false;
    modals.SetAnswer([&](QDialog& dialog) {
        auto& preview = static_cast<TfrmPreview&>(dialog);
        // Printing is started from inside the preview while it is still modal, so the failure has
        // to be dealt with there. Visibility is noted before true closes the window.
        QTest::mouseClick(preview.bbPrint, Qt::LeftButton);
        openAfterFailure = preview.isVisible();
        return true;
    });
    QTest::mouseClick(Find<QToolButton>(frm, "btnPrint"), Qt::LeftButton);
    EXPECT_EQ(modals.seen, QStringList{"TfrmPreview"});
    EXPECT_TRUE(openAfterFailure);
    // The message names the file and why it could not be written.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(folder.filePath("no such folder/chart.pdf")));
    EXPECT_TRUE(messages[0].contains("No such file or directory"));
    // A cursor set for the duration of the printing has to be taken off on the failing path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(PrintingDisabled());
}

// ---- The small modal windows -----------------------------------------------------

struct FreshWindowCase {
    const char* control;
    // Class name the watcher records for the window that the control opens.
    const char* className;
};

void PrintTo(const FreshWindowCase& window, std::ostream* out) {
    *out << window.control;
}

class FreshWindow : public CommandsTest, public testing::WithParamInterface<FreshWindowCase> {};

// Every showing is a new window in its design state, centred, modal to the main
// window, gone once closed.
TEST_P(FreshWindow, EachShowingIsANewCentredWindowDestroyedWhenClosed) {
    const FreshWindowCase& c = GetParam();
    TfrmMain& frm = OpenWithHelp();
    // Runs while the window is open, for both showings, so the design state is checked again the
    // second time.
    modals.SetAnswer([&](QDialog& window) {
        // Modal to the main window only, so that the help window stays usable.
        EXPECT_EQ(window.parentWidget(), &frm);
        EXPECT_EQ(window.windowModality(), Qt::WindowModal);
        EXPECT_TRUE(window.isWindow());
        const QRect screen = window.screen()->availableGeometry();
        // Counts the horizontal and vertical offsets together and leaves a few pixels for rounding
        // and the window frame.
        EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 4);
        if (auto* about = qobject_cast<TAboutBox*>(&window)) {
            EXPECT_EQ(about->lblVersion->text(), "1.6.14");
            EXPECT_EQ(about->lblCompileDate->text(), "January 11, 2000");
            // Spoils the label on purpose. If the second showing reused this window, the version
            // check above would find this text instead of 1.6.14.
            about->lblVersion->setText(QStringLiteral("left over"));
        }
        if (auto* wizard = qobject_cast<TfrmUpdate*>(&window)) {
            // Closed only once the check has shown its result.
            auto* version = wizard->findChild<QLabel*>(QStringLiteral("lblVersion"));
            // The page arrives through the event loop after the wizard has opened, so the label is
            // not filled at first. Answering false keeps the wizard open for another look.
            return version != nullptr && version->text() == "1.6.14";
        }
        return true;
    });
    Run(c.control);
    Run(c.control);
    // A window released with deleteLater() goes away when its DeferredDelete event is handled. No
    // event loop runs here, so the events are sent by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(modals.seen, QStringList(2, c.className));
    // A wizard that never showed its result would end as a timeout, which the list of seen windows
    // alone would not reveal.
    EXPECT_EQ(modals.timedOut, 0);
    ASSERT_EQ(modals.windows.size(), 2);
    // The watcher's pointers turn null when their window is destroyed, so this proves destruction
    // and not just closing.
    EXPECT_TRUE(modals.windows[0].isNull());
    EXPECT_TRUE(modals.windows[1].isNull());
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(AboutDisclaimerAndUpdate, FreshWindow,
                         testing::Values(FreshWindowCase{"About1", "TAboutBox"},
                                         FreshWindowCase{"btnDisclaim", "TfrmDisclaim"},
                                         FreshWindowCase{"btnUpdate", "TfrmUpdate"}),
                         [](const testing::TestParamInfo<FreshWindowCase>& info) {
                             return info.param.control;
                         });

// The wizard is opened twice, from the tool bar and from the menu, and both showings reach a
// result, yet a single request goes out: the second uses what the first has read.
TEST_F(CommandsTest, TheUpdateCheckReadsTheSitesPageOnceARun) {
    TfrmMain& frm = OpenWithHelp();
    modals.SetAnswer([](QDialog& wizard) {
        auto* status = wizard.findChild<QLabel*>(QStringLiteral("lblUpdateStatus"));
        // Reached because the canned page carries the program's own version. Waiting for this text
        // also makes sure that the answer has been worked through before the wizard closes.
        return status != nullptr && status->text() == "No Updated Version Available";
    });
    Find<QToolButton>(frm, "btnUpdate")->click();
    Find<QAction>(frm, "mnuHelpUpdate")->trigger();
    EXPECT_EQ(modals.seen, QStringList(2, "TfrmUpdate"));
    EXPECT_EQ(modals.timedOut, 0);
    EXPECT_EQ(*updateRequests, QStringList{QString(kSiteUrl) + "/Vornix/Vornix.htm"});
}

TEST_F(CommandsTest, AnUnreadableDateOnTheUpdatePageIsReportedByTheWindow) {
    // Has to come before OpenWithHelp(), which hands the page to the client. The version is higher
    // than the program's, so the date is the part that cannot be read.
    updatePage = InfoPage("1.7", "Smarch 45, 20x0");
    TfrmMain& frm = OpenWithHelp();
    // The wizard may close as soon as the failure is reported; if no report came, the watcher
    // would time out and the next check would fail.
    modals.SetAnswer([this](QDialog&) { return !messages.empty(); });
    Find<QToolButton>(frm, "btnUpdate")->click();
    EXPECT_EQ(modals.timedOut, 0);
    EXPECT_EQ(messages, std::vector<QString>{kOtherError});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(PrintingDisabled());
}

// ---- Failures from any handler ----------------------------------------------------

class Thrower : public QObject {
public:
    // Carries any failure into an event handler: the function given here is called, and may throw,
    // when a User event arrives.
    explicit Thrower(std::function<void()> raise) : raise_(std::move(raise)) {}
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) raise_();
        return QObject::event(e);
    }

private:
    std::function<void()> raise_;
};

TEST_F(CommandsTest, EveryKindOfFailureFromAnEventHandlerReachesTheWindowsHandler) {
    const QString mathError = QStringLiteral(
        "Valid results cannot be calculated using\nthe variables you have entered.\n\n"
        "Please try again with reasonable values.");
    // One sample of each kind a handler might throw: two of the engine's own types, a standard
    // exception, and an int, which no catch of std::exception would stop.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"math error", [] { throw engine::MathError("overflow"); }},
        {"conversion error", [] { throw engine::ConversionError("'x' is not a number"); }},
        {"standard exception", [] { throw std::out_of_range("index"); }},
        {"anything", [] { throw 42; }},
    };
    for (const auto& [kind, raise] : failures) {
        SCOPED_TRACE(kind);
        TfrmMain& frm = Open();
        // The vector outlives the pass of the loop, so the previous kind's message has to go
        // before this one is compared.
        messages.clear();
        // A probe for the defaults: the math error puts back 100000, while the other kinds must
        // leave the 5 alone.
        Find<CurrencyEdit>(frm, "edtLoan")->SetValue(5);
        Thrower thrower(raise);
        QEvent event(QEvent::User);
        // The exception starts inside this call, which must nevertheless return normally: the
        // failure is caught on the way and becomes a message.
        QApplication::sendEvent(&thrower, &event);
        const bool math = QByteArray(kind) == "math error";
        EXPECT_EQ(messages, std::vector<QString>{math ? mathError : kOtherError});
        EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), math ? 100000 : 5);
        EXPECT_TRUE(PrintingDisabled());
    }
}

// ---- Start-up and the end of the program ---------------------------------------------

// Start-up makes no window it does not show: the About box, the wizard and the
// disclaimer are made for each showing, the print preview by the first print.
TEST_F(CommandsTest, StartUpMakesTheChartButNoHiddenWindow) {
    TfrmMain& frm = Open();
    ASSERT_NE(PaymentChart(), nullptr);
    // As a child of the window, the chart is deleted along with it.
    EXPECT_EQ(PaymentChart()->parent(), &frm);
    EXPECT_TRUE(frm.findChildren<QDialog*>().isEmpty());

    // This call creates the preview, so it has to follow the check that no dialog exists. The
    // preview is made hidden and is shown by printing.
    TfrmPreview* preview = frm.frmPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->parent(), &frm);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(frm.frmPreview(), preview) << "made once, then kept";
}

TEST_F(CommandsTest, ExitClosesTheHelpAndSavesTheLastValues) {
    TfrmMain& frm = OpenWithHelp();
    Type(Find<CurrencyEdit>(frm, "edtLoan"), "123456");
    Tab(Find<CurrencyEdit>(frm, "edtLoan"));
    Find<QToolButton>(frm, "btnHelp")->click();
    // Makes sure that the help really is open, since the check after the exit would otherwise
    // prove nothing.
    ASSERT_NE(frm.HelpViewer(), nullptr);
    ASSERT_TRUE(frm.HelpViewer()->isVisible());

    Find<QAction>(frm, "mnuFileExit")->trigger();
    // The viewer object still exists after the exit; closing hides it.
    EXPECT_FALSE(frm.HelpViewer()->isVisible());
    EXPECT_FALSE(frm.isVisible());
    // The line end is part of the search, so a longer number that merely begins with 123456 does
    // not match.
    EXPECT_TRUE(ReadFile("Vornix.Ini").contains("Loan=123456\n"));
}

// Starting a new version ends the program by leaving the message loop: the
// window's close handling does not run and the old values are not written.
TEST_F(CommandsTest, EndingTheProgramForAnUpdateSavesNothing) {
    TfrmMain& frm = Open();
    Type(Find<CurrencyEdit>(frm, "edtLoan"), "123456");
    Tab(Find<CurrencyEdit>(frm, "edtLoan"));
    // exit() has no effect before the message loop runs, so the call is queued and takes effect
    // once exec() has started.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // The window is destroyed before the file is looked for, so a save made on destruction would
    // be noticed as well.
    window.reset();
    EXPECT_FALSE(QFile::exists(folder.filePath("Vornix.Ini")));
}

}  // namespace

// The help window is wider than a small screen (800 x 800 offscreen); it opens inside it.
TEST_F(CommandsTest, TheHelpWindowOpensInsideTheScreen) {
    TfrmMain& frm = OpenWithHelp();
    Find<QToolButton>(frm, "btnHelp")->click();
    ASSERT_NE(frm.HelpViewer(), nullptr);
    // frameGeometry() includes the title bar and borders, so these have to fit on the screen too,
    // not just the contents.
    EXPECT_TRUE(frm.screen()->availableGeometry().contains(frm.HelpViewer()->frameGeometry()));
}

// The PDF file offered by printing to a file, from the printer setup or for want
// of a printer, is named after the title the printed page carries.
TEST_F(CommandsTest, ThePdfFileOfferedIsNamedAfterThePrintedTitle) {
    TfrmMain& frm = Open();
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Answers the printer dialog without showing it; this test opens the window without
    // OpenWithHelp(), which would have set a runner.
    PaymentChart()->SetPrintDialogRunner([](QPrinter&, QWidget*) { return false; });
    // Mode 3 calculates the term, which gives the title about terms in months. The first name is
    // taken by way of the printer setup, the second, in mode 2, by way of a print.
    Find<RadioGroup>(frm, "rgCalculate")->Button(3)->click();
    Find<QAction>(frm, "mnuFilePrintSetup")->trigger();
    EXPECT_EQ(PaymentChart()->SuggestedPdfFile(),
              documents.filePath("Chart of Terms in Months.pdf"));
    Find<RadioGroup>(frm, "rgCalculate")->Button(2)->click();
    Find<QAction>(frm, "mnuFilePrint")->trigger();
    EXPECT_EQ(PaymentChart()->SuggestedPdfFile(),
              documents.filePath("Chart of Interest Rates.pdf"));
    // The title has gone back to its neutral text once the preview is closed, while the file name
    // suggested above still carries the title of the chart that was prepared.
    EXPECT_EQ(PaymentChart()->ReportTitle(), "of Results");
}
