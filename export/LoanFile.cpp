/*
 * Reads and writes loan files, JSON documents with a calculator section and optional schedule and
 * comparison sections. ReadLoanFile checks and loads the file, and ParseLoanFile checks the format
 * number before it reads any section through Members, which throws a LoanFileError naming the
 * exact member it refuses. The object as read stays in the LoanFile, and LoanFileJson lays the
 * current values over it, so members unknown to this version survive a round trip. Names of modes
 * and steps come from the same functions in both directions, so what is written can be found again
 * on reading.
 */
#include "export/LoanFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QtGlobal>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/increments.h"
#include "export/SaveFile.h"
#include "export/SpreadModes.h"
#include "export/StepChoices.h"

namespace exporting {
namespace {

// The same text as the literal context in the QT_TRANSLATE_NOOP calls of this file; Message looks
// the translations up with it.
constexpr const char* kContext = "LoanFile";

// The members' names, as docs/file-format.md lists them.
const QString kFormat = QStringLiteral("format");
const QString kCalculator = QStringLiteral("calculator");
const QString kMode = QStringLiteral("mode");
const QString kRowStep = QStringLiteral("rowStep");
const QString kColumnStep = QStringLiteral("columnStep");
const QString kSchedule = QStringLiteral("schedule");
// This name and the next three serve the calculator, the schedule and, except for the payment, the
// offers. ReadCalculator asks InputName for its keys while CalculatorJson writes these, so the two
// have to agree.
const QString kLoan = QStringLiteral("loan");
const QString kRate = QStringLiteral("rate");
const QString kMonths = QStringLiteral("months");
const QString kPayment = QStringLiteral("payment");
const QString kFirstPayment = QStringLiteral("firstPayment");
const QString kMonthlyExtra = QStringLiteral("monthlyExtra");
const QString kMonthlyExtraFrom = QStringLiteral("monthlyExtraFrom");
const QString kOneOffs = QStringLiteral("oneOffs");
const QString kMonth = QStringLiteral("month");
const QString kAmount = QStringLiteral("amount");
const QString kAfterOneOff = QStringLiteral("afterOneOff");
// This and kKeepTerm are values of afterOneOff, not names of members.
const QString kKeepPayment = QStringLiteral("keepPayment");
const QString kKeepTerm = QStringLiteral("keepTerm");
const QString kComparison = QStringLiteral("comparison");
const QString kOffers = QStringLiteral("offers");
const QString kHorizon = QStringLiteral("horizon");
const QString kName = QStringLiteral("name");
const QString kPoints = QStringLiteral("points");
const QString kClosingFees = QStringLiteral("closingFees");
const QString kFinancedFees = QStringLiteral("financedFees");
// Used for reading and for writing, so a date written here parses again.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QString FormatText(int major, int minor) {
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

// "major.minor", or nothing.
std::optional<std::pair<int, int>> FormatNumber(const QJsonValue& value) {
    // The value has to be a JSON string, since the number 1.10 would be the same as 1.1, while as
    // text it means minor version 10. Four digits at most keep toInt from overflowing.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,4})\\.([0-9]{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(value.toString());
    if (!value.isString() || !match.hasMatch()) return std::nullopt;
    return std::pair{match.captured(1).toInt(), match.captured(2).toInt()};
}

// The largest magnitude of an amount or a rate read: below what the engine
// refuses, so that every amount has its cents.
const double kLargestInput = std::nextafter(engine::kLargestAmount, 0.0);

// One JSON object of the file, its members checked as they are taken and named
// by their place in the document ("comparison.offers[1].rate") when refused.
class Members {
public:
    // An empty place stands for the document itself, whose members are then named by their key
    // alone. The path is used only in error messages.
    Members(const QJsonObject& object, const QString& place, const QString& path)
        : FObject(object), FPlace(place), FPath(path) {}

