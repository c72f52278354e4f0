#pragma once
// The one way event race times are written: minutes and seconds to the millisecond.

#include <string>

namespace fq {

// "mm:ss.fff". The time is rounded to the millisecond (halves to even) before it is split, so a
// time just under a whole minute reads as that minute ("01:00.000", never "00:60.000").
// Negative or non-finite times read as "00:00.000".
std::string FormatEventTime(float seconds);

} // namespace fq
