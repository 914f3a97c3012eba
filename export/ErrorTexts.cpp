/*
 * Turns the engine's refusal values into sentences in the wording the caller asks for. Each public
 * function takes a reason, picks its English source text in one of the switch functions and passes
 * that text to Worded together with the shared context. Numbers are filled in only after the
 * wording, so a translation can place them where its grammar needs them. An offer refused because
 * its loan is not repaid borrows the sentence of the repayment schedule.
 */
#include "export/ErrorTexts.h"

#include <QtGlobal>

namespace exporting {
namespace {

// Has to equal the literal context in the QT_TRANSLATE_NOOP calls below: the macro only marks a
// text for lupdate, and the lookup at run time uses this constant.
constexpr const char* kContext = "ErrorTexts";

const char* NotRepaidSource(engine::NotRepaidReason reason) {
    using Reason = engine::NotRepaidReason;
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a reason without a case. The last case breaks to the return at the end, which gives
    // every path a sentence.
    switch (reason) {
        case Reason::NegativeRate:
            return QT_TRANSLATE_NOOP(
                "ErrorTexts",
                "The rate is negative. A repayment schedule needs a rate of 0% or more.");
        case Reason::RateTooLarge:
            return QT_TRANSLATE_NOOP("ErrorTexts",
                                     "The rate is too large for a repayment schedule.");
        case Reason::AmountsTooLarge:
            return QT_TRANSLATE_NOOP("ErrorTexts",
                                     "The amounts are too large for a repayment schedule.");
        case Reason::NoLoan:
            return QT_TRANSLATE_NOOP(
                "ErrorTexts", "The loan amount is not above 0.00: there is nothing to repay.");
        case Reason::PaymentTooSmall:
            return QT_TRANSLATE_NOOP("ErrorTexts",
                                     "The payment is not above the first month's interest, so the "
                                     "loan is never repaid.");
        case Reason::NoTerm:
            return QT_TRANSLATE_NOOP(
                "ErrorTexts",
                "The term is 0 months. A repayment schedule needs a term of at least one month.");
        case Reason::TooLong:
            break;
    }
    return QT_TRANSLATE_NOOP(
        "ErrorTexts",
        "The loan takes more than 1200 months to repay. No schedule is shown for it.");
}

const char* PlanSource(engine::PlanError::Problem problem) {
    using Problem = engine::PlanError::Problem;
    // Only the sentences for ExtraAfterTerm and OneOffOutsideTerm hold %1 and %2. A further
    // sentence with markers also has to be let through to the arg calls in PlanErrorText.
    switch (problem) {
        case Problem::NoFirstPaymentDate:
            return QT_TRANSLATE_NOOP(
                "ErrorTexts", "The first payment date is not a date from the year 1 to 9899.");
        case Problem::NegativeExtra:
            return QT_TRANSLATE_NOOP("ErrorTexts", "An extra payment is negative.");
        case Problem::ExtraTooLarge:
            return QT_TRANSLATE_NOOP("ErrorTexts",
                                     "An extra payment is too large for a repayment schedule.");
        case Problem::ExtraBeforeMonth1:
            return QT_TRANSLATE_NOOP("ErrorTexts", "The extra each month starts before month 1.");
        case Problem::ExtraAfterTerm:
            return QT_TRANSLATE_NOOP(
                "ErrorTexts",
                "The extra each month starts in month %1, after the term of %2 months.");
        case Problem::OneOffOutsideTerm:
            break;
    }
    return QT_TRANSLATE_NOOP(
        "ErrorTexts", "A one-off extra payment falls in month %1, outside the term of %2 months.");
}

const char* OfferSource(engine::OfferProblem problem) {
    using Problem = engine::OfferProblem;
    // The limits are part of the sentences, as in "from 1 to 999 months", so they do not follow a
    // change of the engine's constants by themselves.
    switch (problem) {
        case Problem::OfferCount:
            return QT_TRANSLATE_NOOP("ErrorTexts", "Compare two to four offers.");
        case Problem::HorizonRange:
            return QT_TRANSLATE_NOOP("ErrorTexts",
                                     "The horizon must be from 0 to 1200 months (100 years).");
        case Problem::NoLoan:
            return QT_TRANSLATE_NOOP("ErrorTexts", "The loan amount is not above 0.00.");
        case Problem::LoanTooLarge:
            return QT_TRANSLATE_NOOP(
                "ErrorTexts", "The loan amount is too large: it must be below 10,000,000,000,000.");
        case Problem::RateRange:
            return QT_TRANSLATE_NOOP("ErrorTexts", "The rate must be from 0% to 100%.");
        case Problem::TermRange:
            return QT_TRANSLATE_NOOP("ErrorTexts", "The term must be from 1 to 999 months.");
        case Problem::PointsRange:
            return QT_TRANSLATE_NOOP("ErrorTexts", "The points must be from 0% to less than 100%.");
        case Problem::NegativeClosingFees:
            return QT_TRANSLATE_NOOP("ErrorTexts", "The fees paid at closing are negative.");
        case Problem::ClosingFeesTooLarge:
            return QT_TRANSLATE_NOOP("ErrorTexts", "The fees paid at closing are too large.");
        case Problem::NegativeFinancedFees:
            return QT_TRANSLATE_NOOP("ErrorTexts", "The fees added to the loan are negative.");
        case Problem::FinancedLoanTooLarge:
            return QT_TRANSLATE_NOOP("ErrorTexts",
                                     "The loan with the fees added to it is too large.");
        case Problem::NoAmountFinanced:
            return QT_TRANSLATE_NOOP(
                "ErrorTexts",
                "The points and the fees paid at closing leave no amount financed: they must be "
                "less than the loan amount.");
        case Problem::LoanTooSmallForPayment:
            return QT_TRANSLATE_NOOP(
                "ErrorTexts",
                "The loan is too small for a payment of at least 0.01 over this term.");
        // NotRepaid shares this sentence only to complete the switch: OfferErrorText answers that
        // problem before it calls this function.
        case Problem::PaymentNotAboveInterest:
        case Problem::NotRepaid:
            break;
    }
    return QT_TRANSLATE_NOOP(
        "ErrorTexts",
        "At this rate over this term the payment does not exceed the first month's interest: "
        "shorten the term or lower the rate.");
}

}  // namespace

QString NotRepaidText(engine::NotRepaidReason reason, Wording wording) {
    return Worded(wording, kContext, NotRepaidSource(reason));
}

QString PlanErrorText(const engine::PlanError& error, Wording wording) {
    using Problem = engine::PlanError::Problem;
    const QString text = Worded(wording, kContext, PlanSource(error.problem));
    // The other sentences have no markers, and QString::arg prints a warning when it finds none to
    // replace.
    if (error.problem != Problem::OneOffOutsideTerm && error.problem != Problem::ExtraAfterTerm)
        return text;
    // Each arg call replaces the lowest-numbered marker left, so the month has to come before the
    // term: month 400 and term 360 give "starts in month 400, after the term of 360 months".
    return text.arg(error.month).arg(error.term);
}

QString OfferErrorText(const engine::OfferError& error, Wording wording) {
    // This problem carries a reason of its own, which says more than the general sentence in
    // OfferSource; notRepaid() is read for no other problem.
    if (error.problem() == engine::OfferProblem::NotRepaid)
        return NotRepaidText(error.notRepaid(), wording);
    return Worded(wording, kContext, OfferSource(error.problem()));
}

}  // namespace exporting
