#include "print/ScheduleTable.h"

#include <cmath>

namespace {

QString Money(engine::Cents amount, const engine::RegionalSettings& rs) {
    return QString::fromStdString(engine::MoneyText(amount, rs));
}

QStringList Cells(const QString& first, engine::Cents payment, engine::Cents interest,
                  engine::Cents principal, engine::Cents balance, engine::Cents cumulative,
                  const engine::RegionalSettings& rs) {
    return {first,
            Money(payment, rs),
            Money(interest, rs),
            Money(principal, rs),
            Money(balance, rs),
            Money(cumulative, rs)};
}

QString Tabbed(const QStringList& cells) {
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

}  // namespace

QStringList ScheduleTableHeader() {
    QStringList header;
    for (const char* name : engine::kScheduleColumns) header << QString::fromLatin1(name);
    return header;
}

std::vector<ScheduleTableRow> ScheduleTableRows(const engine::Schedule& schedule, bool yearly,
                                                const engine::RegionalSettings& rs) {
    std::vector<ScheduleTableRow> rows;
    const std::vector<engine::ScheduleTotals> years =
        yearly ? engine::YearlySubtotals(schedule) : std::vector<engine::ScheduleTotals>{};
    auto year = years.begin();
    for (const engine::ScheduleRow& row : schedule.rows) {
        rows.push_back({Cells(QString::number(row.month), row.payment, row.interest, row.principal,
                              row.balance, row.cumulativeInterest, rs)});
        if (year != years.end() && year->lastMonth == row.month) {
            rows.push_back(
                {Cells(QStringLiteral("Year %1").arg(year->year), year->payment, year->interest,
                       year->principal, year->balance, year->cumulativeInterest, rs),
                 true});
            ++year;
        }
    }
    return rows;
}

QString ScheduleTabText(const engine::Schedule& schedule, bool yearly,
                        const engine::RegionalSettings& rs) {
    QString text = Tabbed(ScheduleTableHeader());
    for (const ScheduleTableRow& row : ScheduleTableRows(schedule, yearly, rs))
        text += Tabbed(row.cells);
    return text;
}

QString ScheduleLoanText(const engine::Schedule& schedule, const engine::RegionalSettings& rs) {
    const engine::ScheduleLoan& loan = schedule.loan;
    return QStringLiteral("Loan %1 at %2% for %3 months, paying %4 a month")
        .arg(Money(loan.loan, rs),
             QString::fromStdString(engine::GeneralText(loan.annualRatePercent, 5, rs)))
        .arg(loan.months)
        .arg(Money(loan.payment, rs));
}

std::vector<ScheduleTotalField> ScheduleTotalFields(const engine::Schedule& schedule,
                                                    const engine::RegionalSettings& rs) {
    const engine::ScheduleTotals& totals = schedule.totals;
    return {{QStringLiteral("Total of %1 payments").arg(schedule.rows.size()),
             Money(totals.payment, rs)},
            {QStringLiteral("Total interest"), Money(totals.interest, rs)},
            {QStringLiteral("Principal"), Money(totals.principal, rs)}};
}

QString ScheduleTotalsText(const engine::Schedule& schedule, const engine::RegionalSettings& rs) {
    QStringList fields;
    for (const ScheduleTotalField& field : ScheduleTotalFields(schedule, rs))
        fields << field.label + QStringLiteral(": ") + field.value;
    return fields.join(QStringLiteral("    "));
}

QString ScheduleTotalNote(const engine::Schedule& schedule, const engine::SpreadLoan& loan,
                          const engine::RegionalSettings& rs) {
    const long double gridTotal = loan.TotalPaid();
    const auto gridCents = static_cast<engine::Cents>(std::llround(gridTotal * 100));
    if (gridCents == schedule.totals.payment) return {};
    return QStringLiteral(
               "The grid's Total Amount Paid, %1, is the payment times the months as the "
               "calculation used them, neither rounded to whole cents or months. "
               "The schedule pays whole cents, and its last payment of %2 settles the balance "
               "to 0.00.")
        .arg(
            QString::fromStdString(engine::CurrencyText(static_cast<double>(gridTotal), 2, 17, rs)),
            Money(schedule.rows.back().payment, rs));
}
