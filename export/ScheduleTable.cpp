#include "export/ScheduleTable.h"

#include <QCoreApplication>
#include <array>
#include <cmath>

#include "export/Regional.h"
#include "export/ScheduleColumns.h"

using exporting::Wording;

namespace {

// The context of the texts here, for the window's and the paper's translations.
struct ScheduleTable {
    Q_DECLARE_TR_FUNCTIONS(ScheduleTable)
};

QString Say(Wording wording, const char* source) {
    return exporting::Worded(wording, "ScheduleTable", source);
}

// The months' names of the long dates, in the words of the program, not those of the
// regional formats.
constexpr std::array<const char*, 12> kMonthNames = {
    QT_TRANSLATE_NOOP("ScheduleTable", "January"),
    QT_TRANSLATE_NOOP("ScheduleTable", "February"),
    QT_TRANSLATE_NOOP("ScheduleTable", "March"),
    QT_TRANSLATE_NOOP("ScheduleTable", "April"),
    QT_TRANSLATE_NOOP("ScheduleTable", "May"),
    QT_TRANSLATE_NOOP("ScheduleTable", "June"),
    QT_TRANSLATE_NOOP("ScheduleTable", "July"),
    QT_TRANSLATE_NOOP("ScheduleTable", "August"),
    QT_TRANSLATE_NOOP("ScheduleTable", "September"),
    QT_TRANSLATE_NOOP("ScheduleTable", "October"),
    QT_TRANSLATE_NOOP("ScheduleTable", "November"),
    QT_TRANSLATE_NOOP("ScheduleTable", "December")};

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

QString Counted(int count, Wording wording, const char* one, const char* many) {
    return Say(wording, count == 1 ? one : many).arg(count);
}

QString Months(int count, Wording wording) {
    return Counted(count, wording, QT_TRANSLATE_NOOP("ScheduleTable", "%1 month"),
                   QT_TRANSLATE_NOOP("ScheduleTable", "%1 months"));
}

}  // namespace

QStringList ScheduleTableHeader(bool dated, Wording wording) {
    QStringList header;
    for (const std::string& name : exporting::ScheduleColumnNames(dated))
        header << Say(wording, name.c_str());
    return header;
}

std::vector<ScheduleTableRow> ScheduleTableRows(const engine::Schedule& schedule, bool yearly,
                                                const engine::RegionalSettings& rs,
                                                Wording wording) {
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
                {Cells(Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", "Year %1")).arg(year->year),
                       dated, QString(), year->payment, year->extra, year->interest,
                       year->principal, Money(year->balance, rs),
                       Money(year->cumulativeInterest, rs), rs),
                 true});
            ++year;
        }
    }
    return rows;
}

QString ScheduleTabText(const engine::Schedule& schedule, bool yearly,
                        const engine::RegionalSettings& rs, Wording wording) {
    QString text = Tabbed(ScheduleTableHeader(Dated(schedule), wording));
    for (const ScheduleTableRow& row : ScheduleTableRows(schedule, yearly, rs, wording))
        text += Tabbed(row.cells);
    return text;
}

QString ScheduleTotalLine(const engine::Schedule& schedule, const engine::RegionalSettings& rs) {
    const engine::ScheduleTotals& totals = schedule.totals;
    return Tabbed(Cells(ScheduleTable::tr("Total"), Dated(schedule), QString(), totals.payment,
                        totals.extra, totals.interest, totals.principal, QString(), QString(), rs));
}

QString ScheduleLoanText(const engine::Schedule& schedule, const engine::RegionalSettings& rs) {
    const engine::ScheduleLoan& loan = schedule.loan;
    return ScheduleTable::tr("Loan %1 at %2 for %3 months, paying %4 a month")
        .arg(Money(loan.loan, rs),
             QString::fromStdString(
                 PercentAround(engine::GeneralText(loan.annualRatePercent, 5, rs), rs)))
        .arg(loan.months)
        .arg(Money(loan.payment, rs));
}

