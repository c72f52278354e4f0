#include "online/events/event_time_text.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace fq {

std::string FormatEventTime(float seconds) {
    const double value = static_cast<double>(seconds);
    if (!std::isfinite(value) || value <= 0.0)
        return "00:00.000";
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    const double ms = std::nearbyint(std::fmin(value, 1.0e9) * 1000.0);
    const auto total = static_cast<int64_t>(ms);
    const int64_t minutes = total / 60'000;
    const int64_t rest = total % 60'000;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld.%03lld", static_cast<long long>(minutes),
                  static_cast<long long>(rest / 1000), static_cast<long long>(rest % 1000));
    return text;
}

} // namespace fq
