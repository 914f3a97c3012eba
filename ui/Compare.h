#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "engine/offers.h"

class QAction;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStatusBar;
class OfferChartView;
class TfrmMain;
class TQRPaymentChart;

// Two to four loan offers side by side: each offer's inputs in a column, what
// it comes to under them, recalculated as the user types, and the chart of
// the costs over the horizon. Made at the first File > Compare Offers... and
// kept after that, with the offers the user typed.
class TfrmCompare : public QDialog {
    Q_OBJECT

public:
    // The rows of results under each offer, top to bottom.
    enum Result {
        Payment,
        TotalPaid,
        TotalInterest,
        AtClosing,
        Apr,
        EffectiveRate,
        CostOverHorizon,
        BreakEven,
        Cheapest,
        kResults
    };

    // Prints through the payment chart's printer and preview.
    TfrmCompare(TQRPaymentChart& chart, const engine::RegionalSettings& rs,
                QWidget* parent = nullptr);

    // Adds File > "Compare Offers..." above `before`; the window is made at
    // its first use, with offer A the main window's loan.
    static void AddMenuItem(TfrmMain& window, QMenu& fileMenu, QAction& before,
                            TQRPaymentChart& chart);

    // Offer A the loan given, offer B the same at 0.25 % less with 1 point. The
    // values show as given, with the engine's reason where it refuses them; a
    // term that is no whole number of months counts as the months it begins,
    // and a note says so.
    void StartFrom(double loan, double ratePercent, double months);
    void ShowWindow();

    void SetOffer(std::size_t index, const engine::Offer& offer);
    void SetHorizon(int months);
    int HorizonMonths() const;
    std::vector<engine::Offer> Offers() const;
    std::size_t OfferCount() const { return FColumns.size(); }
    // The last comparison; none while the inputs give no result.
    const std::optional<engine::OfferComparison>& Comparison() const { return FComparison; }
    QString ResultText(std::size_t offer, Result result) const;
    // The horizon and the offers' inputs, then the table and which offer is
    // cheapest when, as tab-separated lines as the command line prints them.
    QString CopyText() const;
    // Writes the CSV file to `path`; when that fails, says why and keeps any
    // file already there. Returns whether it was written.
    bool ExportCsvTo(const QString& path);

    QPushButton* btnAdd = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClose = nullptr;
    QSpinBox* edtHorizonYears = nullptr;
    QSpinBox* edtHorizonMonths = nullptr;
    QLabel* lblMessage = nullptr;
    QLabel* lblCheapest = nullptr;
    OfferChartView* chtOffers = nullptr;
    QStatusBar* stbHint = nullptr;

    void btnAddClick();
    void RemoveOffer(std::size_t index);
    void btnCopyClick();
    void btnExportClick();
    void btnPrintClick();
    void btnCloseClick();

private:
    struct Column {
        QLabel* heading = nullptr;
        QLineEdit* name = nullptr;
        QDoubleSpinBox* loan = nullptr;
        QDoubleSpinBox* rate = nullptr;
        QSpinBox* months = nullptr;
        QDoubleSpinBox* points = nullptr;
        QDoubleSpinBox* closingFees = nullptr;
        QDoubleSpinBox* financedFees = nullptr;
        std::array<QLabel*, kResults> results{};
        QPushButton* remove = nullptr;
    };

    QWidget* MakeInputs();
    QWidget* MakeHorizon();
    QPushButton* AddButton(const QString& caption, const QString& hint,
                           void (TfrmCompare::*handler)());
    QDoubleSpinBox* MakeAmount(const QString& hint, int decimals);
    static std::vector<QWidget*> WidgetsOf(const Column& column);
    QString OfferName(std::size_t index) const;
    QString ResultTitle(int result) const;
    void NameOffers();
    void ShowResult(std::size_t offer, Result result, const QString& value);
    void AddColumn(const engine::Offer& offer);
    void DropColumn(std::size_t index);
    void PlaceColumns();
    void InputChanged();
    void Recalculate();
    void ShowResults();
    void ClearResults(const QString& why);
    std::vector<std::vector<std::string>> Rows() const;
    std::vector<std::vector<std::string>> InputRows() const;
    QString CheapestText() const;
    std::vector<std::string> Names() const;
    QString HorizonText() const;
    // "Horizon: ...", the first line of what Copy puts on the clipboard.
    QString HorizonLine() const;

    TQRPaymentChart& FChart;
    engine::RegionalSettings FRegional;
    QScrollArea* FOffersArea = nullptr;
    QWidget* FInputs = nullptr;
    QGridLayout* FGrid = nullptr;
    std::array<QLabel*, kResults> FResultTitles{};
    std::vector<Column> FColumns;
    std::optional<engine::OfferComparison> FComparison;
    // Why offer A differs from the main window's loan, until the user changes an input.
    QString FNote;
    // The horizon follows the longest term until the user chooses one.
    bool FHorizonChosen = false;
    bool FStarted = false;
};
