#pragma once

#include <QStringList>
#include <vector>

#include "engine/schedule.h"

// The repayment schedule as texts, the same on the screen, on the clipboard and
// on paper: one row per month, and with yearly subtotals a row after each year.
struct ScheduleTableRow {
    QStringList cells;
    bool subtotal = false;
};

QStringList ScheduleTableHeader();
std::vector<ScheduleTableRow> ScheduleTableRows(const engine::Schedule& schedule, bool yearly,
                                                const engine::RegionalSettings& rs);
// The header and the rows, each line's cells joined by tabs.
QString ScheduleTabText(const engine::Schedule& schedule, bool yearly,
                        const engine::RegionalSettings& rs);

// What the loan is, on one line: "Loan $100,000.00 at 8.75% for 360 months, paying $786.70 a
// month".
QString ScheduleLoanText(const engine::Schedule& schedule, const engine::RegionalSettings& rs);
// The totals under the table, each with its label ("Total interest").
struct ScheduleTotalField {
    QString label;
    QString value;
};
std::vector<ScheduleTotalField> ScheduleTotalFields(const engine::Schedule& schedule,
                                                    const engine::RegionalSettings& rs);
// The same on one line.
QString ScheduleTotalsText(const engine::Schedule& schedule, const engine::RegionalSettings& rs);
// Where the schedule's total differs from the grid's Total Amount Paid (the
// payment times the months as the calculation used them: in the term grid the
// months are unrounded, elsewhere the payment or the loan is) in the cents: why. Empty when
// both are the same to the cent.
QString ScheduleTotalNote(const engine::Schedule& schedule, const engine::SpreadLoan& loan,
                          const engine::RegionalSettings& rs);
