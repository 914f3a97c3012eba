/*
 * Builds a repayment schedule from --schedule's options and an optional loan file, and returns it
 * as tab-separated text or CSV. The lambda at the end opens the file, lets ReadPlan and ReadLoan
 * settle each value, with an option winning over the file, and hands both results to Planned,
 * which calls the engine. ShownSchedule or ScheduleCsv then formats the outcome. A plan the engine
 * refuses is reported against the option that gave the value, or against the file when that option
 * is absent.
 */
#include "cli/ScheduleCommand.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <optional>

#include "cli/CliOptions.h"
#include "cli/LoanFileOption.h"
#include "engine/errors.h"
#include "engine/payoff.h"
#include "export/ErrorTexts.h"
#include "export/PlainNumbers.h"
#include "export/Regional.h"
#include "export/ScheduleCsv.h"
#include "export/ScheduleTable.h"
#include "export/SpreadModes.h"

namespace {

using engine::Edit;

// Declaring an option and reading it both go through this name, so the two cannot drift apart.
QString Option(Edit edit) {
    return QString::fromLatin1(exporting::InputName(edit));
}

// The option's number, else the file's, else UsageError.
double RequiredNumber(const QCommandLineParser& parser, Edit edit, std::optional<double> saved) {
    const QString option = Option(edit);
    if (parser.isSet(option)) return NumberOption(parser, option);
    if (saved) return *saved;
    // Does not return, so the function needs no value here. For a file that lacks a schedule the
    // message starts with the file; without --file it is just "--schedule needs --loan".
    RefuseWithoutPart(parser, "schedule", "--schedule needs --" + option.toStdString());
}

// Each value from its option, else from the file's schedule. Without a payment,
// the one the window gives the loan of the fields: the payment grid's, which
// the schedule rounds to cents.
engine::SpreadLoan ReadLoan(const QCommandLineParser& parser,
                            const exporting::SchedulePlan* saved) {
    // Picks one number out of the saved loan by pointer to member. Without a saved schedule it
    // gives nullopt, which makes the option compulsory in RequiredNumber.
    const auto savedValue = [saved](double engine::SpreadLoan::*field) {
        return saved != nullptr ? std::optional(saved->loan.*field) : std::nullopt;
    };
    const double loan = RequiredNumber(parser, Edit::Loan, savedValue(&engine::SpreadLoan::loan));
    const double rate =
        RequiredNumber(parser, Edit::Interest, savedValue(&engine::SpreadLoan::annualRatePercent));
    const double months =
        RequiredNumber(parser, Edit::Term, savedValue(&engine::SpreadLoan::months));
    // These checks take the name of the option to blame, so they run only for a value that an
    // option gave; the file's own rate and term do not pass through them.
    if (parser.isSet(Option(Edit::Interest)))
        CheckNotNegative(parser, Option(Edit::Interest), rate);
    if (parser.isSet(Option(Edit::Term)))
        CheckWholeMonths(parser, Option(Edit::Term), months, engine::kMaxScheduleMonths);
    if (parser.isSet(Option(Edit::Payment)))
        return {loan, rate, months, NumberOption(parser, Option(Edit::Payment))};
    // The file's payment is kept even when --loan, --rate or --months changes the loan around it;
    // only --payment replaces it.
    if (saved != nullptr && saved->payment) return {loan, rate, months, *saved->payment};
    // PaymentLoan is given whole months, so a fractional term is rounded up: 359.5 becomes 360.
    return engine::PaymentLoan(loan, rate, static_cast<int32_t>(std::ceil(months)));
}

const QString kFirstPayment = QStringLiteral("first-payment");
const QString kExtra = QStringLiteral("extra");
const QString kExtraFrom = QStringLiteral("extra-from");
const QString kLump = QStringLiteral("lump");
const QString kRecast = QStringLiteral("recast");

// Shared by --extra and --lump: parses a plain number and converts it to cents. Zero passes, a
// negative amount does not. `text` is only the amount, so for --lump 12:abc the refusal is given
// abc, without the month.
engine::Cents Amount(const QString& option, const QString& text) {
    double amount = 0;
    try {
        amount = engine::ParseNumber(text.toStdString(), exporting::PlainNumbers());
    } catch (const engine::ConversionError&) {
        RefuseValue(option, text, "is not an amount");
    }
    if (amount < 0) RefuseValue(option, text, "is negative");
    try {
        return engine::AmountInCents(amount);
    } catch (const engine::NotRepaidError&) {
        // Left uncaught, NotRepaidError would put the blame on the loan; turned into a refusal
        // here, it names the option and the amount.
        RefuseValue(option, text, "is too large for a repayment schedule");
    }
}

engine::Date DateOption(const QCommandLineParser& parser, const QString& option) {
    // fromString also checks the calendar, so 2025-02-30 comes back invalid and is refused.
    const QDate date = QDate::fromString(parser.value(option), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) RefuseOption(parser, option, "is not a date written YYYY-MM-DD");
    return engine::Date{std::chrono::year(date.year()),
                        std::chrono::month(static_cast<unsigned>(date.month())),
                        std::chrono::day(static_cast<unsigned>(date.day()))};
}

// Each --lump MONTH:AMOUNT.
std::vector<engine::OneOffExtra> Lumps(const QCommandLineParser& parser) {
    std::vector<engine::OneOffExtra> lumps;
    for (const QString& value : parser.values(kLump)) {
        // Splits at the first colon: 12:5000 is month 12 and amount 5000.
        const qsizetype colon = value.indexOf(QLatin1Char(':'));
        bool whole = false;
        const int month = value.left(colon).toInt(&whole);
        // Without a colon, left(-1) returns the whole text, so a bare 12 would pass as a month;
        // the test of `colon` catches that. The range of the month is not tested here.
        if (colon < 0 || !whole) RefuseValue(kLump, value, "is not MONTH:AMOUNT");
        lumps.push_back({month, Amount(kLump, value.mid(colon + 1))});
    }
    return lumps;
}

// The file's plan, or the empty one, with what the options change.
engine::ExtraPlan ReadPlan(const QCommandLineParser& parser, const exporting::SchedulePlan* saved) {
    engine::ExtraPlan plan = saved != nullptr ? saved->plan : engine::ExtraPlan{};
    if (parser.isSet(kFirstPayment)) plan.firstPayment = DateOption(parser, kFirstPayment);
    if (parser.isSet(kExtra)) plan.monthlyExtra = Amount(kExtra, parser.value(kExtra));
    // Independent of --extra: given alone with a file, it moves the start of the file's monthly
    // extra and leaves the amount.
    if (parser.isSet(kExtraFrom)) {
        const double from = NumberOption(parser, kExtraFrom);
        CheckWholeMonths(parser, kExtraFrom, from, engine::kMaxScheduleMonths);
        plan.monthlyExtraFrom = static_cast<int32_t>(from);
    }
    // Replaces the list whole, so one --lump drops all the one-off payments that came from the
    // file.
    if (parser.isSet(kLump)) plan.oneOffs = Lumps(parser);
    // --recast can only switch KeepTerm on; without it the plan's own choice stands.
    if (parser.isSet(kRecast)) plan.afterOneOff = engine::AfterOneOff::KeepTerm;
    return plan;
}

// Read by scripts as well as people, so in the English originals whatever the language.
constexpr exporting::Wording kWording = exporting::Wording::Original;

// The option that gave the input the plan refuses.
QString OptionOf(engine::PlanError::Input input) {
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when Input grows. OneOff breaks out to the return below, which gives every path a value.
    switch (input) {
        case engine::PlanError::Input::FirstPayment:
            return kFirstPayment;
        case engine::PlanError::Input::MonthlyExtra:
            return kExtra;
        case engine::PlanError::Input::MonthlyExtraFrom:
            return kExtraFrom;
        case engine::PlanError::Input::OneOff:
            break;
    }
    return kLump;
}

// A plan the engine refuses names the option that gave the input, or the file.
engine::PlannedSchedule Planned(const QCommandLineParser& parser, const engine::SpreadLoan& loan,
                                const engine::ExtraPlan& plan) {
    try {
        // The loan is rounded first, so the schedule runs on the rounded figures. Only PlanError
        // is caught: NotRepaidError goes on to the caller, as the declaration of ScheduleCommand
        // says.
        return engine::MakePlannedSchedule(engine::RoundedLoan(loan), plan);
    } catch (const engine::PlanError& error) {
        const QString option = OptionOf(error.input);
        const QString why = exporting::PlanErrorText(error, kWording);
        // A refused first payment without --first-payment is reported as the file's schedule; with
        // the option, the message starts with --first-payment.
        if (!parser.isSet(option)) RefuseFileValue(parser, QStringLiteral("schedule"), why);
        throw UsageError("--" + option.toStdString() + ": " + why.toStdString());
    }
}

std::string ShownSchedule(const engine::PlannedSchedule& planned) {
    const engine::RegionalSettings rs = RegionalFromSystem();
    QString text = ScheduleTabText(planned.schedule, false, rs, kWording) + QLatin1Char('\n');
    std::vector<ScheduleTotalField> fields = ScheduleTotalFields(planned.schedule, rs, kWording);
    // The payoff fields join the totals, so one loop writes them all as label, tab, value.
    for (ScheduleTotalField& field : PayoffFields(planned, rs, kWording)) fields.push_back(field);
    for (const ScheduleTotalField& field : fields)
        text += field.label + QLatin1Char('\t') + field.value + QLatin1Char('\n');
    return text.toStdString();
}

}  // namespace

