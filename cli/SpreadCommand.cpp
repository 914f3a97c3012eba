/*
 * Calculates the spread grid from --spread's options alone and returns it as text or CSV.
 * ReadInputs fills a SpreadInputs, taking built-in defaults for what the command line leaves out;
 * ShownSpread or CsvSpread passes it to CalculateSpread and formats the result. The two differ in
 * their number settings: the text follows the system's, the CSV uses the plain ones. Unknown names
 * and values a field does not take are refused while the inputs are read, before any calculation
 * starts.
 */
#include "cli/SpreadCommand.h"

#include <QLocale>
#include <optional>

#include "cli/CliOptions.h"
#include "export/PlainNumbers.h"
#include "export/Regional.h"
#include "export/SpreadCsv.h"
#include "export/SpreadModes.h"
#include "export/StepChoices.h"

using exporting::SpreadInputs;

namespace {

// The help text of the term option writes 999 out, so both have to change together.
constexpr int kMostMonths = 999;

// Overloaded on the enum: a Group gives the name of a step option, an Edit that of a value option.
// Loan exists in both, so the type decides between --loan-step and --loan.
QString Option(engine::Group group) {
    return QString::fromLatin1(exporting::StepOptionName(group));
}

QString Option(engine::Edit edit) {
    return QString::fromLatin1(exporting::InputName(edit));
}

double ReadNumber(const QCommandLineParser& parser, engine::Edit edit, double fallback) {
    const QString option = Option(edit);
    return parser.isSet(option) ? NumberOption(parser, option) : fallback;
}

// The rate and term fields take no minus sign, and the term field wants whole
// months in its range.
void CheckFields(const QCommandLineParser& parser, const SpreadInputs& inputs) {
    // Only values given as options are checked, since the refusal has to name an option; the
    // defaults go through as they are.
    if (parser.isSet(Option(engine::Edit::Interest)))
        CheckNotNegative(parser, Option(engine::Edit::Interest), inputs.values.rate);
    if (parser.isSet(Option(engine::Edit::Term)))
        CheckWholeMonths(parser, Option(engine::Edit::Term), inputs.values.months, kMostMonths);
}

// Returns a position in the group's list of choices, not the step itself: --loan-step 1000 gives
// the index of the 1000 entry. The fallback is such an index too.
int ReadStep(const QCommandLineParser& parser, engine::Group group, int fallback) {
    const QString option = Option(group);
    if (!parser.isSet(option)) return fallback;
    const int index = exporting::StepIndex(group, parser.value(option).toStdString());
    // StepIndex reports an unmatched name as a negative number, which must not reach SpreadInputs
    // as an index.
    if (index < 0) RefuseOption(parser, option, "is not one of " + exporting::StepNames(group));
    return index;
}

engine::Mode ReadMode(const QCommandLineParser& parser) {
    const QString option = QStringLiteral("mode");
    if (!parser.isSet(option)) return engine::Mode::Payment;
    const std::optional<engine::Mode> mode =
        exporting::ModeByName(parser.value(option).toStdString().c_str());
    // The names are written out here, in the usage line and in the help of --mode, so a new mode
    // has to be added to all three.
    if (!mode) RefuseOption(parser, option, "is not one of payment, loan, rate, term");
    return *mode;
}

// Absent options take the window's first values, never the settings file, so
// that a script gives the same spread wherever it runs.
SpreadInputs ReadInputs(const QCommandLineParser& parser) {
    const SpreadInputs defaults;
    SpreadInputs inputs;
    inputs.mode = ReadMode(parser);
    inputs.values.loan = ReadNumber(parser, engine::Edit::Loan, defaults.values.loan);
    inputs.values.rate = ReadNumber(parser, engine::Edit::Interest, defaults.values.rate);
    inputs.values.months = ReadNumber(parser, engine::Edit::Term, defaults.values.months);
    inputs.values.payment = ReadNumber(parser, engine::Edit::Payment, defaults.values.payment);
    // Needs the rate and term just read, and comes before the steps, so a negative --rate is
    // reported ahead of an unknown step name.
    CheckFields(parser, inputs);
    inputs.loanStep = ReadStep(parser, engine::Group::Loan, defaults.loanStep);
    inputs.rateStep = ReadStep(parser, engine::Group::Interest, defaults.rateStep);
    inputs.paymentStep = ReadStep(parser, engine::Group::Payments, defaults.paymentStep);
    return inputs;
}

std::string SummaryLine(engine::Edit edit, const exporting::SpreadTexts& texts) {
    return std::string(exporting::FieldLabel(edit)) + '\t' + texts.fields.at(edit) + '\n';
}

std::string ShownSpread(const SpreadInputs& inputs) {
    const exporting::SpreadTexts texts = exporting::CalculateSpread(inputs, RegionalFromSystem());
    // The added newline makes the blank line under the grid. Which value leads the summary depends
    // on the mode: Describe() names the field that the mode calculates, and the two totals follow.
    return exporting::TabSeparatedRows(texts.grid) + '\n' +
           SummaryLine(engine::Describe(inputs.mode).calculated, texts) +
           SummaryLine(engine::Edit::TotalPaid, texts) +
           SummaryLine(engine::Edit::InterestPaid, texts);
}

std::string CsvSpread(const SpreadInputs& inputs) {
    // The same settings serve the calculation and SpreadCsv, so the grid's texts and the rest of
    // the CSV write numbers alike.
    const engine::RegionalSettings& plain = exporting::PlainNumbers();
    return exporting::SpreadCsv(inputs, exporting::CalculateSpread(inputs, plain).grid, plain);
}

}  // namespace

