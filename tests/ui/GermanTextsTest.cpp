// Walks every window, menu and message the program can open, once in English
// and once in German, and holds the German walk to two rules: no text a user
// sees is still the English one, and no label, button or group is too narrow
// for its text.

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QTreeWidget>

#include "MainWindowFixture.h"
#include "ScriptedPrompter.h"
#include "TestServer.h"
#include "WindowWatcher.h"
#include "export/Regional.h"
#include "print/Qrchart.h"
#include "tarnquist_config.h"
#include "ui/Compare.h"
#include "ui/HelpViewer.h"
#include "ui/Hint.h"
#include "ui/Schedule.h"
#include "ui/Translation.h"
#include "update/WUpdate.h"
#include "update/WebFileInfo.h"
#include "widgets/FitToText.h"

namespace {

// Texts German writes as English does.
const QStringList kSameInGerman = {
    QStringLiteral("Internet"),
    QStringLiteral("OK"),
    QStringLiteral("Version:"),
    QStringLiteral("Copyright © 2000 %1").arg(QString::fromUtf8(tarnquist::config::kMakerName)),
};

// The date the update server's page gives, which the wizard shows as it comes.
const QByteArray kServedDate = "March 3, 2031";

// What reads the same in every language: the names of the program and its
// maker, the build's own date, what the server wrote, numbers, signs, web and
// e-mail addresses.
bool HasWords(QString text) {
    for (const char* name : {tarnquist::config::kProgramName, tarnquist::config::kMakerName,
                             tarnquist::config::kCompileDate, kServedDate.constData()})
        text.remove(QString::fromUtf8(name));
    text.remove(QRegularExpression(QStringLiteral(R"(\S*(://|@|www\.)\S*)")));
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

// A text as the user reads it: without markup and accelerator marks, trimmed.
QString Readable(const QString& text) {
    QString plain =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    plain.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return plain.simplified();
}

QString Where(const QObject& object) {
    QStringList path;
    for (const QObject* o = &object; o != nullptr; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                               : o->objectName());
    return path.join('/');
}

// How much wider than a control its text is, or 0 when the text fits.
int Overflow(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->text().isEmpty()) return 0;
        if (label->wordWrap())
            return std::max(0, label->heightForWidth(label->width()) - label->height());
        return std::max(0, label->sizeHint().width() - label->width());
    }
    if (auto* tool = qobject_cast<QToolButton*>(&widget);
        tool != nullptr &&
        (tool->toolButtonStyle() == Qt::ToolButtonIconOnly || tool->text().isEmpty()))
        return 0;
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return std::max(0, widgets::NeededWidth(*button) - button->width());
    if (auto* group = qobject_cast<QGroupBox*>(&widget))
        return group->title().isEmpty()
                   ? 0
                   : std::max(0, group->minimumSizeHint().width() - group->width());
    return 0;
}

// The texts a walk met, where it met them, and the controls too narrow for theirs.
struct TextAudit {
    struct Seen {
        QString where;
        QString text;
    };
    std::vector<Seen> texts;
    QStringList tooNarrow;
    QStringList overlapping;

    void Text(const QString& where, const QString& text) {
        const QString readable = Readable(text);
        if (HasWords(readable)) texts.push_back({where, readable});
    }

    void Actions(const QObject& owner) {
        for (const QAction* action : owner.findChildren<QAction*>()) {
            if (action->isSeparator()) continue;
            const QString where = Where(*action);
            Text(where, action->text());
            Text(where + QStringLiteral(" status tip"), action->statusTip());
            if (action->menu() != nullptr) Text(where, action->menu()->title());
        }
    }

