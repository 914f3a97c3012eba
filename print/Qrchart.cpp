#include "print/Qrchart.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>
#include <optional>
#include <stdexcept>

#include "Fonts.h"
#include "export/SpreadTexts.h"
#include "export/StepChoices.h"
#include "tarnquist_config.h"

namespace {

// The report form's font sizes as character heights at 96 per inch: drawing
// with pixel sizes keeps the text in scale with the rest of the page whatever
// the resolution of the device.
constexpr int k8Point = 11;
constexpr int k10Point = 13;
constexpr int k20Point = 27;

ChartElement Label(const QString& name, const QRectF& rect, const QString& text, const QFont& font,
                   Qt::Alignment alignment) {
    ChartElement label{name, ChartElement::Kind::Label, rect, text, font, alignment};
    // The installed Arial substitute runs a little wider than Arial itself; a
    // text that would overrun its fixed-size label is drawn a hair narrower.
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance > rect.width()) label.textScale = rect.width() / advance;
    return label;
}

// A label as wide as its text, anchored at its left edge, or at its right edge
// when it is right-aligned.
ChartElement AutoLabel(const QString& name, double anchorX, double top, double height,
                       const QString& text, const QFont& font, Qt::Alignment alignment) {
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    const double left = (alignment & Qt::AlignRight) ? anchorX - width : anchorX;
    return Label(name, QRectF(left, top, width, height), text, font, alignment);
}

ChartElement Rule(const QString& name, const QRectF& rect) {
    return {name, ChartElement::Kind::Rule, rect, {}, {}, {}};
}

ChartElement CellFrame(const QString& name, const QRectF& rect) {
    return {name, ChartElement::Kind::CellFrame, rect, {}, {}, {}};
}