// The options declared here are the ones ReadLoan and ReadPlan look up by name, so a new option
// needs a reader there as well. Only descriptions go through say(); option names and value
// placeholders stay as written.
CliCommand ScheduleCommand(const HelpTranslator& say) {
    const auto valued = [](Edit edit, const QString& description, const QString& valueName) {
        return QCommandLineOption(Option(edit), description, valueName);
    };
    return {
        QStringLiteral("schedule"),
        QStringLiteral("[--file FILE] --loan X --rate R --months N [--payment P] "
                       "[--first-payment YYYY-MM-DD] [--extra AMOUNT [--extra-from MONTH]] "
                       "[--lump MONTH:AMOUNT]... [--recast] [--csv]"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Prints the repayment schedule of a loan without opening a window: a "
                              "line of column names and one line per month, tab-separated as the "
                              "schedule window shows them, a blank line, then the totals, the "
                              "payoff and what the extra payments save.")),
        {
            LoanFileOption(say(QT_TRANSLATE_NOOP(
                "CommandLine",
                "A loan file saved by Tarnquist: the schedule's loan and plan come from it, and "
                "the options given with it change them (--lump replaces its one-off "
                "payments)."))),
            valued(Edit::Loan, say(QT_TRANSLATE_NOOP("CommandLine", "Loan amount.")),
                   QStringLiteral("X")),
            valued(Edit::Interest,
                   say(QT_TRANSLATE_NOOP("CommandLine", "Annual interest rate in percent.")),
                   QStringLiteral("R")),
            valued(Edit::Term,
                   say(QT_TRANSLATE_NOOP("CommandLine", "Term in months, 1 to %1."))
                       .arg(engine::kMaxScheduleMonths),
                   QStringLiteral("N")),
            valued(Edit::Payment,
                   say(QT_TRANSLATE_NOOP("CommandLine",
                                         "Monthly payment (default: the payment the window "
                                         "calculates for the loan, rate and term).")),
                   QStringLiteral("P")),
            QCommandLineOption(
                kFirstPayment,
                say(QT_TRANSLATE_NOOP("CommandLine",
                                      "Date of the first payment, YYYY-MM-DD; later payments fall "
                                      "on the same day of each month (the last day of a shorter "
                                      "month). Adds the Date column.")),
                QStringLiteral("DATE")),
            QCommandLineOption(
                kExtra,
                say(QT_TRANSLATE_NOOP("CommandLine", "Extra paid to the balance each month.")),
                QStringLiteral("AMOUNT")),
            QCommandLineOption(kExtraFrom,
                               say(QT_TRANSLATE_NOOP("CommandLine",
                                                     "The month the extra each month starts from, "
                                                     "1 to the last month of the term (default "
                                                     "1).")),
                               QStringLiteral("MONTH")),
            QCommandLineOption(kLump,
                               say(QT_TRANSLATE_NOOP("CommandLine",
                                                     "A one-off extra payment with the payment of "
                                                     "MONTH; may be given more than once.")),
                               QStringLiteral("MONTH:AMOUNT")),
            QCommandLineOption(
                kRecast, say(QT_TRANSLATE_NOOP("CommandLine",
                                               "After a one-off payment, keeps the term and lowers "
                                               "the payment (default: keeps the payment and "
                                               "finishes sooner)."))),
            QCommandLineOption(
                QStringLiteral("csv"),
                say(QT_TRANSLATE_NOOP("CommandLine",
                                      "Prints the CSV file that the schedule window's "
                                      "Export CSV writes."))),
        },
        [](const QCommandLineParser& parser) {
            const std::optional<exporting::LoanFile> file = LoanFileOf(parser);
            // Points into `file`, which must stay alive until the loan and the plan have been
            // read. Null without --file and for a file without a schedule alike.
            const exporting::SchedulePlan* saved =
                file && file->schedule ? &*file->schedule : nullptr;
            // Read before the loan, so a malformed --lump is refused before a missing --loan is
            // noticed. The plan is kept in a variable because ScheduleCsv needs it too.
            const engine::ExtraPlan plan = ReadPlan(parser, saved);
            const engine::PlannedSchedule planned = Planned(parser, ReadLoan(parser, saved), plan);
            return parser.isSet(QStringLiteral("csv"))
                       ? exporting::ScheduleCsv(planned.schedule, plan)
                       : ShownSchedule(planned);
        },
    };
}