    void Items(QAbstractItemView& view) {
        const QAbstractItemModel* model = view.model();
        if (model == nullptr) return;
        const QString where = Where(view);
        const auto headers = [&](Qt::Orientation orientation, int count) {
            for (int i = 0; i < count; ++i)
                Text(where + QStringLiteral(" header"),
                     model->headerData(i, orientation).toString());
        };
        headers(Qt::Horizontal, model->columnCount());
        headers(Qt::Vertical, model->rowCount());
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < model->rowCount(parent); ++row)
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    const QModelIndex index = model->index(row, column, parent);
                    Text(where, index.data().toString());
                    Text(where + QStringLiteral(" tip"), index.data(Qt::ToolTipRole).toString());
                    walk(index);
                }
        };
        walk({});
    }

    void Widget(QWidget& widget) {
        const QString where = Where(widget);
        Text(where + QStringLiteral(" tip"), widget.toolTip());
        Text(where + QStringLiteral(" status"), LongHint(widget.property("hint").toString()));
        Text(where + QStringLiteral(" status tip"), widget.statusTip());
        if (auto* label = qobject_cast<QLabel*>(&widget)) Text(where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(&widget)) Text(where, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(&widget)) Text(where, group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
            Text(where, edit->text());
            Text(where, edit->placeholderText());
        }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) {
            Text(where, spin->specialValueText());
            Text(where, spin->text());
        }
        if (auto* combo = qobject_cast<QComboBox*>(&widget))
            for (int i = 0; i < combo->count(); ++i) Text(where, combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(&widget))
            for (int i = 0; i < tabs->count(); ++i) Text(where, tabs->tabText(i));
        // A header shows its table's model, which the table gives.
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget);
            view != nullptr && qobject_cast<QHeaderView*>(view) == nullptr)
            Items(*view);
        if (widget.isVisible()) {
            if (const int overflow = Overflow(widget); overflow > 0)
                tooNarrow << QStringLiteral("%1 \"%2\" by %3 px")
                                 .arg(where, Readable(TextOf(widget)))
                                 .arg(overflow);
        }
    }

    static QString TextOf(const QWidget& widget) {
        if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
        if (auto* group = qobject_cast<const QGroupBox*>(&widget)) return group->title();
        return {};
    }

    // A window as it shows now: its title, its controls' texts, hints and menus.
    void Window(QWidget& window) {
        Text(Where(window) + QStringLiteral(" title"), window.windowTitle());
        Widget(window);
        Overlaps(window);
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            Widget(*widget);
            Overlaps(*widget);
        }
        Actions(window);
    }

    // Texts side by side in one parent must not run into each other.
    void Overlaps(const QWidget& parent) {
        QList<QWidget*> texts;
        for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !Readable(TextOf(*child)).isEmpty()) texts << child;
        for (qsizetype i = 0; i < texts.size(); ++i)
            for (qsizetype j = i + 1; j < texts.size(); ++j)
                if (texts[i]->geometry().intersects(texts[j]->geometry()))
                    overlapping << QStringLiteral("%1 \"%2\" and \"%3\" in a window %4 px wide")
                                           .arg(Where(*texts[i]), Readable(TextOf(*texts[i])),
                                                Readable(TextOf(*texts[j])))
                                           .arg(parent.window()->width()) +
                                       QStringLiteral(" on %1").arg(
                                           parent.window()->screen()->availableGeometry().width());
    }

    void Messages(const QString& where, const std::vector<QString>& messages) {
        for (const QString& message : messages) Text(where, message);
    }
};

