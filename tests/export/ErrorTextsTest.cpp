// The engine's refusals worded for the user: the English the windows and the
// command line have always shown, and a German text for each.

#include "export/ErrorTexts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <functional>
#include <vector>

namespace {

using engine::NotRepaidReason;
using engine::OfferError;
using engine::OfferField;
using engine::OfferProblem;
using engine::PlanError;
using exporting::Wording;

// Pairs one refusal with the English message expected for it. `text` is a callable, not a finished
// string, because the tests ask for the same reason in both wordings, and what Wording::Translated
// gives depends on the translator installed at the moment of the call. A string made while the
// list is built would be fixed before the German test installs its translator.
struct Worded {
    std::function<QString(Wording)> text;
    // Points to a string literal, so it stays valid as long as the static list that holds it.
    const char* english;
};

// The lambda captures the reason by value, because it is stored in a static list and called long
// after this function has returned.
Worded NotRepaid(NotRepaidReason reason, const char* english) {
    return {[reason](Wording w) { return exporting::NotRepaidText(reason, w); }, english};
}

// A PlanError carries its month and term along in the copy, so the text can be filled with them on
// each call.
Worded Plan(PlanError error, const char* english) {
    return {[error](Wording w) { return exporting::PlanErrorText(error, w); }, english};
}

Worded Offer(OfferError error, const char* english) {
    return {[error](Wording w) { return exporting::OfferErrorText(error, w); }, english};
}

// Gives each offer problem the same field and the same second argument. The expected messages name
// neither, so a rate problem raised on the Loan field must still speak of the rate. The nested
// reason decides the text only for OfferProblem::NotRepaid, whose message is the one NotRepaidText
// gives for that reason.
OfferError Refused(OfferProblem problem, NotRepaidReason notRepaid = NotRepaidReason::NoLoan) {
    return OfferError(OfferField::Loan, 1, problem, notRepaid);
}

// Every reason the engine gives, with the message it has always had.
const std::vector<Worded>& AllReasons() {
    using P = PlanError::Problem;
    using I = PlanError::Input;
    // Built on the first call and shared by both tests. A new reason needs an entry of its own
    // here to be tested in either language. The two numbers at the end of some plan errors are the
    // month and the term that fill the message: 361 and 360 become "starts in month 361, after the
    // term of 360 months".
    static const std::vector<Worded> all{
        NotRepaid(NotRepaidReason::NegativeRate,
                  "The rate is negative. A repayment schedule needs a rate of 0% or more."),
        NotRepaid(NotRepaidReason::RateTooLarge, "The rate is too large for a repayment schedule."),
        NotRepaid(NotRepaidReason::AmountsTooLarge,
                  "The amounts are too large for a repayment schedule."),
        NotRepaid(NotRepaidReason::NoLoan,
                  "The loan amount is not above 0.00: there is nothing to repay."),
        NotRepaid(NotRepaidReason::PaymentTooSmall,
                  "The payment is not above the first month's interest, so the loan is never "
                  "repaid."),
        NotRepaid(NotRepaidReason::NoTerm,
                  "The term is 0 months. A repayment schedule needs a term of at least one month."),
        NotRepaid(NotRepaidReason::TooLong,
                  "The loan takes more than 1200 months to repay. No schedule is shown for it."),
        Plan(PlanError(I::FirstPayment, P::NoFirstPaymentDate),
             "The first payment date is not a date from the year 1 to 9899."),
        Plan(PlanError(I::MonthlyExtra, P::NegativeExtra), "An extra payment is negative."),
        Plan(PlanError(I::OneOff, P::ExtraTooLarge),
             "An extra payment is too large for a repayment schedule."),
        Plan(PlanError(I::MonthlyExtraFrom, P::ExtraBeforeMonth1),
             "The extra each month starts before month 1."),
        Plan(PlanError(I::MonthlyExtraFrom, P::ExtraAfterTerm, 361, 360),
             "The extra each month starts in month 361, after the term of 360 months."),
        Plan(PlanError(I::OneOff, P::OneOffOutsideTerm, 1361, 360),
             "A one-off extra payment falls in month 1361, outside the term of 360 months."),
        Offer(OfferError(OfferField::Count, std::nullopt, OfferProblem::OfferCount),
              "Compare two to four offers."),
        Offer(OfferError(OfferField::Horizon, std::nullopt, OfferProblem::HorizonRange),
              "The horizon must be from 0 to 1200 months (100 years)."),
        Offer(Refused(OfferProblem::NoLoan), "The loan amount is not above 0.00."),
        Offer(Refused(OfferProblem::LoanTooLarge),
              "The loan amount is too large: it must be below 10,000,000,000,000."),
        Offer(Refused(OfferProblem::RateRange), "The rate must be from 0% to 100%."),
        Offer(Refused(OfferProblem::TermRange), "The term must be from 1 to 999 months."),
        Offer(Refused(OfferProblem::PointsRange), "The points must be from 0% to less than 100%."),
        Offer(Refused(OfferProblem::NegativeClosingFees), "The fees paid at closing are negative."),
        Offer(Refused(OfferProblem::ClosingFeesTooLarge),
              "The fees paid at closing are too large."),
        Offer(Refused(OfferProblem::NegativeFinancedFees),
              "The fees added to the loan are negative."),
        Offer(Refused(OfferProblem::FinancedLoanTooLarge),
              "The loan with the fees added to it is too large."),
        Offer(Refused(OfferProblem::NoAmountFinanced),
              "The points and the fees paid at closing leave no amount financed: they must be "
              "less than the loan amount."),
        Offer(Refused(OfferProblem::LoanTooSmallForPayment),
              "The loan is too small for a payment of at least 0.01 over this term."),
        Offer(Refused(OfferProblem::PaymentNotAboveInterest),
              "At this rate over this term the payment does not exceed the first month's "
              "interest: shorten the term or lower the rate."),
        Offer(Refused(OfferProblem::NotRepaid, NotRepaidReason::AmountsTooLarge),
              "The amounts are too large for a repayment schedule."),
    };
    return all;
}

// Needs a process with no translator installed, which is why the German test removes its own at
// the end.
TEST(ErrorTexts, EveryReasonKeepsItsEnglishMessage) {
    for (const Worded& reason : AllReasons()) {
        // toStdString makes one side a std::string, so EXPECT_EQ compares the characters and not
        // two pointers.
        EXPECT_EQ(reason.text(Wording::Original).toStdString(), reason.english);
        // Without a translation the translated wording falls back to the English source text, so a
        // user without a language file still gets a full message.
        EXPECT_EQ(reason.text(Wording::Translated).toStdString(), reason.english)
            << "no translation is loaded";
    }
}

// The translator is installed for the whole application, so from there until its removal both
// wordings are asked for under the same conditions, and only the Wording argument can make the
// difference.
TEST(ErrorTexts, EveryReasonHasAGermanTextAndTheCommandLineStaysEnglish) {
    QTranslator german;
    // The compiled translation must lie in the folder of the test executable. The assertion ends
    // the test before anything is installed; going on without the file would only report every
    // message as untranslated.
    ASSERT_TRUE(
        german.load(QCoreApplication::applicationDirPath() + QStringLiteral("/tarnquist_de.qm")));
    QCoreApplication::installTranslator(&german);
    for (const Worded& reason : AllReasons()) {
        // Adds the English message to each failure inside the loop, which tells the entries apart.
        SCOPED_TRACE(reason.english);
        const QString translated = reason.text(Wording::Translated);
        EXPECT_FALSE(translated.isEmpty());
        // A text missing from the German file falls back to English, so equality here means that
        // the translation is absent.
        EXPECT_NE(translated.toStdString(), reason.english);
        // A placeholder still visible means that the translation and the values filled into it do
        // not match.
        EXPECT_FALSE(translated.contains(QStringLiteral("%1")) ||
                     translated.contains(QStringLiteral("%2")))
            << translated.toStdString();
        // Asked while the German translator is installed, which shows that the original wording
        // passes it by.
        EXPECT_EQ(reason.text(Wording::Original).toStdString(), reason.english);
    }
    // The two plan errors whose text holds two numbers. The month is 1361 because a number of four
    // digits also shows grouping: "1.361" would not contain "1361" and would fail.
    for (const PlanError& error :
         {PlanError(PlanError::Input::OneOff, PlanError::Problem::OneOffOutsideTerm, 1361, 360),
          PlanError(PlanError::Input::MonthlyExtraFrom, PlanError::Problem::ExtraAfterTerm, 1361,
                    360)}) {
        // Both numbers must survive the translation, whatever order the German sentence puts them
        // in.
        const QString outside = exporting::PlanErrorText(error, Wording::Translated);
        EXPECT_TRUE(outside.contains(QStringLiteral("1361")) &&
                    outside.contains(QStringLiteral("360")))
            << outside.toStdString();
    }
    // Later tests in the same process expect English again.
    QCoreApplication::removeTranslator(&german);
}

}  // namespace
