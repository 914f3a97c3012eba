#include "ui/MainGrid.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>

#include "export/SpreadModes.h"
#include "export/SpreadTexts.h"
#include "ui/Hint.h"
#include "ui/Main.h"
#include "ui/MainLayout.h"
#include "widgets/Contrast.h"
#include "widgets/ErrorHook.h"
#include "widgets/FitToText.h"

namespace {

// Red, darkened as far as reading it on the yellow needs.
const QColor kSelectedText = widgets::Readable(QColor(255, 0, 0), kCalculatedColor);

// The placeholder headers of the clean grid.
const std::array<QString, 11> kLoanRows = {
    QStringLiteral(" $95,000"),  QStringLiteral(" $96,000"),  QStringLiteral(" $97,000"),
    QStringLiteral(" $98,000"),  QStringLiteral(" $99,000"),  QStringLiteral(" $100,000"),
    QStringLiteral(" $101,000"), QStringLiteral(" $102,000"), QStringLiteral(" $103,000"),
    QStringLiteral(" $104,000"), QStringLiteral(" $105,000")};
const std::array<QString, 11> kRateRows = {
    QStringLiteral(" 7.50%"), QStringLiteral(" 7.75%"), QStringLiteral(" 8.00%"),
    QStringLiteral(" 8.25%"), QStringLiteral(" 8.50%"), QStringLiteral(" 8.75%"),
    QStringLiteral(" 9.00%"), QStringLiteral(" 9.25%"), QStringLiteral(" 9.50%"),
    QStringLiteral(" 9.75%"), QStringLiteral("10.00%")};
const std::array<QString, 7> kRateColumns = {QStringLiteral("8.00%"), QStringLiteral("8.25%"),
                                             QStringLiteral("8.50%"), QStringLiteral("8.75%"),
                                             QStringLiteral("9.00%"), QStringLiteral("9.25%"),
                                             QStringLiteral("9.50%")};
const std::array<QString, 7> kPaymentColumns = {
    QStringLiteral("$650.00"), QStringLiteral("$700.00"), QStringLiteral("$750.00"),
    QStringLiteral("$800.00"), QStringLiteral("$850.00"), QStringLiteral("$900.00"),
    QStringLiteral("$950.00")};

// How the grid shows a mode besides what the engine says of it: the status
// bar's hint over it and the placeholder headers while clean (the loan mode's
// show rates down and payments across, as they always have).
struct ModeLook {
    const char* gridHint;
    const std::array<QString, 11>& rows;
    const std::array<QString, 7>& columns;
};
// In the order of engine::Mode.
const std::array<ModeLook, engine::kModes.size()> kModeLooks = {{
    {QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Payment Amounts"), kLoanRows, kRateColumns},
    {QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Loan Amounts"), kRateRows, kPaymentColumns},
    {QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Interest Rates"), kLoanRows,
     kPaymentColumns},
    {QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Term in Months"), kLoanRows,
     kPaymentColumns},
}};

const ModeLook& LookOf(engine::Mode mode) {
    return kModeLooks[static_cast<std::size_t>(mode)];
}

}  // namespace

MainGrid::MainGrid(QWidget* client) : SpreadGrid(engine::kColumns, engine::kRows, client) {
    setObjectName(QStringLiteral("grdLS"));
    // The status bar covers the grid's lower edge, as it always has.
    setGeometry(0, kGridTop, kClientWidth, kGridHeight);
    // Tab goes on from the grid rather than from cell to cell, as the selection
    // springs back to the centre anyway.
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    setAccessibleName(TfrmMain::tr("Spread"));
    SetSelectedColor(kCalculatedColor);
    SetSelectedTextColor(kSelectedText);
    connect(this, &SpreadGrid::Click, this, widgets::Guarded(this, &MainGrid::grdLSClick));
}

void MainGrid::CleanGrid(std::optional<engine::Mode> mode) {
    SetRowCount(engine::kRows);
    for (int column = 0; column < columnCount(); ++column)
        for (int row = 0; row < rowCount(); ++row) SetCell(column, row, QString());
    HighlightCentre();
    if (!mode) return;
    const ModeLook& look = LookOf(*mode);
    // The corner column keeps the width its texts gave it.
    for (int column = 1; column < engine::kColumns; ++column)
        SetColumnWidth(column, kDefaultColumnWidth);
    SetCell(0, 0, exporting::CornerText(*mode));
    for (int row = 1; row < engine::kRows; ++row) SetCell(0, row, look.rows[row - 1]);
    for (int column = 1; column < engine::kColumns; ++column)
        SetCell(column, 0, look.columns[column - 1]);
}

void MainGrid::HighlightCentre() {
    SelectCell(engine::kCentreColumn, engine::kCentreRow);
    SetColumnColor(engine::kCentreColumn, kCalculatedColor);
    SetRowColor(engine::kCentreRow, kCalculatedColor);
}

void MainGrid::ShowSpread(const engine::Spread& spread, const engine::RegionalSettings& regional,
                          const std::function<void()>& centreShown) {
    const exporting::GridTexts texts = exporting::ShownGrid(spread, regional);
    for (const engine::GridCell& cell :
         engine::CellOrder(spread.inputs.mode).first(spread.reached)) {
        SetCell(cell.column, cell.row, QString::fromStdString(texts[cell.row][cell.column]));
        if (cell.column == engine::kCentreColumn && cell.row == engine::kCentreRow) centreShown();
    }
}

void MainGrid::ShowModeHint(engine::Mode mode) {
    SetHint(this, TfrmMain::tr(LookOf(mode).gridHint));
}

int MainGrid::CornerGrowthNeeded() {
    // The room the headers leave around their centred texts.
    constexpr int kCornerPadding = 4;
    int needed = 0;
    for (const engine::Mode mode : engine::kModes)
        needed = std::max(needed, widgets::TextWidth(*this, exporting::CornerText(mode)));
    return needed + kCornerPadding - kDefaultColumnWidth;
}

void MainGrid::grdLSClick() {
    SetSelectedTextColor(kSelectedText);
    HighlightCentre();
}