    // A JSON null counts as absent: an optional member then keeps its default and a required one
    // is refused as missing.
    bool Has(const QString& key) const {
        return FObject.contains(key) && !FObject.value(key).isNull();
    }

    // A finite number from lowest to highest.
    double Number(const QString& key, double lowest, double highest) const {
        const QJsonValue value = Required(key);
        if (!value.isDouble()) Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 is not a number"), key);
        const double number = value.toDouble();
        // A NaN would pass both comparisons, so finiteness is tested on its own.
        if (!std::isfinite(number) || number < lowest || number > highest)
            Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 is not a number from %2 to %3"), key,
                   {QString::number(lowest, 'g', 15), QString::number(highest, 'g', 15)});
        return number;
    }
    // Money: from 0 to below kLargestAmount, in cents.
    engine::Cents Amount(const QString& key) const {
        return engine::AmountInCents(Number(key, 0, kLargestInput));
    }
    int32_t Whole(const QString& key, int32_t lowest, int32_t highest) const {
        const QJsonValue value = Required(key);
        // A value that is not a number becomes -1.5, which is not whole either. 12.0 reads as 12,
        // while 12.5 differs from its floor of 12 and is refused.
        const double number = value.toDouble(-1.5);
        if (!value.isDouble() || number != std::floor(number) || number < lowest ||
            number > highest)
            Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 is not a whole number from %2 to %3"), key,
                   {QString::number(lowest), QString::number(highest)});
        // The range check has to come before this cast, because converting a double that does not
        // fit into an int32_t is undefined.
        return static_cast<int32_t>(number);
    }
    QString Text(const QString& key, qsizetype longest) const {
        const QJsonValue value = Required(key);
        if (!value.isString()) Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 is not text"), key);
        // The length counts UTF-16 units, so a character outside the basic plane counts as two.
        if (value.toString().size() > longest)
            Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 is longer than %2 characters"), key,
                   {QString::number(longest)});
        return value.toString();
    }
    // One of `names`; its index.
    int Choice(const QString& key, const QStringList& names) const {
        // The match is case-sensitive and the order of names gives the result its meaning, so
        // callers pass lists in the order of the thing they index. A text of more than 40 units is
        // refused for its length before the list is searched.
        const qsizetype index = names.indexOf(Text(key, 40));
        if (index < 0)
            Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 is not one of %2"), key,
                   {names.join(QStringLiteral(", "))});
        return static_cast<int>(index);
    }
    engine::Date Date(const QString& key) const {
        // Ten characters are the length of YYYY-MM-DD. An impossible date such as 2023-02-30 gives
        // an invalid QDate whose parts are 0; the day built from them is dropped, because isValid
        // is tested before the engine's check.
        const QDate date = QDate::fromString(Text(key, 10), kDateFormat);
        const engine::Date day{std::chrono::year(date.year()),
                               std::chrono::month(static_cast<unsigned>(date.month())),
                               std::chrono::day(static_cast<unsigned>(date.day()))};
        if (!date.isValid() || !engine::IsFirstPaymentDate(day))
            Refuse(QT_TRANSLATE_NOOP("LoanFile",
                                     "%1 is not a date written YYYY-MM-DD from the year 1 to 9899"),
                   key);
        return day;
    }
    Members Object(const QString& key) const {
        const QJsonValue value = Required(key);
        if (!value.isObject())
            Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 is not a JSON object"), key);
        // The place travels along, so a refusal inside the new object names the full way to it,
        // such as schedule.rate.
        return {value.toObject(), Place(key), FPath};
    }
    // The objects of an array of fewest to most entries.
    std::vector<Members> Objects(const QString& key, std::size_t fewest, std::size_t most) const {
        const QJsonValue value = Required(key);
        if (!value.isArray()) Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 is not a JSON array"), key);
        const QJsonArray array = value.toArray();
        const auto count = static_cast<std::size_t>(array.size());
        if (count < fewest || count > most)
            Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 has %2 entries, not %3 to %4"), key,
                   {QString::number(count), QString::number(fewest), QString::number(most)});
        std::vector<Members> objects;
        // Holds no members of its own: it carries the array's place, so that a refused entry is
        // named with its index, as in comparison.offers[1].
        const Members list(QJsonObject(), Place(key), FPath);
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString entry = QStringLiteral("[%1]").arg(i);
            if (!array.at(i).isObject())
                list.Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 is not a JSON object"), entry);
            // Each entry gets its own place, counted from 0, so that the errors in its members
            // name it too.
            objects.emplace_back(array.at(i).toObject(), list.FPlace + entry, FPath);
        }
        return objects;
    }

