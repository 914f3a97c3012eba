#pragma once

#include <QStringList>
#include <vector>

#include "engine/payoff.h"
#include "export/Wording.h"

// The repayment schedule as texts, the same on the screen, on the clipboard and
// on paper: one row per month, and with yearly subtotals a row after each year
// (each calendar year once the payments have dates). The texts the command line
// shares come as `wording` words them; the others only the window and the paper
// show, always translated.
struct ScheduleTableRow {
    QStringList cells;
    bool subtotal = false;
};

// The column names; Date only when `dated`.
QStringList ScheduleTableHeader(bool dated, exporting::Wording wording);
std::vector<ScheduleTableRow> ScheduleTableRows(const engine::Schedule& schedule, bool yearly,
                                                const engine::RegionalSettings& rs,
                                                exporting::Wording wording);
// The header and the rows, each line's cells joined by tabs.
QString ScheduleTabText(const engine::Schedule& schedule, bool yearly,
                        const engine::RegionalSettings& rs, exporting::Wording wording);
// The line of column totals after the rows ("Total", the sums of Payment, Extra,
// Interest and Principal, the other cells empty), tab-separated.
QString ScheduleTotalLine(const engine::Schedule& schedule, const engine::RegionalSettings& rs);

// What the loan is, on one line: "Loan $100,000.00 at 8.75% for 360 months, paying $786.70 a
// month".
QString ScheduleLoanText(const engine::Schedule& schedule, const engine::RegionalSettings& rs);
// The totals under the table, each with its label ("Total interest"). The
// payments and the principal count the extras in.
struct ScheduleTotalField {
    QString label;
    QString value;
};
std::vector<ScheduleTotalField> ScheduleTotalFields(const engine::Schedule& schedule,
                                                    const engine::RegionalSettings& rs,
                                                    exporting::Wording wording);
// When the loan is repaid and what the extras save: Payoff ("17 years 4 months,
// last payment 1 May 2044", or "in month 208" without dates), Months saved
// (below zero, with how much later, when the plan ends after the loan without
// extras) and Interest saved.
std::vector<ScheduleTotalField> PayoffFields(const engine::PlannedSchedule& planned,
                                             const engine::RegionalSettings& rs,
                                             exporting::Wording wording);
// The plan's inputs that differ from none: First payment, Extra each month
// ("$200.00 from month 13"), One-off extras ("$10,000.00 in month 24") and,
// with one-off extras, After a one-off payment.
std::vector<ScheduleTotalField> PlanFields(const engine::ExtraPlan& plan,
                                           const engine::RegionalSettings& rs);
// The choice after a one-off payment, as the window names it.
QString AfterOneOffText(engine::AfterOneOff after);
// Fields on one line: "Total interest: $1.00    Principal: ...".
QString FieldsOnOneLine(const std::vector<ScheduleTotalField>& fields);

// "17 years 4 months", "1 year", "5 months".
QString TermText(engine::Term term, exporting::Wording wording);
// "1 May 2044".
QString LongDateText(engine::Date date, exporting::Wording wording);

// Where the schedule's total differs from the grid's Total Amount Paid (the
// payment times the months as the calculation used them: in the term grid the
// months are unrounded, elsewhere the payment or the loan is) in the cents: why. Empty when
// both are the same to the cent, and when extras make the two different loans.
QString ScheduleTotalNote(const engine::Schedule& schedule, const engine::SpreadLoan& loan,
                          const engine::RegionalSettings& rs);
