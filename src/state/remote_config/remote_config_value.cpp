/*
 * Turns a remote text into its boolean, floating-point and whole-number forms. FromText runs all
 * three parsers over the same text and records which succeeded, leaving the choice of form to the
 * reader. Each parser ignores surrounding whitespace, must consume all the rest, and leaves its
 * output untouched on failure.
 */
#include "state/remote_config/remote_config_value.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace fq {
namespace {

// Narrows the view without copying; a blank text becomes empty, which every parser here rejects.
// The unsigned char casts matter because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

bool ParseRemoteLong(std::string_view text, int64_t& out) {
    text = Trim(text);
    bool negative = false;
    // from_chars does not accept a leading "+", so the sign is taken off by hand and the magnitude
    // is read unsigned.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return false;
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Stopping early counts as failure, so "12abc" and "4.5" are not whole numbers.
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    constexpr uint64_t kMaxPositive = static_cast<uint64_t>(INT64_MAX);
    if (negative) {
        if (magnitude > kMaxPositive + 1)
            return false;
        // The lowest value has no positive counterpart in int64_t, so it is assigned directly
        // instead of negated.
        out = magnitude == kMaxPositive + 1 ? INT64_MIN : -static_cast<int64_t>(magnitude);
    } else {
        if (magnitude > kMaxPositive)
            return false;
        out = static_cast<int64_t>(magnitude);
    }
    return true;
}

bool ParseRemoteDouble(std::string_view text, double& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits and "." only: no hexadecimal, infinity or NaN from a remote text.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return false;
    double value = 0.0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // An exponent is allowed, so "1.5e3" gives 1500, while "1,5" stops at the comma and "1e999" is
    // out of range; both fail.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = negative ? -value : value;
    return true;
}

bool ParseRemoteBool(std::string_view text, bool& out) {
    text = Trim(text);
    if (EqualsNoCase(text, "true") || text == "1") {
        out = true;
        return true;
    }
    if (EqualsNoCase(text, "false") || text == "0") {
        out = false;
        return true;
    }
    return false;
}

// The forms can overlap: "1" parses as all three, "60" as both numbers, "0.5" only as a double and
// "true" only as a boolean. The string keeps the text untrimmed.
RemoteConfigValue RemoteConfigValue::FromText(std::string_view text) {
    RemoteConfigValue v;
    v.stringValue = std::string(text);
    v.booleanParsed = ParseRemoteBool(text, v.booleanValue);
    v.doubleParsed = ParseRemoteDouble(text, v.doubleValue);
    v.longParsed = ParseRemoteLong(text, v.longValue);
    if (!v.booleanParsed)
        v.booleanValue = false;
    if (!v.doubleParsed)
        v.doubleValue = 0.0;
    if (!v.longParsed)
        v.longValue = 0;
    return v;
}

} // namespace fq
