#include "ui/ScheduleCommand.h"

#include <QLocale>

#include "engine/schedule.h"
#include "export/ScheduleCsv.h"
#include "export/SpreadModes.h"
#include "print/ScheduleTable.h"
#include "ui/CliOptions.h"
#include "ui/Regional.h"

namespace {

using engine::Edit;

QString Option(Edit edit) {
    return QString::fromLatin1(exporting::InputName(edit));
}

double RequiredNumber(const QCommandLineParser& parser, Edit edit) {
    const QString option = Option(edit);
    if (!parser.isSet(option)) throw UsageError("--schedule needs --" + option.toStdString());
    return NumberOption(parser, option);
}

// Without a payment, the one the window gives the loan of the fields: the
// payment grid's, which the schedule rounds to cents.
engine::SpreadLoan ReadLoan(const QCommandLineParser& parser) {
    const double loan = RequiredNumber(parser, Edit::Loan);
    const double rate = RequiredNumber(parser, Edit::Interest);
    const double months = RequiredNumber(parser, Edit::Term);
    CheckNotNegative(parser, Option(Edit::Interest), rate);
    CheckWholeMonths(parser, Option(Edit::Term), months, engine::kMaxScheduleMonths);
    if (!parser.isSet(Option(Edit::Payment)))
        return engine::PaymentLoan(loan, rate, static_cast<int32_t>(months));
    return {loan, rate, months, NumberOption(parser, Option(Edit::Payment))};
}

std::string ShownSchedule(const engine::Schedule& schedule) {
    const engine::RegionalSettings rs = RegionalFromSystem();
    QString text = ScheduleTabText(schedule, false, rs) + QLatin1Char('\n');
    for (const ScheduleTotalField& field : ScheduleTotalFields(schedule, rs))
        text += field.label + QLatin1Char('\t') + field.value + QLatin1Char('\n');
    return text.toStdString();
}

}  // namespace

CliCommand ScheduleCommand() {
    const auto valued = [](Edit edit, const QString& description, const QString& valueName) {
        return QCommandLineOption(Option(edit), description, valueName);
    };
    return {
        QStringLiteral("schedule"),
        QStringLiteral("--loan X --rate R --months N [--payment P] [--csv]"),
        QStringLiteral("Prints the repayment schedule of a loan without opening a window: a "
                       "line of column names and one line per month, tab-separated as the "
                       "schedule window shows them, a blank line, then the totals."),
        {
            valued(Edit::Loan, QStringLiteral("Loan amount."), QStringLiteral("X")),
            valued(Edit::Interest, QStringLiteral("Annual interest rate in percent."),
                   QStringLiteral("R")),
            valued(Edit::Term,
                   QStringLiteral("Term in months, 1 to %1.").arg(engine::kMaxScheduleMonths),
                   QStringLiteral("N")),
            valued(Edit::Payment,
                   QStringLiteral("Monthly payment (default: the payment the window calculates "
                                  "for the loan, rate and term)."),
                   QStringLiteral("P")),
            QCommandLineOption(QStringLiteral("csv"),
                               QStringLiteral("Prints the CSV file that the schedule window's "
                                              "Export CSV writes.")),
        },
        [](const QCommandLineParser& parser) {
            const engine::Schedule schedule =
                engine::MakeSchedule(engine::RoundedLoan(ReadLoan(parser)));
            return parser.isSet(QStringLiteral("csv")) ? exporting::ScheduleCsv(schedule)
                                                       : ShownSchedule(schedule);
        },
    };
}
