#include "export/ScheduleTable.h"

#include <QLocale>
#include <cmath>

#include "export/ScheduleColumns.h"

namespace {

QString Money(engine::Cents amount, const engine::RegionalSettings& rs) {
    return QString::fromStdString(engine::MoneyText(amount, rs));
}

QString DateCell(const std::optional<engine::Date>& date) {
    return date ? QString::fromStdString(exporting::IsoDate(*date)) : QString();
}

// The cells of a month or of a subtotal; `dated` adds the Date cell.
QStringList Cells(const QString& first, bool dated, const QString& date, engine::Cents payment,
                  engine::Cents extra, engine::Cents interest, engine::Cents principal,
                  const QString& balance, const QString& cumulative,
                  const engine::RegionalSettings& rs) {
    QStringList cells{first};
    if (dated) cells << date;
    return cells << Money(payment, rs) << Money(extra, rs) << Money(interest, rs)
                 << Money(principal, rs) << balance << cumulative;
}

QString Tabbed(const QStringList& cells) {
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

bool Dated(const engine::Schedule& schedule) {
    return !schedule.rows.empty() && schedule.rows.front().date.has_value();
}

QString Counted(int count, const QString& one, const QString& many) {
    return (count == 1 ? one : many).arg(count);
}

}  // namespace

QStringList ScheduleTableHeader(bool dated) {
    QStringList header;
    for (const std::string& name : exporting::ScheduleColumnNames(dated))
        header << QString::fromStdString(name);
    return header;
}

std::vector<ScheduleTableRow> ScheduleTableRows(const engine::Schedule& schedule, bool yearly,
                                                const engine::RegionalSettings& rs) {
    const bool dated = Dated(schedule);
    std::vector<ScheduleTableRow> rows;
    const std::vector<engine::ScheduleTotals> years =
        yearly ? engine::YearlySubtotals(schedule) : std::vector<engine::ScheduleTotals>{};
    auto year = years.begin();
    for (const engine::ScheduleRow& row : schedule.rows) {
        rows.push_back({Cells(QString::number(row.month), dated, DateCell(row.date), row.payment,
                              row.extra, row.interest, row.principal, Money(row.balance, rs),
                              Money(row.cumulativeInterest, rs), rs)});
        if (year != years.end() && year->lastMonth == row.month) {
            rows.push_back(
                {Cells(QStringLiteral("Year %1").arg(year->year), dated, QString(), year->payment,
                       year->extra, year->interest, year->principal, Money(year->balance, rs),
                       Money(year->cumulativeInterest, rs), rs),
                 true});
            ++year;
        }
    }
    return rows;
}

QString ScheduleTabText(const engine::Schedule& schedule, bool yearly,
                        const engine::RegionalSettings& rs) {
    QString text = Tabbed(ScheduleTableHeader(Dated(schedule)));
    for (const ScheduleTableRow& row : ScheduleTableRows(schedule, yearly, rs))
        text += Tabbed(row.cells);
    return text;
}

QString ScheduleTotalLine(const engine::Schedule& schedule, const engine::RegionalSettings& rs) {
    const engine::ScheduleTotals& totals = schedule.totals;
    return Tabbed(Cells(QStringLiteral("Total"), Dated(schedule), QString(), totals.payment,
                        totals.extra, totals.interest, totals.principal, QString(), QString(), rs));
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
             Money(totals.payment + totals.extra, rs)},
            {QStringLiteral("Total interest"), Money(totals.interest, rs)},
            {QStringLiteral("Principal"), Money(totals.principal + totals.extra, rs)}};
}

QString TermText(engine::Term term) {
    QStringList parts;
    if (term.years != 0)
        parts << Counted(term.years, QStringLiteral("%1 year"), QStringLiteral("%1 years"));
    if (term.months != 0 || term.years == 0)
        parts << Counted(term.months, QStringLiteral("%1 month"), QStringLiteral("%1 months"));
    return parts.join(QLatin1Char(' '));
}

