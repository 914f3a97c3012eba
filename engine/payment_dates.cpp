#include "engine/payment_dates.h"

#include <algorithm>

namespace engine {

bool IsFirstPaymentDate(Date date) {
    return date.ok() && date.year() >= std::chrono::year{1} &&
           date.year() <= std::chrono::year{9899};
}

Date PaymentDate(Date firstPayment, int32_t month) {
    using namespace std::chrono;
    const year_month paid = firstPayment.year() / firstPayment.month() + months{month - 1};
    return paid / std::min(firstPayment.day(), (paid / last).day());
}

int32_t PaymentMonthOf(Date firstPayment, Date date) {
    const int32_t years = static_cast<int>(date.year()) - static_cast<int>(firstPayment.year());
    const int32_t months = static_cast<int32_t>(static_cast<unsigned>(date.month())) -
                           static_cast<int32_t>(static_cast<unsigned>(firstPayment.month()));
    return years * 12 + months + 1;
}

}  // namespace engine
