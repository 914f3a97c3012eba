#include "HelpViewer.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "resources/Icons.h"
#include "tarnquist_config.h"
#include "ui/Translation.h"
#include "widgets/WindowPlacement.h"

namespace {

QStringList SplitWords(const QString& words) {
    return words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString BlockAnchor(const QTextBlock& block) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QStringList names = fragment.fragment().charFormat().anchorNames();
        if (!names.isEmpty()) return names.first();
    }
    return {};
}

QString MissingFilePage(const QString& path) {
    return QCoreApplication::translate(
               "THelpViewer",
               "<h1>Help is not available</h1><p>The help file <b>%1</b> could not be read. "
               "It belongs in the program's folder, beside the program.</p>")
        .arg(path.toHtmlEscaped());
}

}  // namespace

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("%1 Help").arg(tarnquist::config::kProgramName));
    setWindowIcon(ProgramIcon(QStringLiteral("help")));
    resize(840, 600);

    FContents = new QTreeWidget;
    FContents->setHeaderHidden(true);
    FContents->setAccessibleName(tr("Help Contents"));
    connect(FContents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, Qt::UserRole).toString()); });
    connect(FContents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, Qt::UserRole).toString()); });

    FSearchField = new QLineEdit;
    FSearchField->setPlaceholderText(tr("Type the words to find"));
    FSearchField->setClearButtonEnabled(true);
    FSearchField->setAccessibleName(tr("Search for"));
    FResults = new QListWidget;
    FResults->setAccessibleName(tr("Topics Found"));
    connect(FSearchField, &QLineEdit::textChanged, this, &THelpViewer::FillSearchResults);
    connect(FSearchField, &QLineEdit::returnPressed, this, &THelpViewer::OpenSearchResult);
    connect(FResults, &QListWidget::itemActivated, this, &THelpViewer::OpenSearchResult);
    connect(FResults, &QListWidget::itemClicked, this, &THelpViewer::OpenSearchResult);

    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(FSearchField);
    searchLayout->addWidget(FResults);

    FTabs = new QTabWidget;
    FTabs->addTab(FContents, tr("&Contents"));
    FTabs->addTab(searchPage, tr("&Search"));

    FBrowser = new QTextBrowser;
    FBrowser->setOpenLinks(false);
    FBrowser->setAccessibleName(tr("Help Topic"));
    connect(FBrowser, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);

    auto* splitter = new QSplitter;
    splitter->addWidget(FTabs);
    splitter->addWidget(FBrowser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 570});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &THelpViewer::close);
}

void THelpViewer::ShowContents() {
    OpenWindow();
    FTabs->setCurrentWidget(FContents);
    ShowTopic(kContentsTopic);
    FContents->setFocus();
}

void THelpViewer::ShowSearch() {
    OpenWindow();
    FTabs->setCurrentIndex(1);
    FSearchField->selectAll();
    FSearchField->setFocus();
}

void THelpViewer::ShowHelpOnHelp() {
    OpenWindow();
    FTabs->setCurrentWidget(FContents);
    ShowTopic(kHelpOnHelpTopic);
}

void THelpViewer::Quit() {
    close();
}

void THelpViewer::ShowTopic(const QString& anchor) {
    FCurrentTopic = anchor;
    if (anchor == kContentsTopic) {
        FBrowser->verticalScrollBar()->setValue(0);
    } else {
        FBrowser->scrollToAnchor(anchor);
    }
    const auto items =
        FContents->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : items) {
        if (item->data(0, Qt::UserRole).toString() == anchor) FContents->setCurrentItem(item);
    }
}

QStringList THelpViewer::FindTopics(const QString& words) const {
    const QStringList wanted = SplitWords(words);
    QStringList found;
    if (wanted.isEmpty()) return found;
    for (const Topic& topic : FTopics) {
        if (topic.anchor == kContentsTopic) continue;  // it lists every title
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&topic](const QString& word) {
            return topic.text.contains(word, Qt::CaseInsensitive);
        });
        if (all) found << topic.anchor;
    }
    return found;
}

// A help window that was closed reads the file again when it reopens, so a help file
// replaced while the program runs is shown as it now is.
void THelpViewer::OpenWindow() {
    if (!isVisible()) {
        LoadHelpFile();
        widgets::CentreOnScreen(*this, QGuiApplication::primaryScreen());
    }
    show();
    raise();
    activateWindow();
}

void THelpViewer::LoadHelpFile() {
    const QString path = TranslatedFile(FHelpFile);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        FBrowser->document()->setBaseUrl(QUrl::fromLocalFile(path));
        FBrowser->setHtml(QString::fromUtf8(file.readAll()));
    } else {
        FBrowser->setHtml(MissingFilePage(path));
    }
    ReadTopics();
    FillContents();
    FillSearchResults(FSearchField->text());
}

void THelpViewer::ReadTopics() {
    FTopics.clear();
    for (QTextBlock block = FBrowser->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QString anchor = level >= 1 && level <= 3 ? BlockAnchor(block) : QString();
        if (!anchor.isEmpty()) {
            FTopics.append({anchor, block.text().simplified(), level, QString()});
        }
        if (!FTopics.isEmpty()) FTopics.last().text += block.text() + QLatin1Char('\n');
    }
}

void THelpViewer::FillContents() {
    FContents->clear();
    QTreeWidgetItem* parent = nullptr;
    for (const Topic& topic : FTopics) {
        const bool child = topic.level == 3 && parent != nullptr;
        auto* item = child ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FContents);
        item->setText(0, topic.title);
        item->setData(0, Qt::UserRole, topic.anchor);
        if (!child) parent = item;
    }
    FContents->expandAll();
}

void THelpViewer::FillSearchResults(const QString& words) {
    FResults->clear();
    for (const QString& anchor : FindTopics(words)) {
        const auto topic = std::find_if(FTopics.begin(), FTopics.end(),
                                        [&anchor](const Topic& t) { return t.anchor == anchor; });
        auto* item = new QListWidgetItem(topic->title, FResults);
        item->setData(Qt::UserRole, anchor);
    }
    if (FResults->count() > 0) FResults->setCurrentRow(0);
    HighlightWords(words);
}

void THelpViewer::OpenSearchResult() {
    if (const QListWidgetItem* item = FResults->currentItem()) {
        ShowTopic(item->data(Qt::UserRole).toString());
    }
}

void THelpViewer::HighlightWords(const QString& words) {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 236, 120));
    marked.setForeground(QColor(Qt::black));
    for (const QString& word : SplitWords(words)) {
        QTextCursor found = FBrowser->document()->find(word);
        while (!found.isNull()) {
            marks.append({found, marked});
            found = FBrowser->document()->find(word, found);
        }
    }
    FBrowser->setExtraSelections(marks);
}

void THelpViewer::FollowLink(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        ShowTopic(link.fragment());
    } else {
        Opener.OpenPage(link);
    }
}
