#include "export/ScheduleCsv.h"

#include <vector>

#include "export/Csv.h"
#include "export/PlainNumbers.h"
#include "export/SpreadModes.h"

namespace exporting {
namespace {

constexpr int kRateDecimals = 3;

// The same digits as the currency texts of the window show.
std::string PlainMoney(engine::Cents amount) {
    return engine::FixedText(static_cast<double>(amount) / 100, 17, 2, PlainNumbers());
}

// Three decimals as the spread's file writes a rate, more when the rate has
// them: the interest of every month is reckoned at exactly this rate.
std::string PlainRate(double rate) {
    const std::string shortest = engine::ValueText(rate, PlainNumbers());
    const std::size_t point = shortest.find('.');
    const bool fewDecimals =
        point == std::string::npos || shortest.size() - point - 1 < kRateDecimals;
    if (shortest.find('E') != std::string::npos || !fewDecimals) return shortest;
    return engine::FixedText(rate, 15, kRateDecimals, PlainNumbers());
}

std::string Named(engine::Edit edit, const std::string& value) {
    return std::string(InputName(edit)) + "=" + value;
}

std::vector<std::string> LoanLine(const engine::ScheduleLoan& loan) {
    std::vector<std::string> fields{
        Named(engine::Edit::Loan, PlainMoney(loan.loan)),
        Named(engine::Edit::Interest, PlainRate(loan.annualRatePercent)),
        Named(engine::Edit::Term, std::to_string(loan.months)),
        Named(engine::Edit::Payment, PlainMoney(loan.payment))};
    // Every line of the file has as many fields as a month's line.
    fields.resize(engine::kScheduleColumns.size());
    return fields;
}

std::vector<std::string> MonthLine(const engine::ScheduleRow& row) {
    return {std::to_string(row.month), PlainMoney(row.payment), PlainMoney(row.interest),
            PlainMoney(row.principal), PlainMoney(row.balance), PlainMoney(row.cumulativeInterest)};
}

}  // namespace

std::string ScheduleCsv(const engine::Schedule& schedule) {
    std::string csv = CsvLine(LoanLine(schedule.loan));
    csv += CsvLine(
        std::vector<std::string>(engine::kScheduleColumns.begin(), engine::kScheduleColumns.end()));
    for (const engine::ScheduleRow& row : schedule.rows) csv += CsvLine(MonthLine(row));
    return csv;
}

}  // namespace exporting
