#pragma once
// The one home of number and date text. The game writes and reads every number and date that a
// player sees or that is saved in the en-GB form: "12,345", "0.5", "31/12/2024 23:59:59".

#include "engine/core/date_time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng::culture {

// Whole numbers with a comma between groups of three digits: "-1,234,567".
std::string FormatThousands(int64_t value);
// Whole numbers without separators: "-1234567".
std::string FormatInt(int64_t value);

// The short form of a real: the fewest digits that read back as the same value, in plain
// notation unless the decimal exponent is at least 15 (double) or 7 (float), or below -4, where
// it is written as "1.5E+20" / "1E-05". Infinity and NaN are "Infinity", "-Infinity", "NaN".
std::string FormatReal(double value);
std::string FormatReal(float value);

// Fixed decimals, no separators ("3.14" for 2 decimals), rounded half away from zero on the
// value's exact digits. decimals is held within 0..15.
std::string FormatFixed(double value, int decimals);
// As FormatFixed but with thousands separators in the whole part: "12,345.60".
std::string FormatThousandsFixed(double value, int decimals);

// Whole numbers as the game reads them: optional blanks around, an optional "+" or "-", then
// decimal digits only. Fails on anything else and on values outside the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

// Reals: optional blanks around, an optional sign, digits with optional commas between groups
// in the whole part, an optional "." with digits, an optional exponent ("e-3", "E+07"); also
// "Infinity", "-Infinity" and "NaN". A float that overflows reads as infinity, as it would
// when converted.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The date's default text: "dd/MM/yyyy HH:mm:ss" (milliseconds are dropped).
std::string FormatDateTime(DateTime value);
// Short date and short time parts of it: "dd/MM/yyyy" and "HH:mm".
std::string FormatDate(DateTime value);
std::string FormatTime(DateTime value);

// Reads "d/M/yyyy" optionally followed by a time "H:mm", "H:mm:ss" or "H:mm:ss.fff", one or two
// digits for day, month and hour, with blanks around. Fails on an invalid date or time.
std::optional<DateTime> ParseDateTime(std::string_view text);

// ISO 8601 as servers write it: "yyyy-MM-dd", then optionally "T" (or one blank) and
// "HH:mm", "HH:mm:ss" or "HH:mm:ss.fraction" (milliseconds kept, further digits dropped), then
// optionally a zone: "Z" or an offset "+HH:mm", "+HHmm", "+HH" (or "-"). Blanks around are
// allowed. `written` is the date and time as written; `offset` the zone's distance from UTC,
// empty when the text names no zone.
struct IsoDateTime {
    DateTime written;
    std::optional<TimeSpan> offset;
};
std::optional<IsoDateTime> ParseIsoDateTime(std::string_view text);
// The same, as a date and time in a zone `localOffset` ahead of UTC: a text with a zone is
// converted, one without is taken as local already.
std::optional<DateTime> ParseIsoDateTimeAsLocal(std::string_view text, TimeSpan localOffset);
// "yyyy-MM-ddTHH:mm:ss.fffZ" of a UTC date and time.
std::string FormatIsoDateTimeUtc(DateTime utc);

} // namespace eng::culture
