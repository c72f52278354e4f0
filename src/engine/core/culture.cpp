/*
 * Writes numbers and dates as text and reads them back, through small file-local helpers that the
 * public functions wrap. Number output takes its digits from the standard library, then places
 * sign, separators and exponent itself. Real input is scanned first, so that from_chars sees a
 * text already stripped of sign and commas. The date readers walk one position through the trimmed
 * text, check ranges before they call DateTime::FromParts, and refuse leftover characters. No
 * state is kept between calls, and a failed read gives nullopt.
 */
#include "engine/core/culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace eng::culture {

namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only the view shrinks, so the result still points into the caller's text; a text of blanks alone
// ends up empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Folds the ASCII letters A to Z only; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y)
            return false;
    }
    return true;
}

// Puts a comma between every group of three digits of a run of digits.
std::string GroupDigits(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the count of digits left is a multiple of three: "1234567" has 6
        // left at i = 1 and 3 left at i = 4, giving "1,234,567". The test i > 0 keeps "123" from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// The digits of |value| rounded half away from zero to `decimals`, as "whole" and "fraction".
void FixedDigits(double value, int decimals, std::string& whole, std::string& fraction) {
    // Enough extra digits that the printed text holds the exact tail that decides the rounding.
    constexpr int kExtra = 30;
    // The sign is left to the caller, so rounding the magnitude up means rounding away from zero.
    const double magnitude = std::fabs(value);
    decimals = std::clamp(decimals, 0, 60);
    // The largest double has 309 whole digits; 90 decimals at most follow.
    char buffer[420];
    const int size = std::snprintf(buffer, sizeof buffer, "%.*f", decimals + kExtra, magnitude);
    // snprintf returns a negative number on failure and the full length needed when the text is
    // cut, so the length is held within the buffer.
    std::string text(buffer, static_cast<size_t>(std::clamp(size, 0, static_cast<int>(sizeof buffer) - 1)));
    const size_t point = text.find('.');
    // Without the point, a carry can run from the fraction straight into the whole part.
    std::string digits = text.substr(0, point) + text.substr(point + 1);
    const size_t keep = point + static_cast<size_t>(decimals);
    // The first dropped digit alone decides. 2.675 is stored as 2.67499999..., so with 2 decimals
    // that digit is '4' and the result is 2.67.
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        size_t i = digits.size();
        // Carries leftwards through nines. With 9.996 and 2 decimals the kept digits "999" become
        // "000", then a '1' goes in front: "1000".
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0)
                digits.insert(digits.begin(), '1');
        }
    }
    // Measured from the end because a carry may have added a digit: "1000" with 2 decimals splits
    // into "10" and "00".
    const size_t wholeLength = digits.size() - static_cast<size_t>(decimals);
    whole = digits.substr(0, wholeLength);
    fraction = digits.substr(wholeLength);
    if (whole.empty())
        whole = "0";
}

std::string Fixed(double value, int decimals, bool thousands) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    std::string whole, fraction;
    FixedDigits(value, decimals, whole, fraction);
    // Judged on the rounded digits, so that -0.001 with 2 decimals is written "0.00" and not
    // "-0.00".
    const bool allZero = whole.find_first_not_of('0') == std::string::npos &&
                         fraction.find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !allZero ? "-" : "";
    out += thousands ? GroupDigits(whole) : whole;
    if (decimals > 0)
        out += "." + fraction;
    return out;
}

