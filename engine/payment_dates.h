#pragma once

// The calendar of a repayment schedule: payments fall on the same day of every
// month, and a month too short for that day pays on its last day instead.

#include <chrono>
#include <cstdint>

namespace engine {

using Date = std::chrono::year_month_day;

// Whether a schedule can start on the date: a real date from year 1 to 9899, so
// that a hundred years of payments still end in a four-digit year.
bool IsFirstPaymentDate(Date date);

// The date of payment `month` (1 is the first payment): the first payment's day
// in the month month - 1 months later, clamped to that month's last day, so 31
// January is followed by 28 or 29 February and then 31 March.
Date PaymentDate(Date firstPayment, int32_t month);

// The payment month a date belongs to: the month whose payment falls in the
// same calendar month, whatever the day. Dates in calendar months before the
// first payment give 0 or less.
int32_t PaymentMonthOf(Date firstPayment, Date date);

}  // namespace engine
