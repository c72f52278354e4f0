/*
 * Turns a driver line into a name with arguments, and single arguments into a button choice or a
 * number. ParseCommand trims and cuts the line; the other two parsers each take one text and
 * report bad input through an index of -1 or a false result.
 */
#include "command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fq::driver {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}
} // namespace

Command ParseCommand(std::string_view line) {
    Command c;
    line = Trim(line);
    const size_t space = line.find_first_of(" \t");
    c.name = std::string(line.substr(0, space));
    if (space == std::string_view::npos)
        return c;
    std::string_view rest = Trim(line.substr(space + 1));
    if (c.name == "type") {
        c.args.emplace_back(rest);
        return c;
    }
    // Trimming after each cut makes a run of blanks count as one, so no argument is empty.
    while (!rest.empty()) {
        const size_t next = rest.find_first_of(" \t");
        c.args.emplace_back(rest.substr(0, next));
        if (next == std::string_view::npos)
            break;
        rest = Trim(rest.substr(next + 1));
    }
    return c;
}

ButtonName ParseButtonName(std::string_view text) {
    // The last "#" counts: "a#b#1" gives the name "a#b" and index 1.
    const size_t hash = text.rfind('#');
    if (hash == std::string_view::npos)
        return {std::string(text), 0};
    ButtonName b{std::string(text.substr(0, hash)), -1};
    const std::string_view digits = text.substr(hash + 1);
    int index = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Parsing must reach the end of the text, so "2x" keeps -1.
    if (ec == std::errc() && end == digits.data() + digits.size() && index >= 0 && !digits.empty())
        b.index = index;
    return b;
}

// On failure seconds keeps its old value.
bool ParseSeconds(std::string_view text, double& seconds, bool allowNegative) {
    if (text.empty())
        return false;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value) || (!allowNegative && value < 0.0))
        return false;
    seconds = value;
    return true;
}

} // namespace fq::driver