// Takes the shortest digits that to_chars finds for T and lays them out anew. The type matters:
// 0.1f gives "0.1" as a float, but would give "0.10000000149011612" once widened to double.
template <class T> std::string ShortReal(T value, int plainExponentLimit) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    std::string out;
    // The sign comes from the text rather than from a comparison with zero, so negative zero is
    // written "-0".
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = 0;
    // from_chars reads a minus sign but rejects a plus, so a '+' after the 'e' is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    if (digits == "0")
        exponent = 0;
    // 0.0001 has exponent -4 and stays plain, while 0.00001 becomes "1E-05".
    if (exponent >= plainExponentLimit || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent >= 0) {
        // The whole part has one digit more than the exponent says. 1500 has digits "15" and
        // exponent 3, so two zeros fill up the four places; 1234.5 has digits "12345" and gets its
        // point after the fourth.
        const size_t wholeLength = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= wholeLength) {
            out += digits + std::string(wholeLength - digits.size(), '0');
        } else {
            out += digits.substr(0, wholeLength) + "." + digits.substr(wholeLength);
        }
    } else {
        // For 0.00012 the digits are "12" and the exponent is -4, so three zeros follow the point.
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

// Takes off one sign, then demands digits up to the end, so "- 5", "1,000" and a sign alone all
// fail.
template <class T> std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Accumulate downwards so that the most negative value fits.
    T value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        const T digit = static_cast<T>(c - '0');
        // Tested before multiplying, since signed overflow is undefined. For a 32-bit int at
        // -214748364, digit 8 passes and reaches -2147483648, but digit 9 moves the bound to
        // -214748363 and fails.
        if (value < (std::numeric_limits<T>::min() + digit) / 10)
            return std::nullopt;
        value = static_cast<T>(value * 10 - digit);
    }
    if (!negative) {
        // The lowest value has no positive counterpart, so a 32-bit int refuses "2147483648" but
        // reads "-2147483648".
        if (value == std::numeric_limits<T>::min())
            return std::nullopt;
        value = static_cast<T>(-value);
    }
    return value;
}

// Scans the text once to check its form and to build `clean`, then lets from_chars convert that.
// Reading directly into T means a float is rounded once, not a second time by way of double.
template <class T> std::optional<T> ParseRealAs(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsNoCase(body, "Infinity"))
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    // Compares the text with its sign still on, so "-NaN" falls through to the digit scan and
    // fails there.
    if (EqualsNoCase(text, "NaN"))
        return std::numeric_limits<T>::quiet_NaN();

    std::string clean;
    size_t i = 0;
    int wholeDigits = 0, fractionDigits = 0, leadingZeros = 0;
    bool seenNonZero = false;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (IsDigit(c)) {
            clean += c;
            ++wholeDigits;
            if (c != '0')
                seenNonZero = true;
            else if (!seenNonZero)
                ++leadingZeros;
        } else if (c == ',' && wholeDigits > 0) {
            // Group sizes are not checked: "1,2,3" reads as 123. A comma before the first digit
            // ends the scan instead, so ",5" fails.
            continue;
        } else {
            break;
        }
    }
    int fractionLeadingZeros = 0;
    if (i < body.size() && body[i] == '.') {
        clean += '.';
        for (++i; i < body.size() && IsDigit(body[i]); ++i) {
            clean += body[i];
            ++fractionDigits;
            if (body[i] != '0')
                seenNonZero = true;
            else if (!seenNonZero)
                ++fractionLeadingZeros;
        }
    }
    // Either side of the point may be empty, but not both: "5." and ".5" pass, "." fails.
    if (wholeDigits + fractionDigits == 0)
        return std::nullopt;
    int exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            clean += body[i++];
        const size_t start = i;
        while (i < body.size() && IsDigit(body[i]))
            clean += body[i++];
        // An 'e' must be followed by a digit, so "1e" and "1e+" fail.
        if (i == start)
            return std::nullopt;
        // The exponent's value matters only when from_chars reports out of range. A run of more
        // than nine digits is replaced by 999999999, which fits an int and leaves room for the
        // digit counts added below.
        const std::string_view expText = body.substr(start, i - start);
        const auto parsed = ParseWhole<int>(expText.size() > 9 ? std::string_view("999999999") : expText);
        exponent = parsed.value_or(0) * (body[start - 1] == '-' ? -1 : 1);
    }
    if (i != body.size())
        return std::nullopt;

    T value{};
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow by the position of the first significant digit.
        const int magnitude = wholeDigits > leadingZeros ? wholeDigits - leadingZeros + exponent
                                                         : -fractionLeadingZeros + exponent;
        value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    } else if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) {
        return std::nullopt;
    }
    // Negating last also keeps the sign of zero: "-0" reads as negative zero.
    return negative ? -value : value;
}