private:
    QString Place(const QString& key) const {
        // An index follows the array's name without a dot: schedule.oneOffs and [2] give
        // schedule.oneOffs[2], and the key amount then gives schedule.oneOffs[2].amount.
        if (key.startsWith(QLatin1Char('['))) return FPlace + key;
        return FPlace.isEmpty() ? key : FPlace + QLatin1Char('.') + key;
    }
    // Returns only a value that is present and not null, so the callers have just its type and
    // range left to check.
    QJsonValue Required(const QString& key) const {
        if (!Has(key)) Refuse(QT_TRANSLATE_NOOP("LoanFile", "%1 is missing"), key);
        return FObject.value(key);
    }
    // The member's place always fills %1, and the entries of more fill the markers from %2 on.
    // Since this never returns, the code after a failed check needs no else branch.
    [[noreturn]] void Refuse(const char* reason, const QString& key,
                             const QStringList& more = {}) const {
        throw LoanFileError(LoanFileError::Kind::Invalid, FPath, reason,
                            QStringList{Place(key)} + more);
    }

    QJsonObject FObject;
    QString FPlace;
    QString FPath;
};

// In the order of engine::kModes, so the index that Choice returns can be used on kModes directly.
QStringList ModeNames() {
    QStringList names;
    for (const engine::Mode mode : engine::kModes)
        names << QString::fromLatin1(FormatOf(mode).name);
    return names;
}

// In the order of the step indexes, so the result of Choice is the index that the spread inputs
// store.
QStringList StepNamesOf(engine::Group group) {
    QStringList names;
    for (int i = 0; i < engine::IncrementCount(group); ++i)
        names << QString::fromStdString(StepName(group, i));
    return names;
}

// The three inputs within what their fields hold; the field the mode
// calculates is worked out again on opening, so any finite value of it reads.
engine::SpreadInputs ReadCalculator(const Members& members) {
    engine::SpreadInputs inputs;
    // The mode is read first: it decides which field is calculated and which groups of steps the
    // row and column names are looked up in.
    inputs.mode = engine::kModes.at(static_cast<std::size_t>(members.Choice(kMode, ModeNames())));
    const engine::ModeDescription& mode = engine::Describe(inputs.mode);
    // The ranges used for the fields that the mode does not calculate. Loan and payment may be
    // negative here, unlike in a schedule.
    const struct {
        engine::Edit edit;
        double lowest;
        double highest;
    } fields[] = {
        {engine::Edit::Loan, -kLargestInput, kLargestInput},
        {engine::Edit::Interest, 0, kLargestInput},
        {engine::Edit::Term, 1, engine::kMaxOfferMonths},
        {engine::Edit::Payment, -kLargestInput, kLargestInput},
    };
    for (const auto& [edit, lowest, highest] : fields) {
        const QString key = QString::fromLatin1(InputName(edit));
        // InputValue gives access to the field inside inputs.values, so one loop fills all four.
        // In a mode that calculates the payment, the payment takes any finite number while the
        // loan, rate and term keep their ranges.
        engine::InputValue(inputs.values, edit) =
            edit == mode.calculated ? members.Number(key, std::numeric_limits<double>::lowest(),
                                                     std::numeric_limits<double>::max())
                                    : members.Number(key, lowest, highest);
    }
    // The same step name can only be understood within its group, so rows and columns each use the
    // group of their own side.
    inputs.rowStep = members.Choice(kRowStep, StepNamesOf(mode.rows.step));
    inputs.columnStep = members.Choice(kColumnStep, StepNamesOf(mode.columns.step));
    return inputs;
}

