#pragma once
// The event screens' texts of time: a race's finish time and the time left until an event ends.
// The hub's leaderboard and the race's result screen both print finish times through here.

#include "engine/core/date_time.h"

#include <string>

namespace fq {

// "mm:ss.fff" for a finish time in seconds. The time is rounded to the millisecond (ties to
// even) before it is split into minutes and seconds, so 59.9996 reads "01:00.000", never
// "00:60.000". No time (0 or less, or not a number) reads "--:--.--".
std::string FormatFinishTime(double seconds);

// The leaderboard's countdown: "Ends in 2 days 5 hours", "Ends in 3 hours 20 mins",
// "Ends in 45 mins", and "Ending Now" once no time is left.
std::string EventEndsInText(eng::TimeSpan left);
// Whether the countdown has reached "Ending Now" (the hub then asks for the events again).
bool EventHasEnded(eng::TimeSpan left);

} // namespace fq
