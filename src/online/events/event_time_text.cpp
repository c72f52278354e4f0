#include "online/events/event_time_text.h"

#include "engine/core/rounding.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace fq {

std::string FormatFinishTime(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds))
        return "--:--.--";
    // Whole milliseconds first: splitting an unrounded time lets 59.9996 round up to "60.000"
    // inside its minute.
    const auto ms = static_cast<int64_t>(eng::RoundHalfEven(seconds * 1000.0));
    const int64_t minutes = ms / 60'000;
    const int64_t rest = ms % 60'000;
    return fmt::format("{:02}:{:02}.{:03}", minutes, rest / 1000, rest % 1000);
}

bool EventHasEnded(eng::TimeSpan left) {
    return !(left.TotalHours() > 0.0);
}

std::string EventEndsInText(eng::TimeSpan left) {
    if (left.TotalDays() > 1.0)
        return fmt::format("Ends in {} days {} hours", left.Days(), left.Hours());
    if (left.TotalHours() > 1.0)
        return fmt::format("Ends in {} hours {} mins", static_cast<int>(left.TotalHours()), left.Minutes());
    // Whole minutes, as the hours form takes whole hours: exactly one hour left reads
    // "60 mins", not "0 mins".
    if (!EventHasEnded(left))
        return fmt::format("Ends in {} mins", static_cast<int>(left.TotalMinutes()));
    return "Ending Now";
}

} // namespace fq
