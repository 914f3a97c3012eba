#include "export/ScheduleCsv.h"

#include <algorithm>
#include <vector>

#include "export/Csv.h"
#include "export/PlainNumbers.h"
#include "export/ScheduleColumns.h"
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

std::string Named(const char* name, const std::string& value) {
    return std::string(name) + "=" + value;
}

// The plan's fields named as the command line's options, those left as they
// are by default left out.
void AddPlan(std::vector<std::string>& fields, const engine::ExtraPlan& plan) {
    if (plan.firstPayment) fields.push_back(Named("first-payment", IsoDate(*plan.firstPayment)));
    if (plan.monthlyExtra != 0) {
        fields.push_back(Named("extra", PlainMoney(plan.monthlyExtra)));
        fields.push_back(Named("extra-from", std::to_string(plan.monthlyExtraFrom)));
    }
    std::string lumps;
    for (const engine::OneOffExtra& lump : plan.oneOffs)
        lumps +=
            (lumps.empty() ? "" : " ") + std::to_string(lump.month) + ":" + PlainMoney(lump.amount);
    if (!lumps.empty()) fields.push_back(Named("lump", lumps));
    if (plan.afterOneOff == engine::AfterOneOff::KeepTerm) fields.push_back(Named("recast", "yes"));
}

std::vector<std::string> LoanLine(const engine::ScheduleLoan& loan, const engine::ExtraPlan& plan,
                                  std::size_t columns) {
    std::vector<std::string> fields{
        Named(engine::Edit::Loan, PlainMoney(loan.loan)),
        Named(engine::Edit::Interest, PlainRate(loan.annualRatePercent)),
        Named(engine::Edit::Term, std::to_string(loan.months)),
        Named(engine::Edit::Payment, PlainMoney(loan.payment))};
    AddPlan(fields, plan);
    // Every line of the file has as many fields as a month's line, or more when
    // the plan needs them.
    fields.resize(std::max(fields.size(), columns));
    return fields;
}

std::vector<std::string> MonthLine(const engine::ScheduleRow& row) {
    std::vector<std::string> fields{std::to_string(row.month)};
    if (row.date) fields.push_back(IsoDate(*row.date));
    for (const engine::Cents amount :
         {row.payment, row.extra, row.interest, row.principal, row.balance, row.cumulativeInterest})
        fields.push_back(PlainMoney(amount));
    return fields;
}

}  // namespace

std::string ScheduleCsv(const engine::Schedule& schedule, const engine::ExtraPlan& plan) {
    const std::vector<std::string> columns = ScheduleColumnNames(plan.firstPayment.has_value());
    std::string csv = CsvLine(LoanLine(schedule.loan, plan, columns.size()));
    csv += CsvLine(columns);
    for (const engine::ScheduleRow& row : schedule.rows) csv += CsvLine(MonthLine(row));
    return csv;
}

}  // namespace exporting
