#pragma once
// Checks of request values: each returns false for a value that must be refused.

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmont {

// Well-formed UTF-8 without control characters.
bool IsPlainText(std::string_view text);
// A finish time in seconds: a finite decimal number above 0 and at most kMaxScoreSeconds.
std::optional<double> ParseScore(std::string_view text);
// A positive decimal id without sign or blanks.
std::optional<int64_t> ParseId(std::string_view text);
// "{hours}h{minutes}m", each a signed whole number, e.g. 0h0m, 5h30m, -3h-30m.
bool IsUtcOffset(std::string_view text);

inline constexpr double kMaxScoreSeconds = 3600;

} // namespace velmont