std::vector<ScheduleTotalField> ScheduleTotalFields(const engine::Schedule& schedule,
                                                    const engine::RegionalSettings& rs,
                                                    Wording wording) {
    const engine::ScheduleTotals& totals = schedule.totals;
    return {{Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", "Total of %1 payments"))
                 .arg(schedule.rows.size()),
             Money(totals.payment + totals.extra, rs)},
            {Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", "Total interest")),
             Money(totals.interest, rs)},
            {Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", "Principal")),
             Money(totals.principal + totals.extra, rs)}};
}

QString TermText(engine::Term term, Wording wording) {
    QStringList parts;
    if (term.years != 0)
        parts << Counted(term.years, wording, QT_TRANSLATE_NOOP("ScheduleTable", "%1 year"),
                         QT_TRANSLATE_NOOP("ScheduleTable", "%1 years"));
    if (term.months != 0 || term.years == 0) parts << Months(term.months, wording);
    return parts.join(QLatin1Char(' '));
}

QString LongDateText(engine::Date date, Wording wording) {
    //: The day, the month's name and the year of a date, as "1 May 2044".
    return Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", "%1 %2 %3"))
        .arg(static_cast<unsigned>(date.day()))
        .arg(Say(wording, kMonthNames.at(static_cast<unsigned>(date.month()) - 1)))
        .arg(static_cast<int>(date.year()));
}

std::vector<ScheduleTotalField> PayoffFields(const engine::PlannedSchedule& planned,
                                             const engine::RegionalSettings& rs, Wording wording) {
    const engine::Payoff& payoff = planned.payoff;
    const QString last =
        payoff.date
            ? LongDateText(*payoff.date, wording)
            : Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", "in month %1")).arg(payoff.month);
    QString saved = QString::number(payoff.monthsSaved);
    if (payoff.monthsSaved < 0)
        saved += Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", " (ends %1 later)"))
                     .arg(Months(-payoff.monthsSaved, wording));
    return {{Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", "Payoff")),
             Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", "%1, last payment %2"))
                 .arg(TermText(engine::TermOf(payoff.month), wording), last)},
            {Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", "Months saved")), saved},
            {Say(wording, QT_TRANSLATE_NOOP("ScheduleTable", "Interest saved")),
             Money(payoff.interestSaved, rs)}};
}

QString AfterOneOffText(engine::AfterOneOff after) {
    return after == engine::AfterOneOff::KeepPayment
               ? ScheduleTable::tr("Keep the payment, finish sooner")
               : ScheduleTable::tr("Keep the term, lower the payment");
}

std::vector<ScheduleTotalField> PlanFields(const engine::ExtraPlan& plan,
                                           const engine::RegionalSettings& rs) {
    std::vector<ScheduleTotalField> fields;
    if (plan.firstPayment)
        fields.push_back({ScheduleTable::tr("First payment"),
                          LongDateText(*plan.firstPayment, Wording::Translated)});
    if (plan.monthlyExtra != 0)
        fields.push_back(
            {ScheduleTable::tr("Extra each month"), ScheduleTable::tr("%1 from month %2")
                                                        .arg(Money(plan.monthlyExtra, rs))
                                                        .arg(plan.monthlyExtraFrom)});
    if (plan.oneOffs.empty()) return fields;
    QStringList oneOffs;
    for (const engine::OneOffExtra& oneOff : plan.oneOffs)
        oneOffs
            << ScheduleTable::tr("%1 in month %2").arg(Money(oneOff.amount, rs)).arg(oneOff.month);
    fields.push_back({ScheduleTable::tr("One-off extras"), oneOffs.join(QStringLiteral(", "))});
    fields.push_back(
        {ScheduleTable::tr("After a one-off payment"), AfterOneOffText(plan.afterOneOff)});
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
    return ScheduleTable::tr(
               "The grid's Total Amount Paid, %1, is the payment times the months as the "
               "calculation used them, neither rounded to whole cents or months. "
               "The schedule pays whole cents, and its last payment of %2 settles the balance "
               "to 0.00.")
        .arg(
            QString::fromStdString(engine::CurrencyText(static_cast<double>(gridTotal), 2, 17, rs)),
            Money(schedule.rows.back().payment, rs));
}