SchedulePlan ReadSchedule(const Members& members) {
    SchedulePlan schedule;
    schedule.loan.loan = members.Number(kLoan, 0, kLargestInput);
    schedule.loan.annualRatePercent = members.Number(kRate, 0, kLargestInput);
    // Read as a number and not as a whole one, so a term with a fraction, such as 359.5 months, is
    // kept.
    schedule.loan.months = members.Number(kMonths, 1, engine::kMaxScheduleMonths);
    if (members.Has(kPayment)) schedule.payment = members.Number(kPayment, 0, kLargestInput);
    // The loan needs a value in any case, so an absent payment becomes 0 there, while
    // schedule.payment stays empty and ScheduleJson leaves the member out again.
    schedule.loan.payment = schedule.payment.value_or(0);
    engine::ExtraPlan& plan = schedule.plan;
    // From here on an absent member leaves the default of the ExtraPlan untouched.
    if (members.Has(kFirstPayment)) plan.firstPayment = members.Date(kFirstPayment);
    if (members.Has(kMonthlyExtra)) plan.monthlyExtra = members.Amount(kMonthlyExtra);
    if (members.Has(kMonthlyExtraFrom))
        plan.monthlyExtraFrom = members.Whole(kMonthlyExtraFrom, 1, engine::kMaxScheduleMonths);
    // An empty array is allowed. The months are checked against kMaxScheduleMonths and not against
    // the term of this loan.
    if (members.Has(kOneOffs))
        for (const Members& oneOff : members.Objects(kOneOffs, 0, engine::kMaxScheduleMonths))
            plan.oneOffs.push_back(
                {oneOff.Whole(kMonth, 1, engine::kMaxScheduleMonths), oneOff.Amount(kAmount)});
    // Index 1 is keepTerm in the list given to Choice; keepPayment, index 0, leaves the plan's
    // default as it is.
    if (members.Has(kAfterOneOff) && members.Choice(kAfterOneOff, {kKeepPayment, kKeepTerm}) == 1)
        plan.afterOneOff = engine::AfterOneOff::KeepTerm;
    return schedule;
}

// Gives 0 for an absent or null member, so points and fees can be left out of a file.
double OptionalNumber(const Members& members, const QString& key, double lowest) {
    return members.Has(key) ? members.Number(key, lowest, kLargestInput) : 0;
}

engine::Offer ReadOffer(const Members& members) {
    engine::Offer offer;
    if (members.Has(kName)) offer.name = members.Text(kName, kMaxOfferNameLength).toStdString();
    offer.loan = members.Number(kLoan, 0, kLargestInput);
    offer.annualRatePercent = members.Number(kRate, 0, engine::kMaxOfferRatePercent);
    // Unlike the term of a schedule, that of an offer has to be a whole number.
    offer.months = members.Whole(kMonths, 1, engine::kMaxOfferMonths);
    offer.pointsPercent = OptionalNumber(members, kPoints, 0);
    offer.closingFees = OptionalNumber(members, kClosingFees, 0);
    offer.financedFees = OptionalNumber(members, kFinancedFees, 0);
    return offer;
}

OfferSet ReadComparison(const Members& members) {
    OfferSet comparison;
    // An array with fewer than kMinOffers or more than kMaxOffers entries refuses the whole file,
    // not just the surplus offers.
    for (const Members& offer : members.Objects(kOffers, engine::kMinOffers, engine::kMaxOffers))
        comparison.offers.push_back(ReadOffer(offer));
    // An absent horizon stays unset, which differs from a horizon of 0 months; 0 is a valid value.
    if (members.Has(kHorizon))
        comparison.horizonMonths = members.Whole(kHorizon, 0, engine::kMaxHorizonMonths);
    return comparison;
}

