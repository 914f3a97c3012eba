#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "FindChild.h"
#include "ModalWatcher.h"
#include "print/Qrchart.h"
#include "ui/InformationBox.h"
#include "ui/Main.h"
#include "ui/SpreadExport.h"
#include "update/WebFileInfo.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FixedPointEdit.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpreadGrid.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A main window whose settings file lives in a fresh temporary folder, shown and
// active, with the messages it shows collected instead of put on the screen and
// the modal windows its commands open (print preview, About box, disclaimer,
// update wizard) closed as soon as they show.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousHook_ =
            SetInformationHook([this](const QString& text) { messages.push_back(text); });
    }

    void TearDown() override {
        window.reset();
        SetInformationHook(previousHook_);
    }

    QString ProgramDir() const { return folder.path() + QLatin1Char('/'); }

    void WriteFile(const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray ReadFile(const QString& name) const {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TfrmMain& Open(
        const engine::RegionalSettings& regional = engine::RegionalSettings::UnitedStates()) {
        window = std::make_unique<TfrmMain>(ProgramDir(), regional);
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // The window's parts that are no controls.
    TQRPaymentChart* PaymentChart() const {
        return Find<TQRPaymentChart>(*window, "QRPaymentChart");
    }
    SpreadExport* Exporter() const { return Find<SpreadExport>(*window, "spreadExport"); }
    TWebFileInfo* WebFileInfo() const { return Find<TWebFileInfo>(*window, "WebFileInfo"); }

    QString Cell(int column, int row) const {
        return Find<SpreadGrid>(*window, "grdLS")->Cell(column, row);
    }

    // Marks a body cell, so that a test sees whether a calculation rewrote the grid.
    void MarkGrid() { Find<SpreadGrid>(*window, "grdLS")->SetCell(1, 1, QStringLiteral("marked")); }
    bool Recalculated() const { return Cell(1, 1) != QStringLiteral("marked"); }

    bool PrintingEnabled() const {
        return Find<QToolButton>(*window, "btnPrint")->isEnabled() &&
               Find<QAction>(*window, "mnuFilePrint")->isEnabled() &&
               Find<QAction>(*window, "mnuPopPrint")->isEnabled();
    }
    bool PrintingDisabled() const {
        return !Find<QToolButton>(*window, "btnPrint")->isEnabled() &&
               !Find<QAction>(*window, "mnuFilePrint")->isEnabled() &&
               !Find<QAction>(*window, "mnuPopPrint")->isEnabled();
    }

    // Replaces a field's text as the user would: into the field, select all, type.
    static void Type(QWidget* field, const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    static void Tab(QWidget* from) { QTest::keyClick(from, Qt::Key_Tab); }

    QTemporaryDir folder;
    std::unique_ptr<TfrmMain> window;
    std::vector<QString> messages;
    ModalWatcher modals{{"TfrmPreview", "TAboutBox", "TfrmDisclaim", "TfrmUpdate"}};

private:
    InformationHook previousHook_;
};