// The step defaults 1000, 1/2 and 75 are written into the help texts, while ReadInputs takes them
// from SpreadInputs, so a change to one calls for a change to the other.
CliCommand SpreadCommand(const HelpTranslator& say) {
    using engine::Edit;
    using engine::Group;
    const auto valued = [](const QString& name, const QString& description,
                           const QString& valueName) {
        return QCommandLineOption(name, description, valueName);
    };
    // Supplies the default values shown in the help. ReadInputs falls back on the values of a new
    // SpreadInputs, so the two have to agree for the help to hold.
    const engine::InputValues defaults;
    return {
        QStringLiteral("spread"),
        QStringLiteral("[--mode payment|loan|rate|term] [--loan X] [--rate R] [--months N] "
                       "[--payment P] [--loan-step S] [--rate-step S] [--payment-step S] [--csv]"),
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Prints the window's spread grid without opening the window: its 12 "
                              "rows tab-separated as the grid shows them, a blank line, then the "
                              "calculated value and the two totals.")),
        {
            valued(QStringLiteral("mode"),
                   say(QT_TRANSLATE_NOOP("CommandLine",
                                         "What the grid calculates: payment, loan, "
                                         "rate or term (default payment).")),
                   QStringLiteral("MODE")),
            valued(Option(Edit::Loan),
                   say(QT_TRANSLATE_NOOP("CommandLine", "Loan amount (default %1)."))
                       .arg(defaults.loan),
                   QStringLiteral("X")),
            valued(Option(Edit::Interest),
                   say(QT_TRANSLATE_NOOP("CommandLine",
                                         "Annual interest rate in percent (default %1)."))
                       .arg(defaults.rate),
                   QStringLiteral("R")),
            valued(Option(Edit::Term),
                   say(QT_TRANSLATE_NOOP("CommandLine", "Term in months, 1 to 999 (default %1)."))
                       .arg(defaults.months),
                   QStringLiteral("N")),
            valued(Option(Edit::Payment),
                   say(QT_TRANSLATE_NOOP("CommandLine", "Monthly payment (default %1)."))
                       .arg(defaults.payment, 0, 'f', 2),
                   QStringLiteral("P")),
            valued(Option(Group::Loan),
                   say(QT_TRANSLATE_NOOP("CommandLine", "Loan amount step: %1 (default 1000)."))
                       .arg(QString::fromStdString(exporting::StepNames(Group::Loan))),
                   QStringLiteral("S")),
            valued(Option(Group::Interest),
                   say(QT_TRANSLATE_NOOP("CommandLine",
                                         "Rate step in percentage points: %1, or as "
                                         "decimals (default 1/2)."))
                       .arg(QString::fromStdString(exporting::StepNames(Group::Interest))),
                   QStringLiteral("S")),
            valued(Option(Group::Payments),
                   say(QT_TRANSLATE_NOOP("CommandLine", "Payment step: %1 (default 75)."))
                       .arg(QString::fromStdString(exporting::StepNames(Group::Payments))),
                   QStringLiteral("S")),
            QCommandLineOption(QStringLiteral("csv"),
                               say(QT_TRANSLATE_NOOP("CommandLine",
                                                     "Prints the CSV file that File > Export "
                                                     "Spread writes."))),
        },
        [](const QCommandLineParser& parser) {
            // Refusals are thrown from here, so neither formatter works on half-read inputs.
            const SpreadInputs inputs = ReadInputs(parser);
            return parser.isSet(QStringLiteral("csv")) ? CsvSpread(inputs) : ShownSpread(inputs);
        },
    };
}