// For refusals that concern the file as a whole: no place is put in front, so the first argument
// fills %1.
[[noreturn]] void RefuseFile(const QString& path, const char* reason,
                             const QStringList& arguments = {}) {
    throw LoanFileError(LoanFileError::Kind::Invalid, path, reason, arguments);
}

void CheckFormat(const QJsonObject& document, const QString& path) {
    if (!document.contains(kFormat))
        RefuseFile(path, QT_TRANSLATE_NOOP("LoanFile", "it is not a Tarnquist loan file"));
    // A JSON number, a text of another form and a major version of 0, as in 0.9, all get the same
    // message.
    const auto format = FormatNumber(document.value(kFormat));
    if (!format || format->first < 1)
        RefuseFile(path, QT_TRANSLATE_NOOP("LoanFile", "%1 is not a format number such as %2"),
                   {kFormat, FormatText(kLoanFileMajor, kLoanFileMinor)});
    // Only the major version is compared. A newer minor version is read, and its unknown members
    // are kept for writing.
    if (format->first > kLoanFileMajor)
        RefuseFile(path,
                   QT_TRANSLATE_NOOP("LoanFile",
                                     "it is written in format %1 by a newer Tarnquist; this "
                                     "version reads format %2.x"),
                   {document.value(kFormat).toString(), QString::number(kLoanFileMajor)});
}

// The object's members: `known` over what `read` holds, so that a member this
// version does not know stays; a known member `known` leaves out is removed.
QJsonObject Over(QJsonObject read, const QJsonObject& known, const QStringList& knownKeys) {
    // Known keys go first, so that an optional value the user has cleared does not come back from
    // the old file. With payment in knownKeys but not in known, {payment, note} keeps only note.
    for (const QString& key : knownKeys) read.remove(key);
    for (auto member = known.begin(); member != known.end(); ++member)
        read.insert(member.key(), member.value());
    return read;
}

// An absent section gives an empty object, so a section new to the file starts with nothing to
// keep.
QJsonObject Child(const QJsonObject& object, const QString& key) {
    return object.value(key).toObject();
}

// An index past the end of the array also gives an empty object. Entries are matched by position
// alone, so unknown members stay with their index.
QJsonObject ChildAt(const QJsonObject& object, const QString& key, std::size_t index) {
    return object.value(key).toArray().at(static_cast<qsizetype>(index)).toObject();
}

// The way back from Members::Amount: 123450 cents are written as 1234.5.
double Money(engine::Cents cents) {
    return static_cast<double>(cents) / 100;
}

QString StepText(engine::Group group, int index) {
    return QString::fromStdString(StepName(group, index));
}

// Each member has a value in every mode, so none has to be listed for removal. The calculated
// field is written like the others.
QJsonObject CalculatorJson(const engine::SpreadInputs& inputs, const QJsonObject& read) {
    const engine::ModeDescription& mode = engine::Describe(inputs.mode);
    return Over(read,
                {{kMode, QString::fromLatin1(FormatOf(inputs.mode).name)},
                 {kLoan, inputs.values.loan},
                 {kRate, inputs.values.rate},
                 {kMonths, inputs.values.months},
                 {kPayment, inputs.values.payment},
                 {kRowStep, StepText(mode.rows.step, inputs.rowStep)},
                 {kColumnStep, StepText(mode.columns.step, inputs.columnStep)}},
                {});
}

