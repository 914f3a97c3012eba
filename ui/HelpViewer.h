#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/LinkOpener.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

// The program's help window: the HTML help file in a browser pane, its topics in a
// contents tree, and a search over the topics' text. The help file is one HTML
// document; every second- and third-level heading that carries an anchor name is a
// topic.
class THelpViewer : public QWidget {
    Q_OBJECT

public:
    static inline const QString kContentsTopic = QStringLiteral("contents");
    static inline const QString kHelpOnHelpTopic = QStringLiteral("using-help");

    explicit THelpViewer(QWidget* parent = nullptr);

    void setHelpFile(const QString& path) { FHelpFile = path; }
    const QString& helpFile() const { return FHelpFile; }

    // The commands of the main window's Help menu, and the quit it sends on closing.
    void ShowContents();
    void ShowSearch();
    void ShowHelpOnHelp();
    void Quit();

    void ShowTopic(const QString& anchor);
    const QString& currentTopic() const { return FCurrentTopic; }

    // Anchors of the topics whose text holds every word, in the file's order; the
    // contents page, which lists every title, is left out.
    QStringList FindTopics(const QString& words) const;

    QTextBrowser* browser() const { return FBrowser; }
    QTreeWidget* contentsTree() const { return FContents; }
    QLineEdit* searchField() const { return FSearchField; }
    QListWidget* searchResults() const { return FResults; }

    TLinkOpener Opener;

private:
    struct Topic {
        QString anchor;
        QString title;
        int level;
        QString text;
    };

    void OpenWindow();
    void LoadHelpFile();
    void ReadTopics();
    void FillContents();
    void FillSearchResults(const QString& words);
    void OpenSearchResult();
    void HighlightWords(const QString& words);
    void FollowLink(const QUrl& link);

    QString FHelpFile;
    QString FCurrentTopic;
    QList<Topic> FTopics;

    QTabWidget* FTabs;
    QTreeWidget* FContents;
    QLineEdit* FSearchField;
    QListWidget* FResults;
    QTextBrowser* FBrowser;
};
