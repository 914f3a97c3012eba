/*
 * Turns --compare into printed text: the --offer strings or a loan file become offers and a
 * horizon, the engine compares them, and the result leaves as tab-separated lines or CSV. The
 * lambda at the end drives the path: it reads the file, then calls ReadOffers, then Compare, which
 * calls ReadHorizon only now because the default horizon depends on the offers. Options win over
 * the file's values. Refusals are thrown, worded for the option or the file member that supplied
 * the value.
 */
#include "cli/CompareCommand.h"

#include <array>

#include "cli/CliOptions.h"
#include "cli/LoanFileOption.h"
#include "engine/numtext.h"
#include "engine/offers.h"
#include "export/ErrorTexts.h"
#include "export/OfferName.h"
#include "export/OfferTable.h"
#include "export/PlainNumbers.h"
#include "export/Regional.h"

namespace {

const QString kOffer = QStringLiteral("offer");
const QString kHorizon = QStringLiteral("horizon");

// Default names by position, so a third --offer without a name is C. ReadOffer indexes with at(),
// which needs an index below 4.
const std::array<QString, 4> kOfferNames = {QStringLiteral("A"), QStringLiteral("B"),
                                            QStringLiteral("C"), QStringLiteral("D")};

// Marked noreturn so that OfferNumber can end in a catch block without returning a value. Quoting
// the whole --offer text tells several offers apart.
[[noreturn]] void RefuseOffer(const QString& text, const std::string& why) {
    throw UsageError("--offer: '" + Shown(text) + "' " + why);
}

// The value is parsed with PlainNumbers(), not with the RegionalFromSystem() settings that the
// printed table uses.
double OfferNumber(const QString& text, const QString& key, const QString& value) {
    try {
        return engine::ParseNumber(value.toStdString(), exporting::PlainNumbers());
    } catch (const engine::ConversionError&) {
        RefuseOffer(text, "has " + key.toStdString() + "='" + Shown(value) + "', not a number");
    }
}

// Sets the field that `key` names; false for a key no offer has.
bool SetField(engine::Offer& offer, const QString& text, const QString& key, const QString& value) {
    if (key == QLatin1String("name")) {
        if (!exporting::OfferNamePattern().match(value).hasMatch())
            RefuseOffer(text, "has name='" + Shown(value) +
                                  "', which holds a control character: a name is one line of "
                                  "plain text");
        offer.name = value.toStdString();
        return true;
    }
    // The keys that fill a double are paired with pointers to members, so one loop parses and
    // stores them. months is handled apart because its field is an int32_t.
    const std::array<std::pair<const char*, double engine::Offer::*>, 5> numbers = {{
        {"loan", &engine::Offer::loan},
        {"rate", &engine::Offer::annualRatePercent},
        {"points", &engine::Offer::pointsPercent},
        {"fees", &engine::Offer::closingFees},
        {"financed-fees", &engine::Offer::financedFees},
    }};
    for (const auto& [name, field] : numbers) {
        if (key != QLatin1String(name)) continue;
        offer.*field = OfferNumber(text, key, value);
        return true;
    }
    if (key != QLatin1String("months")) return false;
    const double months = OfferNumber(text, key, value);
    // A fraction does not survive the cast: 360.5 becomes 360, differs from the parsed number and
    // is refused.
    if (months != static_cast<int32_t>(months))
        RefuseOffer(text, "has months='" + Shown(value) + "', not a whole number of months");
    offer.months = static_cast<int32_t>(months);
    return true;
}

// "loan=L,rate=R,months=N[,points=P][,fees=F][,financed-fees=G][,name=TEXT]"
engine::Offer ReadOffer(const QString& text, std::size_t index) {
    engine::Offer offer;
    offer.name = kOfferNames.at(index).toStdString();
    QStringList keys;
    // Every comma separates pairs, so a name cannot hold one: "name=Low, fixed" leaves " fixed",
    // which has no '=' and is refused. The empty piece after a trailing comma fails the same way.
    for (const QString& pair : text.split(QLatin1Char(','))) {
        const QString key = pair.section(QLatin1Char('='), 0, 0).trimmed();
        if (!pair.contains(QLatin1Char('=')))
            RefuseOffer(text, "has '" + Shown(pair) + "', not key=value");
        // Has to come before SetField, which would let the second value overwrite the first.
        if (keys.contains(key)) RefuseOffer(text, "gives " + Shown(key) + " twice");
        // Section 1 runs to the end of the pair, so only the first '=' divides it: name=a=b gives
        // the name a=b.
        if (!SetField(offer, text, key, pair.section(QLatin1Char('='), 1)))
            RefuseOffer(text, "has the unknown key '" + Shown(key) + "'");
        keys << key;
    }
    // The other keys are optional: points and the two kinds of fees keep the values a new Offer
    // has.
    for (const char* needed : {"loan", "rate", "months"})
        if (!keys.contains(QLatin1String(needed)))
            RefuseOffer(text, std::string("lacks ") + needed + "=");
    return offer;
}

// The options' offers, else the file's.
std::vector<engine::Offer> ReadOffers(const QCommandLineParser& parser,
                                      const exporting::OfferSet* saved) {
    // A single --offer sets aside all the file's offers; the two lists are never mixed. One
    // --offer beside a file therefore counts as one offer and is refused below.
    if (saved != nullptr && !parser.isSet(kOffer)) return saved->offers;
    const QStringList texts = parser.values(kOffer);
    if (texts.isEmpty()) RefuseWithoutPart(parser, "comparison", "--compare needs --offer");
    if (texts.size() < static_cast<qsizetype>(engine::kMinOffers) ||
        texts.size() > static_cast<qsizetype>(engine::kMaxOffers))
        throw UsageError("--compare needs two to four --offer, not " +
                         std::to_string(texts.size()));
    std::vector<engine::Offer> offers;
    for (const QString& text : texts) offers.push_back(ReadOffer(text, offers.size()));
    return offers;
}

// Takes --horizon first, then the file's horizon, then the longest term of the offers in use. The
// file's horizon also stands when --offer has replaced its offers.
int32_t ReadHorizon(const QCommandLineParser& parser, const std::vector<engine::Offer>& offers,
                    const exporting::OfferSet* saved) {
    if (!parser.isSet(kHorizon) && saved != nullptr && saved->horizonMonths)
        return *saved->horizonMonths;
    if (!parser.isSet(kHorizon)) return engine::LongestTerm(offers);
    const double months = NumberOption(parser, kHorizon);
    if (months != static_cast<int32_t>(months) || months < 0 || months > engine::kMaxHorizonMonths)
        RefuseOption(parser, kHorizon,
                     "is not a whole number of months from 0 to " +
                         std::to_string(engine::kMaxHorizonMonths));
    return static_cast<int32_t>(months);
}

// The engine's refusal, naming the option and the offer it is about, or the
// file's offer.
engine::OfferComparison Compare(const QCommandLineParser& parser,
                                const std::vector<engine::Offer>& offers,
                                const exporting::OfferSet* saved) {
    const int32_t horizon = ReadHorizon(parser, offers, saved);
    try {
        return engine::CompareOffers(offers, horizon);
    } catch (const engine::OfferError& error) {
        const QString why = exporting::OfferErrorText(error, exporting::Wording::Original);
        if (!error.offer())
            throw UsageError("--" + kHorizon.toStdString() + ": " + why.toStdString());
        const auto index = static_cast<qsizetype>(*error.offer());
        // ReadOffers chose its source by this option too, so the index is applied to the list the
        // offers came from. Index 1 gives comparison.offers[1] for a file, or the text of the
        // second --offer.
        if (!parser.isSet(kOffer))
            RefuseFileValue(parser, QStringLiteral("comparison.offers[%1]").arg(index), why);
        RefuseOffer(parser.values(kOffer).at(index), why.toStdString());
    }
}

}  // namespace