QJsonObject ScheduleJson(const SchedulePlan& schedule, const QJsonObject& read) {
    const engine::ExtraPlan& plan = schedule.plan;
    QJsonObject known{
        {kLoan, schedule.loan.loan},
        {kRate, schedule.loan.annualRatePercent},
        {kMonths, schedule.loan.months},
        {kMonthlyExtra, Money(plan.monthlyExtra)},
        {kMonthlyExtraFrom, plan.monthlyExtraFrom},
        {kAfterOneOff,
         plan.afterOneOff == engine::AfterOneOff::KeepTerm ? kKeepTerm : kKeepPayment}};
    // Payment and first payment date are written only when set; both are listed in the Over call
    // at the end, which removes them from the old object otherwise.
    if (schedule.payment) known.insert(kPayment, *schedule.payment);
    if (plan.firstPayment)
        known.insert(kFirstPayment,
                     QDate(static_cast<int>(plan.firstPayment->year()),
                           static_cast<int>(static_cast<unsigned>(plan.firstPayment->month())),
                           static_cast<int>(static_cast<unsigned>(plan.firstPayment->day())))
                         .toString(kDateFormat));
    QJsonArray oneOffs;
    // The array is built anew with as many entries as the plan has; each entry is laid over the
    // old one at its index to keep that entry's unknown members.
    for (std::size_t i = 0; i < plan.oneOffs.size(); ++i)
        oneOffs.append(
            Over(ChildAt(read, kOneOffs, i),
                 {{kMonth, plan.oneOffs[i].month}, {kAmount, Money(plan.oneOffs[i].amount)}}, {}));
    known.insert(kOneOffs, oneOffs);
    return Over(read, known, {kPayment, kFirstPayment});
}

QJsonObject OffersJson(const OfferSet& comparison, const QJsonObject& read) {
    QJsonArray offers;
    for (std::size_t i = 0; i < comparison.offers.size(); ++i) {
        const engine::Offer& offer = comparison.offers[i];
        offers.append(Over(ChildAt(read, kOffers, i),
                           {{kName, QString::fromStdString(offer.name)},
                            {kLoan, offer.loan},
                            {kRate, offer.annualRatePercent},
                            {kMonths, offer.months},
                            {kPoints, offer.pointsPercent},
                            {kClosingFees, offer.closingFees},
                            {kFinancedFees, offer.financedFees}},
                           {}));
    }
    QJsonObject known{{kOffers, offers}};
    // A horizon that is not set is left out, and listing kHorizon below removes the old one.
    if (comparison.horizonMonths) known.insert(kHorizon, *comparison.horizonMonths);
    return Over(read, known, {kHorizon});
}

// The format written: this version's, or the newer minor version of the file
// read, whose members are kept.
QString WrittenFormat(const QJsonObject& read) {
    // For a LoanFile that was never read the object is empty, so this version's own format is
    // used. If this version wrote 1.2, a file read as 1.7 would stay 1.7 and one read as 1.0 would
    // become 1.2.
    const auto format = FormatNumber(read.value(kFormat));
    const int minor = format && format->first == kLoanFileMajor
                          ? std::max(format->second, kLoanFileMinor)
                          : kLoanFileMinor;
    return FormatText(kLoanFileMajor, minor);
}

}  // namespace

// For a reason that arrives as finished text, such as one from the system. The null FReason marks
// this case for Text, and the reason itself is kept as the only argument.
LoanFileError::LoanFileError(Kind kind, const QString& path, const QString& systemReason)
    : std::runtime_error((path + QStringLiteral(": ") + systemReason).toStdString()),
      FKind(kind),
      FPath(path),
      FReason(nullptr),
      FArguments{systemReason} {}

// Only the pointer to the reason is stored, so it has to outlive the exception; string literals
// do. what() holds the original wording, and Text can word the same reason again later.
LoanFileError::LoanFileError(Kind kind, const QString& path, const char* reason,
                             const QStringList& arguments)
    : std::runtime_error(Message(path, reason, arguments, Wording::Original).toStdString()),
      FKind(kind),
      FPath(path),
      FReason(reason),
      FArguments(arguments) {}

