/*
 * Drives a real THelpViewer and checks what a reader would see: the current topic, the scroll
 * position, the contents tree and the search results. The fixture points a fresh viewer at the
 * built help file before each of its cases; a case then opens the window with a Show method and
 * reads the state back through the viewer's accessors. Anchor names tie the parts together, since
 * links, contents items and topics are all compared by them. The last two cases do without the
 * fixture and use a temporary folder, for a help file that is missing and one that changes between
 * showings.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include "UrlCatcher.h"
#include "ui/HelpViewer.h"

namespace {

// The help file the build puts beside the program (and beside this test program).
QString BuiltHelpFile() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vornix.hlp");
}

// The text block that holds the named anchor, or an invalid block.
QTextBlock AnchorBlock(const QTextDocument* document, const QString& anchor) {
    // Qt keeps a named anchor as a character format on a text fragment, so each fragment of each
    // block is searched; the first block that carries the name wins.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor)) return block;
        }
    }
    return {};
}

// Every "#name" link of the document.
QSet<QString> InternalLinks(const QTextDocument* document) {
    QSet<QString> links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            // The leading sign is cut off, so "#totals" is stored as "totals" and compares
            // directly with the anchors of the contents tree. Web links do not start with it and
            // are left out, and a target linked several times counts once.
            if (href.startsWith(QLatin1Char('#'))) links.insert(href.mid(1));
        }
    }
    return links;
}

class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no case works on a viewer
        // without its file.
        ASSERT_TRUE(QFile::exists(BuiltHelpFile())) << "the build puts vornix.hlp beside us";
        help.setHelpFile(BuiltHelpFile());
    }

    QStringList ContentsAnchors() const {
        QStringList anchors;
        // The iterator visits nested items too, so subtopics are included; each item keeps its
        // anchor under Qt::UserRole in column 0.
        for (QTreeWidgetItemIterator it(help.contentsTree()); *it; ++it) {
            anchors << (*it)->data(0, Qt::UserRole).toString();
        }
        return anchors;
    }

    // Whether the heading of the topic is within the visible part of the help text.
    bool HeadingInView(const QString& anchor) const {
        const QTextBlock heading = AnchorBlock(help.browser()->document(), anchor);
        if (!heading.isValid()) return false;
        QTextCursor cursor(heading);
        // The rectangle is in viewport coordinates and so already reflects the scrolling. It
        // covers the text cursor at the start of the heading, not the heading's full width.
        const QRect place = help.browser()->cursorRect(cursor);
        return help.browser()->viewport()->rect().contains(place);
    }

    THelpViewer help;
};

TEST_F(HelpViewerTest, ContentsOpensTheWindowAtTheTopOfTheHelp) {
    help.ShowContents();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.currentTopic(), THelpViewer::kContentsTopic);
    EXPECT_EQ(help.browser()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(HeadingInView(THelpViewer::kContentsTopic));
    // Fatal, because the next line dereferences the item.
    ASSERT_NE(help.contentsTree()->currentItem(), nullptr);
    EXPECT_EQ(help.contentsTree()->currentItem()->text(0), "Tarnquist Help");
}

TEST_F(HelpViewerTest, HelpOnHelpShowsTheTopicAboutTheHelpWindow) {
    help.ShowHelpOnHelp();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.currentTopic(), THelpViewer::kHelpOnHelpTopic);
    // The topic lies further down the document, so a scroll value above zero shows that the view
    // really moved there.
    EXPECT_GT(help.browser()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(HeadingInView(THelpViewer::kHelpOnHelpTopic));
    EXPECT_EQ(help.contentsTree()->currentItem()->text(0), "How to Use Help");
}

TEST_F(HelpViewerTest, SearchOpensWithTheSearchFieldReadyForTyping) {
    help.ShowContents();
    // Text from an earlier search is left in the field to show that ShowSearch selects it; the
    // typing below then replaces it instead of adding to it.
    help.searchField()->setText(QStringLiteral("old words"));
    help.ShowSearch();
    // Keyboard focus belongs to the active window, so the viewer is activated before focusWidget()
    // is asked.
    QApplication::setActiveWindow(&help);
    EXPECT_TRUE(help.searchField()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), help.searchField());
    EXPECT_EQ(help.searchField()->selectedText(), "old words");

    QTest::keyClicks(help.searchField(), QStringLiteral("vornix.ini"));
    // The results are read before Return is pressed, so typing alone must fill the list; the fatal
    // check protects item(0).
    ASSERT_GE(help.searchResults()->count(), 1);
    EXPECT_EQ(help.searchResults()->item(0)->text(), "The Settings File Vornix.Ini");
    QTest::keyClick(help.searchField(), Qt::Key_Return);
    EXPECT_EQ(help.currentTopic(), "settings");
    EXPECT_TRUE(HeadingInView(QStringLiteral("settings")));
    // The extra selections are the marks laid over the text without changing the document; some
    // must be there once a result is opened.
    EXPECT_FALSE(help.browser()->extraSelections().isEmpty());
}

TEST_F(HelpViewerTest, SearchFindsTopicsHoldingEveryWord) {
    help.ShowSearch();
    const struct {
        const char* words;
        const char* topic;
    } cases[] = {
        {"first month's interest", "mode-term"},
        {"786.70 100,000", "mode-loans"},
        {"Valid results cannot be calculated", "errors"},
        {"PRINT SETUP", "printing"},
        {"Check for Update", "update"},
    };
    // Only membership is checked, so other topics may match as well. The capitals of "PRINT SETUP"
    // must not matter, and figures such as "786.70" must be found with their punctuation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_TRUE(help.FindTopics(c.words).contains(c.topic));
    }
    EXPECT_TRUE(help.FindTopics(QStringLiteral("zebra")).isEmpty());
    // Blanks alone hold no word to look for and must give no topics, rather than all of them.
    EXPECT_TRUE(help.FindTopics(QStringLiteral("   ")).isEmpty());
}

TEST_F(HelpViewerTest, EveryLinkOfTheHelpLeadsToATopicOfTheContents) {
    help.ShowContents();
    const QStringList anchors = ContentsAnchors();
    const QSet<QString> links = InternalLinks(help.browser()->document());
    // Without a lower limit the loop below would pass on a document in which no links were found.
    EXPECT_GE(links.size(), 15);
    for (const QString& link : links) EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
    for (const char* topic :
         {"spread", "mode-payment", "mode-loans", "mode-rates", "mode-term", "increments", "totals",
          "errors", "printing", "settings", "update", "keyboard", "using-help"}) {
        EXPECT_TRUE(anchors.contains(topic)) << topic;
    }
}

TEST_F(HelpViewerTest, FollowingALinkShowsItsTopicAndWebLinksGoToTheBrowser) {
    // The catcher records the addresses handed to the desktop, so the test can tell a jump inside
    // the help from a page that leaves it.
    UrlCatcher desktop;
    help.ShowContents();
    // Emitting the signal runs the viewer's own handler without having to find the link's place on
    // the screen.
    emit help.browser()->anchorClicked(QUrl(QStringLiteral("#totals")));
    EXPECT_EQ(help.currentTopic(), "totals");
    EXPECT_TRUE(HeadingInView(QStringLiteral("totals")));
    EXPECT_TRUE(desktop.opened.isEmpty());

    const QUrl page(QStringLiteral("https://www.pellmarrow.example/freeware.htm"));
    emit help.browser()->anchorClicked(page);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), page);
    // A web link must leave the help where it was, at the topic of the previous click.
    EXPECT_EQ(help.currentTopic(), "totals");
}

TEST_F(HelpViewerTest, ChoosingATopicInTheContentsShowsIt) {
    help.ShowContents();
    // Without MatchRecursive only the top-level items would be searched; exactly one match is
    // required, so the item chosen below is unambiguous.
    const auto found = help.contentsTree()->findItems(
        QStringLiteral("Terms in Months: Term (months)"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    emit help.contentsTree()->itemClicked(found.first(), 0);
    EXPECT_EQ(help.currentTopic(), "mode-term");
    EXPECT_TRUE(HeadingInView(QStringLiteral("mode-term")));
}

TEST_F(HelpViewerTest, QuitClosesTheWindow) {
    help.ShowContents();
    help.Quit();
    EXPECT_FALSE(help.isVisible());
}

// Works without the fixture, whose SetUp insists that the help file exists; the temporary folder
// here stays empty.
TEST(HelpViewer, AMissingHelpFileSaysSoInTheWindow) {
    QTemporaryDir folder;
    THelpViewer help;
    help.setHelpFile(folder.filePath(QStringLiteral("vornix.hlp")));
    help.ShowContents();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.browser()->toPlainText().contains("Help is not available"));
    EXPECT_EQ(help.contentsTree()->topLevelItemCount(), 0);
    // These two calls need only come through without a document to show; the search after them
    // must find nothing.
    help.ShowHelpOnHelp();
    help.ShowSearch();
    EXPECT_TRUE(help.FindTopics(QStringLiteral("help")).isEmpty());
}

TEST(HelpViewer, AReopenedWindowReadsTheHelpFileAgain) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vornix.hlp"));
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this lambda.
    // WriteOnly truncates, so the second text replaces the first, and the file is closed on
    // return, before the viewer reads it.
    const auto write = [&path](const char* title) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<h1><a name=\"contents\">") + title + "</a></h1>");
    };
    THelpViewer help;
    help.setHelpFile(path);
    write("First");
    help.ShowContents();
    EXPECT_EQ(help.contentsTree()->topLevelItem(0)->text(0), "First");
    // The window is closed before the file changes, so the new title can only come from reading
    // the file again at the next showing.
    help.Quit();
    write("Second");
    help.ShowContents();
    EXPECT_EQ(help.contentsTree()->topLevelItem(0)->text(0), "Second");
}

}  // namespace