QString LongDateText(engine::Date date) {
    // The program's texts are English, whatever the regional formats.
    return QStringLiteral("%1 %2 %3")
        .arg(static_cast<unsigned>(date.day()))
        .arg(QLocale::c().monthName(static_cast<int>(static_cast<unsigned>(date.month()))))
        .arg(static_cast<int>(date.year()));
}

std::vector<ScheduleTotalField> PayoffFields(const engine::PlannedSchedule& planned,
                                             const engine::RegionalSettings& rs) {
    const engine::Payoff& payoff = planned.payoff;
    const QString last =
        payoff.date ? LongDateText(*payoff.date) : QStringLiteral("in month %1").arg(payoff.month);
    QString saved = QString::number(payoff.monthsSaved);
    if (payoff.monthsSaved < 0)
        saved += QStringLiteral(" (ends %1 later)")
                     .arg(Counted(-payoff.monthsSaved, QStringLiteral("%1 month"),
                                  QStringLiteral("%1 months")));
    return {{QStringLiteral("Payoff"),
             TermText(engine::TermOf(payoff.month)) + QStringLiteral(", last payment ") + last},
            {QStringLiteral("Months saved"), saved},
            {QStringLiteral("Interest saved"), Money(payoff.interestSaved, rs)}};
}

QString AfterOneOffText(engine::AfterOneOff after) {
    return after == engine::AfterOneOff::KeepPayment
               ? QStringLiteral("Keep the payment, finish sooner")
               : QStringLiteral("Keep the term, lower the payment");
}

std::vector<ScheduleTotalField> PlanFields(const engine::ExtraPlan& plan,
                                           const engine::RegionalSettings& rs) {
    std::vector<ScheduleTotalField> fields;
    if (plan.firstPayment)
        fields.push_back({QStringLiteral("First payment"), LongDateText(*plan.firstPayment)});
    if (plan.monthlyExtra != 0)
        fields.push_back({QStringLiteral("Extra each month"), QStringLiteral("%1 from month %2")
                                                                  .arg(Money(plan.monthlyExtra, rs))
                                                                  .arg(plan.monthlyExtraFrom)});
    if (plan.oneOffs.empty()) return fields;
    QStringList oneOffs;
    for (const engine::OneOffExtra& oneOff : plan.oneOffs)
        oneOffs << QStringLiteral("%1 in month %2").arg(Money(oneOff.amount, rs)).arg(oneOff.month);
    fields.push_back({QStringLiteral("One-off extras"), oneOffs.join(QStringLiteral(", "))});
    fields.push_back(
        {QStringLiteral("After a one-off payment"), AfterOneOffText(plan.afterOneOff)});
    return fields;
}

QString FieldsOnOneLine(const std::vector<ScheduleTotalField>& fields) {
    QStringList texts;
    for (const ScheduleTotalField& field : fields)
        texts << field.label + QStringLiteral(": ") + field.value;
    return texts.join(QStringLiteral("    "));
}

QString ScheduleTotalNote(const engine::Schedule& schedule, const engine::SpreadLoan& loan,
                          const engine::RegionalSettings& rs) {
    const long double gridTotal = loan.TotalPaid();
    const auto gridCents = static_cast<engine::Cents>(std::llround(gridTotal * 100));
    if (schedule.totals.extra != 0 || gridCents == schedule.totals.payment) return {};
    return QStringLiteral(
               "The grid's Total Amount Paid, %1, is the payment times the months as the "
               "calculation used them, neither rounded to whole cents or months. "
               "The schedule pays whole cents, and its last payment of %2 settles the balance "
               "to 0.00.")
        .arg(
            QString::fromStdString(engine::CurrencyText(static_cast<double>(gridTotal), 2, 17, rs)),
            Money(schedule.rows.back().payment, rs));
}