QString LoanFileError::Message(const QString& path, const char* reason,
                               const QStringList& arguments, Wording wording) {
    QString text = Worded(wording, kContext, reason);
    // Each call fills the lowest-numbered marker left, so the arguments have to follow the order
    // of the numbers. The path is joined on afterwards, so a %1 in a file name is not taken for a
    // marker.
    for (const QString& argument : arguments) text = text.arg(argument);
    return path + QStringLiteral(": ") + text;
}

// A system reason is returned as it came, whatever the wording asked for.
QString LoanFileError::Text(Wording wording) const {
    if (FReason == nullptr) return FPath + QStringLiteral(": ") + FArguments.value(0);
    return Message(FPath, FReason, FArguments, wording);
}

LoanFile ParseLoanFile(QByteArrayView data, const QString& path) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        RefuseFile(path, QT_TRANSLATE_NOOP("LoanFile", "it is not JSON (%1 at byte %2)"),
                   {error.errorString(), QString::number(error.offset)});
    if (!document.isObject())
        RefuseFile(path, QT_TRANSLATE_NOOP("LoanFile", "it is not a Tarnquist loan file"));
    LoanFile file;
    // Kept whole, unknown members included, because LoanFileJson writes the new values over this
    // object.
    file.read = document.object();
    // Runs before any section is read, so a file of a newer major version is reported as such and
    // not by some member whose form has changed.
    CheckFormat(file.read, path);
    const Members members(file.read, QString(), path);
    // Absent sections are no error: the calculator keeps the defaults of a new LoanFile, and
    // schedule and comparison stay unset.
    if (members.Has(kCalculator)) file.calculator = ReadCalculator(members.Object(kCalculator));
    if (members.Has(kSchedule)) file.schedule = ReadSchedule(members.Object(kSchedule));
    if (members.Has(kComparison)) file.comparison = ReadComparison(members.Object(kComparison));
    return file;
}

LoanFile ReadLoanFile(const QString& path) {
    using Kind = LoanFileError::Kind;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; the check
    // for a regular file below then refuses it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw LoanFileError(Kind::Unreadable, path, QString::fromLocal8Bit(strerror(errno)));
    QFile file;
    // AutoCloseHandle leaves closing the descriptor to file, also when one of the checks below
    // throws.
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    // Asks about the open descriptor and not the path, so the file checked is the one read even if
    // the path changes meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        throw LoanFileError(Kind::Unreadable, path,
                            QT_TRANSLATE_NOOP("LoanFile", "it is not a regular file"));
    // One byte more than the limit is enough to tell a file that is too large without loading all
    // of it; a file of exactly kMaxLoanFileSize bytes still passes.
    const QByteArray data = file.read(kMaxLoanFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw LoanFileError(Kind::Unreadable, path, file.errorString());
    if (data.size() > kMaxLoanFileSize)
        RefuseFile(path, QT_TRANSLATE_NOOP("LoanFile", "it is larger than 1 MiB"));
    return ParseLoanFile(data, path);
}

QByteArray LoanFileJson(const LoanFile& file) {
    // These two members are always written. The format comes from the object read, so a newer
    // minor number is not lowered.
    QJsonObject known{
        {kFormat, WrittenFormat(file.read)},
        {kCalculator, CalculatorJson(file.calculator, Child(file.read, kCalculator))}};
    if (file.schedule)
        known.insert(kSchedule, ScheduleJson(*file.schedule, Child(file.read, kSchedule)));
    if (file.comparison)
        known.insert(kComparison, OffersJson(*file.comparison, Child(file.read, kComparison)));
    // Schedule and comparison are listed as known keys, so a section that has been dropped from
    // the LoanFile also disappears from the file.
    return QJsonDocument(Over(file.read, known, {kSchedule, kComparison})).toJson();
}

void WriteLoanFile(const QString& path, const LoanFile& file) {
    // The whole text exists in memory before SaveFile is called.
    SaveFile(path, LoanFileJson(file));
}

}  // namespace exporting