// Writes the last two digits, padded with a zero: 7 gives "07", and hundreds are dropped.
void Append2(std::string& out, int v) {
    out += static_cast<char>('0' + v / 10 % 10);
    out += static_cast<char>('0' + v % 10);
}

// Reads 1..maxDigits digits at text[pos].
bool ReadNumber(std::string_view text, size_t& pos, int maxDigits, int& value) {
    const size_t start = pos;
    value = 0;
    // Stops after maxDigits even if more digits follow; the leftover digit then fails the caller's
    // next check.
    while (pos < text.size() && IsDigit(text[pos]) && static_cast<int>(pos - start) < maxDigits)
        value = value * 10 + (text[pos++] - '0');
    return pos > start;
}

} // namespace

std::string FormatInt(int64_t value) {
    return std::to_string(value);
}

std::string FormatThousands(int64_t value) {
    std::string digits = std::to_string(value);
    // The sign is set aside because GroupDigits would count it as a digit and turn -123456 into
    // "-,123,456".
    if (digits.front() == '-')
        return "-" + GroupDigits(std::string_view(digits).substr(1));
    return GroupDigits(digits);
}

std::string FormatReal(double value) {
    return ShortReal(value, 15);
}
std::string FormatReal(float value) {
    return ShortReal(value, 7);
}

std::string FormatFixed(double value, int decimals) {
    return Fixed(value, decimals, false);
}
std::string FormatThousandsFixed(double value, int decimals) {
    return Fixed(value, decimals, true);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<int64_t>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseRealAs<double>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseRealAs<float>(text);
}

std::string FormatDate(DateTime value) {
    std::string out;
    out.reserve(10);
    Append2(out, value.Day());
    out += '/';
    Append2(out, value.Month());
    out += '/';
    // Append2 writes two digits, so the year goes out in halves: 2024 as 20 and 24.
    const int year = value.Year();
    Append2(out, year / 100);
    Append2(out, year % 100);
    return out;
}

std::string FormatTime(DateTime value) {
    std::string out;
    Append2(out, value.Hour());
    out += ':';
    Append2(out, value.Minute());
    return out;
}

std::string FormatDateTime(DateTime value) {
    std::string out = FormatDate(value) + " " + FormatTime(value) + ":";
    Append2(out, value.Second());
    return out;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    text = Trim(text);
    size_t pos = 0;
    int day = 0, month = 0, year = 0;
    // The bounds test must come before text[pos++], which both compares the separator and steps
    // past it.
    if (!ReadNumber(text, pos, 2, day) || pos >= text.size() || text[pos++] != '/')
        return std::nullopt;
    if (!ReadNumber(text, pos, 2, month) || pos >= text.size() || text[pos++] != '/')
        return std::nullopt;
    const size_t yearStart = pos;
    // ReadNumber is content with fewer digits, so the distance moved is checked too: "1/2/24"
    // fails.
    if (!ReadNumber(text, pos, 4, year) || pos - yearStart != 4)
        return std::nullopt;
    if (!DateTime::IsValidDate(year, month, day))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    // A date alone keeps the zeros set above, which means midnight.
    if (pos < text.size()) {
        if (!IsBlank(text[pos]))
            return std::nullopt;
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
        if (!ReadNumber(text, pos, 2, hour) || pos >= text.size() || text[pos++] != ':')
            return std::nullopt;
        if (!ReadNumber(text, pos, 2, minute))
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadNumber(text, pos, 2, second))
                return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                const size_t start = pos;
                // Each digit is worth a tenth of the one before: ".5" gives 500, and ".1234567"
                // gives 100 + 20 + 3, after which scale is 0. An eighth digit stays unread and
                // fails the end check below.
                int scale = 100;
                while (pos < text.size() && IsDigit(text[pos]) && pos - start < 7) {
                    millisecond += (text[pos++] - '0') * scale;
                    scale /= 10;
                }
                if (pos == start)
                    return std::nullopt;
            }
        }
        if (pos != text.size() || hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
    }
    return DateTime::FromParts(year, month, day, hour, minute, second, millisecond);
}