class GermanTexts : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        InstallTranslations(*qApp, QCoreApplication::applicationDirPath() + '/', {"en"});
        qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }

    // Everything the program shows, in the language installed.
    TextAudit Walk(const engine::RegionalSettings& regional) {
        TextAudit audit;
        // A window is seen as it shows once active: some place themselves then.
        modals.SetAnswer([&audit](QDialog& window) {
            if (!window.isActiveWindow()) return false;
            audit.Window(window);
            return true;
        });
        WalkMainWindow(audit, regional);
        WalkMessages(audit);
        WalkSchedule(audit);
        WalkCompare(audit);
        WalkHelp(audit);
        WalkUpdateWizard(audit);
        modals.SetAnswer({});
        window.reset();
        messages.clear();
        return audit;
    }

    // The window in each mode, with the hint over the grid, and the windows its
    // commands open: the print preview, the About box, the disclaimer.
    void WalkMainWindow(TextAudit& audit, const engine::RegionalSettings& regional) {
        TfrmMain& frm = Open(regional);
        audit.Text(QStringLiteral("status bar"),
                   Find<QStatusBar>(frm, "StatusBar1")->currentMessage());
        auto* calculate = Find<RadioGroup>(frm, "rgCalculate");
        auto* grid = Find<SpreadGrid>(frm, "grdLS");
        for (int mode = calculate->Count() - 1; mode >= 0; --mode) {
            QTest::mouseClick(calculate->Button(mode), Qt::LeftButton);
            QTest::mouseMove(grid->viewport(), QPoint(200, 100));
            audit.Window(frm);
        }
        for (const char* command : {"mnuFilePrint", "About1"})
            Find<QAction>(frm, command)->trigger();
        QTest::mouseClick(Find<QToolButton>(frm, "btnDisclaim"), Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return modals.seen.size() >= 3; }))
            << modals.seen.join(' ').toStdString();
    }

    // The messages of a term out of range, of a math error and of an export
    // that fails.
    void WalkMessages(TextAudit& audit) {
        TfrmMain& frm = *window;
        QApplication::setActiveWindow(&frm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
        QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(0), Qt::LeftButton);
        Type(Find<FixedPointEdit>(frm, "edtTerm"), QStringLiteral("0"));
        Tab(Find<FixedPointEdit>(frm, "edtTerm"));
        Type(Find<FixedPointEdit>(frm, "edtTerm"), QStringLiteral("360"));
        Find<FixedPointEdit>(frm, "edtInterest")->setFocus(Qt::MouseFocusReason);
        Find<FixedPointEdit>(frm, "edtInterest")->SetValue(-1300);
        Tab(Find<FixedPointEdit>(frm, "edtInterest"));
        EXPECT_EQ(messages.size(), 2u);
        audit.Messages(QStringLiteral("message"), messages);
        messages.clear();
    }

    void WalkSchedule(TextAudit& audit) {
        window->ShowRepaymentSchedule(4, 6);
        auto* schedule = window->findChild<TfrmSchedule*>();
        ASSERT_NE(schedule, nullptr);
        audit.Window(*schedule);
        schedule->ExportCsvTo(NowhereCsv());
        audit.Messages(QStringLiteral("schedule export message"), messages);
        messages.clear();
        schedule->close();
    }

    void WalkCompare(TextAudit& audit) {
        Find<QAction>(*window, "mnuFileCompare")->trigger();
        auto* compare = window->findChild<TfrmCompare*>();
        ASSERT_NE(compare, nullptr);
        audit.Window(*compare);
        compare->ExportCsvTo(NowhereCsv());
        audit.Messages(QStringLiteral("compare export message"), messages);
        messages.clear();
        compare->close();
    }

    // Contents, search with its results, and the help on help.
    void WalkHelp(TextAudit& audit) {
        THelpViewer help;
        help.setHelpFile(QCoreApplication::applicationDirPath() + QStringLiteral("/vornix.hlp"));
        help.ShowContents();
        audit.Window(help);
        help.ShowSearch();
        auto* field = help.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, QStringLiteral("a"));
        QTest::keyClick(field, Qt::Key_Return);
        audit.Window(help);
        help.ShowHelpOnHelp();
        audit.Window(help);
        help.Quit();
    }

    // Before the check, with a newer version found, and with the check failing.
    void WalkUpdateWizard(TextAudit& audit) {
        TestServer server;
        for (const bool found : {true, false}) {
            TWebFileInfo info;
            auto owned = std::make_unique<ScriptedPrompter>();
            ScriptedPrompter* prompter = owned.get();
            info.setPrompter(std::move(owned));
            info.setHomeURL(server.Url(found ? QStringLiteral("/Vornix/Vornix.htm")
                                             : QStringLiteral("/missing")));
            server.Serve("/Vornix/Vornix.htm",
                         Reply::InfoPage({{"version", "9.9"}, {"date", kServedDate}}));
            auto wizard = std::make_unique<TfrmUpdate>(info);
            audit.Window(*wizard);
            wizard->show();
            auto* status = Find<QLabel>(*wizard, "lblUpdateStatus");
            const QString unknown = status->text();
            ASSERT_TRUE(WaitFor(
                [&] { return status->text() != unknown || prompter->messages.size() >= 2; }));
            audit.Window(*wizard);
            for (const QString& message : prompter->Texts())
                audit.Text(QStringLiteral("update message"), message);
        }
    }

    // A file no export can write: its folder does not exist.
    QString NowhereCsv() const { return ProgramDir() + QStringLiteral("missing/folder/file.csv"); }
};

TEST_F(GermanTexts, EveryTextIsTranslatedAndFitsItsControl) {
    const TextAudit english = Walk(engine::RegionalSettings::UnitedStates());
    ASSERT_EQ(InstallTranslations(*qApp, QCoreApplication::applicationDirPath() + '/', {"de-DE"}),
              "de");
    const TextAudit german = Walk(RegionalFromLocale(QLocale(QLocale::German, QLocale::Germany)));

    // A text is still English where the English walk met the same text in the same place.
    QSet<QPair<QString, QString>> englishTexts;
    for (const TextAudit::Seen& seen : english.texts) englishTexts.insert({seen.where, seen.text});
    QStringList stillEnglish;
    for (const TextAudit::Seen& seen : german.texts)
        if (englishTexts.contains({seen.where, seen.text}) && !kSameInGerman.contains(seen.text))
            stillEnglish << QStringLiteral("%1: \"%2\"").arg(seen.where, seen.text);
    stillEnglish.removeDuplicates();
    EXPECT_TRUE(stillEnglish.isEmpty()) << stillEnglish.size() << " English texts:\n"
                                        << stillEnglish.join('\n').toStdString();
    EXPECT_GT(german.texts.size(), 300u) << "the walk missed windows";

    for (QStringList faults : {german.tooNarrow, german.overlapping}) {
        faults.removeDuplicates();
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

}  // namespace
