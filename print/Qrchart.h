#pragma once

#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "print/ChartSource.h"
#include "print/PagePrinter.h"

class QPainter;
class QPrinter;
class QProgressDialog;
class QWidget;

// One thing drawn on the chart's page, in page units: pixels at 96 per inch,
// measured from the top-left corner of the paper.
struct ChartElement {
    enum class Kind { Label, Rule, CellFrame, Drawing };

    QString name;
    Kind kind = Kind::Label;
    QRectF rect;
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Horizontal squeeze of a text that would otherwise overrun its label.
    double textScale = 1;
    // What a Drawing draws into its rect.
    std::function<void(QPainter& painter, const QRectF& rect)> draw = {};
};

using ChartPage = std::vector<ChartElement>;

// Arial at a character height in page units, drawn alike on every device.
QFont PageFont(int pixelSize, bool bold = false);

// The payment chart: a one-page banded report of the spread grid. It is never
// shown itself; it owns the printer, prepares the page from the main window's
// grid and fields, hands it to the preview hook and prints it.
// The chart could not be sent to the printer or written to its file; the text
// names the target and the reason, for the user.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TQRPaymentChart : public QObject {
    Q_OBJECT

public:
    // Band heights, page units.
    static constexpr int kTitleHeight = 128;
    static constexpr int kPageHeaderHeight = 129;
    static constexpr int kDetailHeight = 24;
    static constexpr int kPageFooterHeight = 75;
    // The page footer sits this far above the bottom edge of the paper.
    static constexpr int kBottomMargin = 48;

    using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
    using FileNameChooser = std::function<QString(QWidget* parent)>;
    using Clock = std::function<QDateTime()>;

    explicit TQRPaymentChart(QObject* parent = nullptr);
    ~TQRPaymentChart() override;

    // The main window's print command: prepares the chart under the
    // "Preparing Page" progress window and shows it through the preview hook.
    void PrintCommand(const ChartSource& source);
    // The main window's printer setup command; a file it offers is named after
    // the chart of `source`'s mode.
    void PrinterSetupCommand(QWidget* parent, const ChartSource* source = nullptr);

    // Shows the prepared chart; installed by the main window, runs modally.
    void SetPreviewHook(std::function<void()> hook);
    void SetProgressCaption(const QString& caption);
    // Prepares the chart and hands it to the preview hook; the prepared page
    // is discarded when the hook returns. Nothing is shown when the user
    // cancels the preparation.
    void Preview(const ChartSource& source);
    // Shows pages made elsewhere (the repayment schedule) through the preview
    // hook, to be printed on the same printer; they are discarded afterwards.
    // `title` is the one the pages carry; `owner`, the window they were asked
    // from, owns the preview while it shows.
    void PreviewPages(std::vector<ChartPage> pages, const QString& title,
                      QWidget* owner = nullptr);
    // The window the pages in preview were asked from; nullptr for the chart
    // itself, whose preview belongs to the main window.
    QWidget* PreviewOwner() const { return FPreviewOwner; }
    // The chart's page footer, at the foot of the current printer's paper.
    void AddPageFooter(ChartPage& page);
    // Where the page footer begins, in page units.
    double FooterTop() const;
    // Runs the report's handlers and fills the page; false when cancelled.
    bool Prepare(const ChartSource& source);
    void DiscardPages();

    int PageCount() const { return static_cast<int>(FPages.size()); }
    const ChartPage& Page(int pageNumber) const;
    // The paper of the current printer, in page units.
    QSizeF PageSize() const;
    // The one drawing routine for the preview, the printer and PDF files: the
    // painter's transform maps page units onto its device.
    void DrawPage(QPainter& painter, int pageNumber) const;

    // Makes sure there is somewhere to print: on a machine without a printer
    // the user chooses a PDF file. False when the user cancels that choice.
    bool ChooseOutput(QWidget* parent);
    // Prints every prepared page on the current printer, one copy, without a
    // print dialog. Throws std::runtime_error when the printer fails.
    void Print();

    // Made on first use, from the printer module (see PagePrinter.h); throws
    // PrintError when the module cannot be loaded.
    QPrinter& Printer() const;

    // Seams for the dialogs and the clock, so that tests can stand in for the user.
    void SetPrintDialogRunner(PrintDialogRunner runner);
    void SetFileNameChooser(FileNameChooser chooser);
    void SetClock(Clock clock);

    QString ReportTitle() const;
    // The PDF file offered for the pages printed next: named after the title
    // they carry, in the user's documents folder.
    QString SuggestedPdfFile() const;

    // The report's handlers, run in this order by each preparation.
    void RepBeforePrint();
    void TitleBeforePrint();
    void PageHeaderBeforePrint();
    bool RepNeedData();

private:
    void PrintTitleBand(ChartPage& page) const;
    void PrintPageHeaderBand(ChartPage& page) const;
    void PrintDetailBand(ChartPage& page, int rowIndex) const;
    void PrintPageFooterBand(ChartPage& page) const;
    QString PrintedAtText() const;
    QProgressDialog& Progress();
    bool ProgressCancelled();

    PagePrinter& Device() const;

    mutable std::unique_ptr<PagePrinter> FDevice;
    std::unique_ptr<QProgressDialog> FProgress;
    QString FProgressCaption;
    std::function<void()> FPreviewHook;
    QWidget* FPreviewOwner = nullptr;
    PrintDialogRunner FPrintDialogRunner;
    FileNameChooser FFileNameChooser;
    Clock FClock;
    bool FOutputFileChosenForThisPrint = false;

    const ChartSource* FSource = nullptr;
    int FRowCounter = 0;
    std::vector<ChartPage> FPages;

    QString lblTitle;
    // The title of the pages printed next, or of the chart the setup was run for.
    QString FPageTitle;
    QString lbl1, lbl2, lbl3;
    QString lblOne, lblTwo, lblThree;
    QString lblInterestPaid, lblTotalPaid;
    QString lblX, lblY;
    std::array<QString, 8> lblColumn;
    QString lblApplicationTitle;
    QString lblURL;
};