void DrawElement(QPainter& painter, const ChartElement& element) {
    switch (element.kind) {
        case ChartElement::Kind::Label: {
            painter.save();
            painter.setFont(element.font);
            painter.setPen(Qt::black);
            const QRectF& rect = element.rect;
            painter.translate(rect.topLeft());
            painter.scale(element.textScale, 1);
            painter.drawText(QRectF(0, 0, rect.width() / element.textScale, rect.height()),
                             element.alignment | Qt::AlignTop, element.text);
            painter.restore();
            break;
        }
        case ChartElement::Kind::Rule: {
            painter.setPen(QPen(Qt::black, 1));
            const double y = element.rect.center().y();
            painter.drawLine(QPointF(element.rect.left(), y), QPointF(element.rect.right(), y));
            break;
        }
        case ChartElement::Kind::CellFrame:
            painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(element.rect.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case ChartElement::Kind::Drawing:
            painter.save();
            element.draw(painter, element.rect);
            painter.restore();
            break;
    }
}

// ---- Header texts by mode --------------------------------------------------

enum class ValueFormat { Money, Rate, Term };

struct HeaderValue {
    const char* caption;
    engine::Edit edit;
    ValueFormat format;
};

// The title and the three loan values the header shows, in its order.
struct ModeTexts {
    const char* title;
    std::array<HeaderValue, 3> values;
};

constexpr HeaderValue kLoanAmount{QT_TRANSLATE_NOOP("TQRPaymentChart", "Loan Amount:"),
                                  engine::Edit::Loan, ValueFormat::Money};
constexpr HeaderValue kInterestRate{QT_TRANSLATE_NOOP("TQRPaymentChart", "Interest Rate:"),
                                    engine::Edit::Interest, ValueFormat::Rate};
constexpr HeaderValue kTerm{QT_TRANSLATE_NOOP("TQRPaymentChart", "Term:"), engine::Edit::Term,
                            ValueFormat::Term};
constexpr HeaderValue kPayment{QT_TRANSLATE_NOOP("TQRPaymentChart", "Payment:"),
                               engine::Edit::Payment, ValueFormat::Money};

// In the order of engine::Mode.
constexpr std::array<ModeTexts, engine::kModes.size()> kModeTexts{{
    {QT_TRANSLATE_NOOP("TQRPaymentChart", "Chart of Monthly Payments"),
     {kLoanAmount, kInterestRate, kTerm}},
    {QT_TRANSLATE_NOOP("TQRPaymentChart", "Chart of Loan Amounts"),
     {kTerm, kInterestRate, kPayment}},
    {QT_TRANSLATE_NOOP("TQRPaymentChart", "Chart of Interest Rates"),
     {kLoanAmount, kPayment, kTerm}},
    {QT_TRANSLATE_NOOP("TQRPaymentChart", "Chart of Terms in Months"),
     {kLoanAmount, kInterestRate, kPayment}},
}};

const ModeTexts& TextsOf(engine::Mode mode) {
    return kModeTexts[static_cast<std::size_t>(mode)];
}

// The step the spread was calculated with, as the chart names it ("$1000",
// "1000 €", "1/8%"); a blank for a step outside the group's items.
QString StepText(engine::Group group, int itemIndex, const engine::RegionalSettings& rs) {
    const std::string name = exporting::StepName(group, itemIndex);
    if (name.empty()) return QStringLiteral(" ");
    if (group == engine::Group::Interest) return QString::fromStdString(name) + QLatin1Char('%');
    return QString::fromStdString(engine::CurrencyAround(name, rs));
}

// What an axis's caption says of its increment group, and the text of the
// step the spread was calculated with.
QString StepCaption(engine::Group group, int itemIndex, const engine::RegionalSettings& rs) {
    const QString step = StepText(group, itemIndex, rs);
    switch (group) {
        case engine::Group::Loan:
            return TQRPaymentChart::tr("Loan Amounts incremented by %1").arg(step);
        case engine::Group::Interest:
            return TQRPaymentChart::tr("Interest Rates incremented by %1").arg(step);
        case engine::Group::Payments:
            return TQRPaymentChart::tr("Payment Amounts incremented by %1").arg(step);
        case engine::Group::Calculate:
            break;
    }
    return {};
}

// A header value as the window's field shows it after the calculation: an
// input, the calculated value or a total.
long double HeaderNumber(const engine::Spread& spread, engine::Edit edit) {
    if (edit == engine::Edit::TotalPaid) return spread.totalPaid;
    if (edit == engine::Edit::InterestPaid) return spread.interestPaid;
    if (edit == engine::Describe(spread.inputs.mode).calculated) return spread.result;
    return engine::InputValue(spread.inputs.values, edit);
}

QString FormatValue(long double value, ValueFormat format, const engine::RegionalSettings& rs) {
    const double v = static_cast<double>(value);
    switch (format) {
        case ValueFormat::Money:
            return QString::fromStdString(engine::CurrencyText(v, 2, 10, rs));
        case ValueFormat::Rate:
            return QString::fromStdString(engine::ValueText(v, rs)) + QStringLiteral("%");
        case ValueFormat::Term:
            return TQRPaymentChart::tr("%1 months")
                .arg(QString::fromStdString(engine::ValueText(v, rs)));
    }
    return {};
}

// ---- Detail cells ------------------------------------------------------------

struct DetailCell {
    int frameLeft;
    int frameWidth;
    int labelLeft;
};

constexpr std::array<DetailCell, 8> kDetailCells{{
    {45, 90, 49},
    {136, 85, 137},
    {222, 85, 223},
    {308, 85, 309},
    {394, 85, 396},
    {480, 85, 482},
    {566, 85, 568},
    {652, 86, 654},
}};

// Two lines of their own, each as long as the page is wide.
constexpr char kNoteLine1[] = QT_TRANSLATE_NOOP(
    "TQRPaymentChart",
    "NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO "
    "WARRANTY, expressed or implied, for the accuracy or");
constexpr char kNoteLine2[] = QT_TRANSLATE_NOOP(
    "TQRPaymentChart",
    "applicability of this information to your particular financial situation.  Please consult "
    "your own qualified advisor before making financial decisions.");

QString AskPdfFileName(QWidget* parent, const QString& suggestedFile) {
    QFileDialog dialog(parent, QObject::tr("Print to File"), QFileInfo(suggestedFile).path(),
                       QObject::tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// Qt does not say why a file could not be opened for printing; opening it
// the same way does, without emptying a file that exists.
}  // namespace

QFont PageFont(int pixelSize, bool bold) {
    QFont font = ArialFont(pixelSize, bold ? QFont::Bold : QFont::Normal);
    // Unhinted outlines measure the same on the screen, the printer and in PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TQRPaymentChart::TQRPaymentChart(QObject* parent)
    : QObject(parent),
      FPrintDialogRunner([this](QPrinter&, QWidget* parent) {
          return Device().RunSetupDialog(parent, SuggestedPdfFile());
      }),
      FFileNameChooser(
          [this](QWidget* parent) { return AskPdfFileName(parent, SuggestedPdfFile()); }),
      FClock([] { return QDateTime::currentDateTime(); }) {}

TQRPaymentChart::~TQRPaymentChart() = default;

PagePrinter& TQRPaymentChart::Device() const {
    if (!FDevice) FDevice = LoadPagePrinter(ReportTitle());
    return *FDevice;
}

QPrinter& TQRPaymentChart::Printer() const {
    return Device().Printer();
}

QString TQRPaymentChart::ReportTitle() const {
    return tr("of Results");
}

void TQRPaymentChart::PrintCommand(const ChartSource& source) {
    SetProgressCaption(tr("Preparing Page"));
    Preview(source);
}

QString TQRPaymentChart::SuggestedPdfFile() const {
    const QString title = FPageTitle.isEmpty() ? tr("Chart") : FPageTitle;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(title + QStringLiteral(".pdf"));
}

void TQRPaymentChart::PrinterSetupCommand(QWidget* parent, const ChartSource* source) {
    if (source != nullptr) FPageTitle = tr(TextsOf(source->LastSpread().inputs.mode).title);
    FPrintDialogRunner(Printer(), parent);
}

void TQRPaymentChart::SetPreviewHook(std::function<void()> hook) {
    FPreviewHook = std::move(hook);
}
void TQRPaymentChart::SetProgressCaption(const QString& caption) {
    FProgressCaption = caption;
}
void TQRPaymentChart::SetPrintDialogRunner(PrintDialogRunner runner) {
    FPrintDialogRunner = std::move(runner);
}
void TQRPaymentChart::SetFileNameChooser(FileNameChooser chooser) {
    FFileNameChooser = std::move(chooser);
}
void TQRPaymentChart::SetClock(Clock clock) {
    FClock = std::move(clock);
}

void TQRPaymentChart::Preview(const ChartSource& source) {
    if (!Prepare(source)) return;
    const auto discard = qScopeGuard([this] { DiscardPages(); });
    if (FPreviewHook) FPreviewHook();
}

void TQRPaymentChart::PreviewPages(std::vector<ChartPage> pages, const QString& title,
                                   QWidget* owner) {
    FPages = std::move(pages);
    FPageTitle = title;
    FPreviewOwner = owner;
    const auto discard = qScopeGuard([this] {
        FPreviewOwner = nullptr;
        DiscardPages();
    });
    if (FPreviewHook) FPreviewHook();
}

void TQRPaymentChart::AddPageFooter(ChartPage& page) {
    RepBeforePrint();
    PrintPageFooterBand(page);
}

double TQRPaymentChart::FooterTop() const {
    return PageSize().height() - kBottomMargin - kPageFooterHeight;
}

void TQRPaymentChart::DiscardPages() {
    FPages.clear();
}

QProgressDialog& TQRPaymentChart::Progress() {
    FProgress = std::make_unique<QProgressDialog>(QApplication::activeWindow());
    FProgress->setWindowTitle(FProgressCaption);
    FProgress->setWindowModality(Qt::ApplicationModal);
    FProgress->setAutoClose(false);
    FProgress->setAutoReset(false);
    FProgress->setMinimumDuration(0);
    return *FProgress;
}

bool TQRPaymentChart::ProgressCancelled() {
    QCoreApplication::processEvents();
    return FProgress->wasCanceled();
}

bool TQRPaymentChart::Prepare(const ChartSource& source) {
    DiscardPages();
    FSource = &source;
    const auto done = qScopeGuard([this] {
        FSource = nullptr;
        FProgress.reset();
    });
    Device().SetPortrait();

    QProgressDialog& progress = Progress();
    progress.setLabelText(tr("Preparing report %1").arg(ReportTitle()));
    progress.setRange(0, engine::kRows);
    progress.show();

    ChartPage page;
    RepBeforePrint();
    TitleBeforePrint();
    PrintTitleBand(page);
    PageHeaderBeforePrint();
    PrintPageHeaderBand(page);
    for (int row = 0; !ProgressCancelled() && RepNeedData(); ++row) {
        PrintDetailBand(page, row);
        progress.setValue(row + 1);
    }
    if (progress.wasCanceled()) return false;
    PrintPageFooterBand(page);
    FPages.push_back(std::move(page));
    return true;
}

void TQRPaymentChart::RepBeforePrint() {
    lblApplicationTitle = QStringLiteral("%1, %2").arg(
        QLatin1String(tarnquist::config::kProgramName), QLatin1String(tarnquist::config::kVersion));
    lblURL = QUrl(QString::fromUtf8(tarnquist::config::kSiteUrl)).host();
    FRowCounter = 0;
}

void TQRPaymentChart::TitleBeforePrint() {
    lblTitle = tr(TextsOf(FSource->LastSpread().inputs.mode).title);
    FPageTitle = lblTitle;
}

void TQRPaymentChart::PageHeaderBeforePrint() {
    const engine::RegionalSettings& rs = FSource->Regional();
    const engine::Spread& spread = FSource->LastSpread();
    const engine::ModeDescription& described = engine::Describe(spread.inputs.mode);
    lblX = StepCaption(described.rows.step, spread.inputs.rowStep, rs);
    lblY = StepCaption(described.columns.step, spread.inputs.columnStep, rs);
    const ModeTexts& texts = TextsOf(spread.inputs.mode);
    const std::array<QString*, 3> captions{&lbl1, &lbl2, &lbl3};
    const std::array<QString*, 3> values{&lblOne, &lblTwo, &lblThree};
    for (std::size_t i = 0; i < texts.values.size(); ++i) {
        const HeaderValue& value = texts.values[i];
        *captions[i] = tr(value.caption);
        *values[i] = FormatValue(HeaderNumber(spread, value.edit), value.format, rs);
    }
    lblInterestPaid =
        FormatValue(HeaderNumber(spread, engine::Edit::InterestPaid), ValueFormat::Money, rs);
    lblTotalPaid =
        FormatValue(HeaderNumber(spread, engine::Edit::TotalPaid), ValueFormat::Money, rs);
}

// Row r of the grid of the window's last spread, as the grid shows it.
bool TQRPaymentChart::RepNeedData() {
    const int r = FRowCounter;
    // Only rows the grid has are read; the answer is what tells the report to stop.
    const bool moreData = r < engine::kRows;
    if (moreData) {
        const engine::Spread& spread = FSource->LastSpread();
        for (int c = 0; c < static_cast<int>(lblColumn.size()); ++c) {
            lblColumn[static_cast<std::size_t>(c)] =
                QString::fromStdString(exporting::ShownCell(spread, {c, r}, FSource->Regional()));
        }
    }
    FRowCounter = r + 1;
    return moreData;
}

void TQRPaymentChart::PrintTitleBand(ChartPage& page) const {
    page.push_back(Label(QStringLiteral("lblTitle"), QRectF(45, 80, 520, 32), lblTitle,
                         PageFont(k20Point, true), Qt::AlignLeft));
    page.push_back(Rule(QStringLiteral("QRShape3"), QRectF(45, 124, 695, 4)));
}

void TQRPaymentChart::PrintPageHeaderBand(ChartPage& page) const {
    const double y = kTitleHeight;
    const QFont caption = PageFont(k10Point);
    const QFont value = PageFont(k10Point, true);
    const std::array<int, 3> tops{17, 38, 58};
    const std::array<std::pair<const char*, const QString*>, 3> captions{
        {{"lbl1", &lbl1}, {"lbl2", &lbl2}, {"lbl3", &lbl3}}};
    const std::array<std::pair<const char*, const QString*>, 3> values{
        {{"lblOne", &lblOne}, {"lblTwo", &lblTwo}, {"lblThree", &lblThree}}};
    for (std::size_t i = 0; i < tops.size(); ++i) {
        page.push_back(AutoLabel(QLatin1String(captions[i].first), 199, y + tops[i], 16,
                                 *captions[i].second, caption, Qt::AlignRight));
        page.push_back(AutoLabel(QLatin1String(values[i].first), 204, y + tops[i], 16,
                                 *values[i].second, value, Qt::AlignLeft));
    }
    page.push_back(AutoLabel(QStringLiteral("QRLabel3"), 567, y + 17, 16,
                             tr("Total Interest Paid:"), caption, Qt::AlignRight));
    page.push_back(AutoLabel(QStringLiteral("lblInterestPaid"), 572, y + 17, 16, lblInterestPaid,
                             value, Qt::AlignLeft));
    page.push_back(AutoLabel(QStringLiteral("QRLabel1"), 568, y + 38, 16, tr("Total Amount Paid:"),
                             caption, Qt::AlignRight));
    page.push_back(AutoLabel(QStringLiteral("lblTotalPaid"), 573, y + 38, 16, lblTotalPaid, value,
                             Qt::AlignLeft));
    page.push_back(Rule(QStringLiteral("QRShape4"), QRectF(45, y + 94, 695, 4)));
    page.push_back(Label(QStringLiteral("lblX"), QRectF(64, y + 104, 300, 14), lblX,
                         PageFont(k8Point), Qt::AlignHCenter));
    page.push_back(Label(QStringLiteral("lblY"), QRectF(424, y + 104, 300, 14), lblY,
                         PageFont(k8Point), Qt::AlignHCenter));
}

void TQRPaymentChart::PrintDetailBand(ChartPage& page, int rowIndex) const {
    const double y = kTitleHeight + kPageHeaderHeight + rowIndex * kDetailHeight;
    const QFont font = PageFont(k8Point);
    for (std::size_t i = 0; i < kDetailCells.size(); ++i) {
        const DetailCell& cell = kDetailCells[i];
        const QString number = QString::number(i + 1);
        page.push_back(CellFrame(QStringLiteral("shpColumn") + number,
                                 QRectF(cell.frameLeft, y, cell.frameWidth, 22)));
        page.push_back(Label(QStringLiteral("lblColumn") + number,
                             QRectF(cell.labelLeft, y + 4, 82, 15), lblColumn[i], font,
                             Qt::AlignHCenter));
    }
}

void TQRPaymentChart::PrintPageFooterBand(ChartPage& page) const {
    const double y = FooterTop();
    const QFont font = PageFont(k8Point);
    page.push_back(Rule(QStringLiteral("QRShape2"), QRectF(45, y + 2, 695, 4)));
    page.push_back(AutoLabel(QStringLiteral("lblApplicationTitle"), 45, y + 4, 14,
                             lblApplicationTitle, font, Qt::AlignLeft));
    page.push_back(Label(QStringLiteral("QRSysData1"), QRectF(292, y + 4, 200, 14), PrintedAtText(),
                         font, Qt::AlignHCenter));
    page.push_back(
        AutoLabel(QStringLiteral("lblURL"), 740, y + 4, 14, lblURL, font, Qt::AlignRight));
    page.push_back(Label(QStringLiteral("QRLabel34"), QRectF(45, y + 33, 695, 14), tr(kNoteLine1),
                         font, Qt::AlignLeft));
    page.push_back(Label(QStringLiteral("QRLabel36"), QRectF(45, y + 47, 692, 14), tr(kNoteLine2),
                         font, Qt::AlignLeft));
}

QString TQRPaymentChart::PrintedAtText() const {
    const QDateTime now = FClock();
    const QLocale locale = QLocale::system();
    return tr("Printed at %1 %2")
        .arg(locale.toString(now.date(), QLocale::ShortFormat),
             locale.toString(now.time(), QLocale::LongFormat));
}

const ChartPage& TQRPaymentChart::Page(int pageNumber) const {
    return FPages.at(static_cast<std::size_t>(pageNumber - 1));
}

QSizeF TQRPaymentChart::PageSize() const {
    return Device().PaperSize();
}

void TQRPaymentChart::DrawPage(QPainter& painter, int pageNumber) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const ChartElement& element : Page(pageNumber)) DrawElement(painter, element);
    painter.restore();
}

bool TQRPaymentChart::ChooseOutput(QWidget* parent) {
    if (Device().HasOutput()) return true;
    const QString fileName = FFileNameChooser(parent);
    if (fileName.isEmpty()) return false;
    Device().SetOutputFileName(fileName);
    FOutputFileChosenForThisPrint = true;
    return true;
}

void TQRPaymentChart::Print() {
    // A file asked for because there is no printer serves this print only.
    const auto forgetFile = qScopeGuard([this] {
        if (FOutputFileChosenForThisPrint) Device().SetOutputFileName({});
        FOutputFileChosenForThisPrint = false;
        FProgress.reset();
    });
    if (FPages.empty()) return;

    QProgressDialog& progress = Progress();
    progress.setCancelButton(nullptr);
    progress.setLabelText(tr("Printing report %1").arg(ReportTitle()));
    progress.setRange(0, PageCount());
    progress.show();

    const QString failure =
        Device().Print(ReportTitle(), PageCount(), [this, &progress](QPainter& painter, int page) {
            DrawPage(painter, page);
            progress.setValue(page);
        });
    if (!failure.isEmpty()) throw PrintError(failure.toStdString());
}
