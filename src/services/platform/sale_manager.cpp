/*
 * Works out weekend sale days and countdown texts from the time passed in.
 */
#include "services/platform/sale_manager.h"

#include <fmt/format.h>

namespace fq::SaleManager {

namespace {
std::string Format(eng::TimeSpan span) {
    return fmt::format("{} DAYS {:02}:{:02}:{:02}", span.Days(), span.Hours(), span.Minutes(),
                       span.Seconds());
}
} // namespace

bool IsSaleDay(eng::DateTime now) {
    const eng::DayOfWeek day = now.DayOfWeek();
    return day == eng::DayOfWeek::Saturday || day == eng::DayOfWeek::Sunday;
}

eng::DateTime Next(eng::DateTime date, eng::DayOfWeek dayOfWeek) {
    // Adding 7 keeps the remainder from going negative: a difference of -5 gives 2 days.
    int days = (static_cast<int>(dayOfWeek) - static_cast<int>(date.DayOfWeek()) + 7) % 7;
    if (days == 0)
        days = 7;
    return date.AddDays(days);
}

std::string TimeUntilSaleEnd(eng::DateTime now) {
    // Saturday 18:00 gives "1 DAYS 06:00:00".
    const eng::DateTime end = Next(now.Date(), eng::DayOfWeek::Monday);
    return Format({end.milliseconds - now.milliseconds});
}

std::string TimeUntilNextSale(eng::DateTime now) {
    // On a Saturday this is the one a week later: 18:00 gives "6 DAYS 06:00:00".
    const eng::DateTime start = Next(now.Date(), eng::DayOfWeek::Saturday);
    return Format({start.milliseconds - now.milliseconds});
}

} // namespace fq::SaleManager