// QT_TRANSLATE_NOOP only marks a text for the translation tools; say() supplies the wording when
// the command is built. Parsing and calculation wait in the lambda until it is called with a
// parser.
CliCommand CompareCommand(const HelpTranslator& say) {
    return {
        QStringLiteral("compare"),
        QStringLiteral("[--file FILE] --offer loan=L,rate=R,months=N[,points=P][,fees=F]"
                       "[,financed-fees=G][,name=TEXT] --offer ... [--horizon MONTHS] [--csv]"),
        say(QT_TRANSLATE_NOOP(
            "CommandLine",
            "Compares two to four loan offers as File > Compare Offers does, without "
            "opening a window: a line of column names, then a line per offer, "
            "tab-separated, then a line that says which offer is cheapest when.")),
        {
            LoanFileOption(say(QT_TRANSLATE_NOOP(
                "CommandLine",
                "A loan file saved by Tarnquist: its offers and horizon are compared; --offer "
                "given with it replaces all its offers, --horizon its horizon."))),
            QCommandLineOption(
                kOffer,
                say(QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "An offer: loan amount, annual rate in percent, term in months, "
                    "points in percent of the loan and fees paid at closing (default "
                    "0), fees added to the loan (default 0) and a name (default A, B, "
                    "C, D). Give it two to four times.")),
                QStringLiteral("KEY=VALUE,...")),
            QCommandLineOption(
                kHorizon,
                say(QT_TRANSLATE_NOOP("CommandLine",
                                      "Months the loan is kept before it is repaid or "
                                      "refinanced (default the longest term).")),
                QStringLiteral("MONTHS")),
            QCommandLineOption(QStringLiteral("csv"),
                               say(QT_TRANSLATE_NOOP("CommandLine",
                                                     "Prints the CSV file that the Compare Offers "
                                                     "window's Export CSV writes."))),
        },
        [](const QCommandLineParser& parser) {
            const std::optional<exporting::LoanFile> file = LoanFileOf(parser);
            // Points into `file`, so `file` has to live as long as `saved` is used. Null both
            // without --file and for a file without a comparison; RefuseWithoutPart tells the two
            // apart.
            const exporting::OfferSet* saved =
                file && file->comparison ? &*file->comparison : nullptr;
            const std::vector<engine::Offer> offers = ReadOffers(parser, saved);
            const engine::OfferComparison comparison = Compare(parser, offers, saved);
            if (parser.isSet(QStringLiteral("csv"))) return exporting::OfferCsv(comparison, offers);
            return exporting::OfferText(comparison, offers, RegionalFromSystem(),
                                        exporting::Wording::Original);
        },
    };
}
