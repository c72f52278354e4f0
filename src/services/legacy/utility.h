#pragma once
// An older static utility set: grouped numbers, rounding forms, short names and word wrapping.

#include <string>
#include <string_view>

namespace fq::WFSharedScripts::Utility {

std::string NumberWithCommas(long long value);
// 0 below the target, else the largest multiple of target not above the value; 0 for a target
// of 0 or less.
float RoundToNumber(float value, float target);
// The name if it fits; else "First S." (two words at least); if that still does not fit, or the
// name is one word, its first `length` characters.
std::string ShortenName(std::string_view name, size_t length);
// Truncated toward zero, plus 1 when the value is above that.
int RoundUp(float value);
// Truncated toward zero, plus 1 when the value exceeds that by more than 0.5.
int RoundFloatToInt(float value);
// Halves to even at `digits` decimals; a negative count rounds to tens, hundreds ... Digits
// outside -15..15 throw std::out_of_range.
double Round(double value, int digits);
std::string ScrambleString(std::string_view text);
std::string ScrambleStringFlip(std::string_view text);
// Lines cut into pieces of at most `width` characters at white space, each ended by "\n".
std::string WordWrap(std::string_view text, int width);
// Length of the piece of `text` from `position` that fits in `max`, ending before white space.
size_t BreakLine(std::string_view text, size_t position, size_t max);

} // namespace fq::WFSharedScripts::Utility
