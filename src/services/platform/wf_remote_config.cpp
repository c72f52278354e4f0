/*
 * Reads one configuration text in four ways at once: boolean, real, whole number and plain text.
 * Both public factories end in FromText; a service value first loses its double quotes, while a
 * default is first written out as text. The readings are parsed independently, so a failed one
 * falls back to 0 or false without touching the others.
 */
#include "services/platform/wf_remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace fq {

namespace {

std::string Trim(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    return text.substr(b, e - b);
}

// Ignoring case lets the "True" and "False" of RemoteConfigDefaultText read back. Other texts, "1"
// included, fail and leave out unchanged.
bool ParseBool(const std::string& text, bool& out) {
    std::string t = Trim(text);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    if (t == "true")
        out = true;
    else if (t == "false")
        out = false;
    else
        return false;
    return true;
}

template <class T> bool ParseNumber(const std::string& text, T& out) {
    const std::string t = Trim(text);
    const char* begin = t.data();
    // std::from_chars takes no leading plus sign, so it is stepped over here.
    if (!t.empty() && t[0] == '+')
        ++begin;
    const char* end = t.data() + t.size();
    if (begin == end)
        return false;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::string RemoteConfigDefaultText(const RemoteConfigDefault& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

RemoteConfigDataFile RemoteConfigDataFile::FromText(std::string text) {
    RemoteConfigDataFile f;
    if (!ParseBool(text, f._booleanValue))
        f._booleanValue = false;
    if (!ParseNumber(text, f._doubleValue))
        f._doubleValue = 0.0;
    // The reset is needed: for "2.5" from_chars stores 2 before the unread ".5" makes ParseNumber
    // fail, and LongValue must then be 0.
    if (!ParseNumber(text, f._longValue))
        f._longValue = 0;
    f._stringValue = std::move(text);
    return f;
}

RemoteConfigDataFile RemoteConfigDataFile::FromServiceValue(const std::string& text) {
    std::string unquoted = text;
    std::erase(unquoted, '"');
    return FromText(std::move(unquoted));
}

RemoteConfigDataFile RemoteConfigDataFile::FromDefault(const RemoteConfigDefault& value) {
    return FromText(RemoteConfigDefaultText(value));
}

} // namespace fq