namespace {

// Exactly `digits` digits at text[pos].
bool ReadFixed(std::string_view text, size_t& pos, int digits, int& value) {
    // Unlike ReadNumber this refuses a short run, so "5" fails where two digits are due. `pos` may
    // have moved on failure; the callers give up at that point.
    value = 0;
    for (int i = 0; i < digits; ++i, ++pos) {
        if (pos >= text.size() || !IsDigit(text[pos]))
            return false;
        value = value * 10 + (text[pos] - '0');
    }
    return true;
}

} // namespace

std::optional<IsoDateTime> ParseIsoDateTime(std::string_view text) {
    text = Trim(text);
    size_t pos = 0;
    int year = 0, month = 0, day = 0;
    if (!ReadFixed(text, pos, 4, year) || pos >= text.size() || text[pos++] != '-' ||
        !ReadFixed(text, pos, 2, month) || pos >= text.size() || text[pos++] != '-' ||
        !ReadFixed(text, pos, 2, day))
        return std::nullopt;
    if (year < 1 || !DateTime::IsValidDate(year, month, day))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    // With no separator the time stays midnight and the zone is still looked for, so "2024-05-06Z"
    // is accepted.
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ' ')) {
        ++pos;
        if (!ReadFixed(text, pos, 2, hour) || pos >= text.size() || text[pos++] != ':' ||
            !ReadFixed(text, pos, 2, minute))
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadFixed(text, pos, 2, second))
                return std::nullopt;
            if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
                ++pos;
                const size_t start = pos;
                int scale = 100;
                // The run may be of any length, since scale reaches 0 after three digits and later
                // ones add nothing.
                while (pos < text.size() && IsDigit(text[pos])) {
                    millisecond += (text[pos++] - '0') * scale;
                    scale /= 10;
                }
                if (pos == start)
                    return std::nullopt;
            }
        }
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
    }
    IsoDateTime result;
    result.written = DateTime::FromParts(year, month, day, hour, minute, second, millisecond);
    if (pos < text.size()) {
        if (text[pos] == 'Z' || text[pos] == 'z') {
            ++pos;
            // A zero offset is stored rather than left empty, so that ParseIsoDateTimeAsLocal
            // converts a UTC text instead of taking it as local.
            result.offset = TimeSpan{};
        } else if (text[pos] == '+' || text[pos] == '-') {
            const int sign = text[pos++] == '-' ? -1 : 1;
            int hours = 0, minutes = 0;
            if (!ReadFixed(text, pos, 2, hours))
                return std::nullopt;
            if (pos < text.size() && text[pos] == ':')
                ++pos;
            if (pos < text.size() && !ReadFixed(text, pos, 2, minutes))
                return std::nullopt;
            if (hours > 23 || minutes > 59)
                return std::nullopt;
            // The sign covers hours and minutes together: "-05:30" gives -1 * 330 * 60,000 =
            // -19,800,000 ms.
            result.offset = TimeSpan{sign * (hours * 60 + minutes) * int64_t{60'000}};
        }
    }
    if (pos != text.size())
        return std::nullopt;
    return result;
}

std::optional<DateTime> ParseIsoDateTimeAsLocal(std::string_view text, TimeSpan localOffset) {
    const std::optional<IsoDateTime> parsed = ParseIsoDateTime(text);
    if (!parsed)
        return std::nullopt;
    if (!parsed->offset)
        return parsed->written;
    // Goes to UTC first, then to the local zone: 12:00 written with "+02:00" is 10:00 UTC, and
    // 11:00 for a localOffset of one hour.
    return parsed->written - *parsed->offset + localOffset;
}

// Adds the "Z" without converting, so the caller must pass a time that is already UTC.
std::string FormatIsoDateTimeUtc(DateTime utc) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.Year(), utc.Month(),
                  utc.Day(), utc.Hour(), utc.Minute(), utc.Second(), utc.Millisecond());
    return text;
}

} // namespace eng::culture
