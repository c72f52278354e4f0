/*
 * Checks text values from requests and converts scores and ids to numbers. Each check covers the
 * whole text, so a valid start followed by anything else is refused. The parsers return an empty
 * optional on refusal, which keeps a refused value distinct from any number.
 */
#include "input_checks.h"

#include <charconv>
#include <cmath>

namespace velmont {
namespace {

bool IsDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Allows one minus and then one or two digits, so -99 to 99; a lone "-" fails because IsDigits
// refuses empty text.
bool IsSignedSmall(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return IsDigits(text) && text.size() <= 2;
}

} // namespace

bool IsPlainText(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7f)
                return false;
            ++i;
            continue;
        }
        // The lead byte gives the length and the top bits, and each following byte adds six more:
        // c3 a9 becomes 3 << 6 | 0x29 = 0xe9.
        size_t length = 0;
        uint32_t code = 0;
        if ((c & 0xe0) == 0xc0) {
            length = 2;
            code = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            length = 3;
            code = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3f);
        }
        // The smallest code that needs this length. It refuses longer spellings of a character,
        // such as c0 80 for 0; surrogates and the control codes 0x80 to 0x9f are refused as well.
        const uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ||
            (code >= 0x80 && code < 0xa0))
            return false;
        i += length;
    }
    return true;
}

std::optional<double> ParseScore(std::string_view text) {
    if (text.empty() || text.size() > 32)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // from_chars also accepts "inf" and "nan", hence the test for a finite value.
    if (!std::isfinite(value) || value <= 0 || value > kMaxScoreSeconds)
        return std::nullopt;
    return value;
}

std::optional<int64_t> ParseId(std::string_view text) {
    // Eighteen digits always fit in int64_t, so the conversion below cannot overflow.
    if (!IsDigits(text) || text.size() > 18)
        return std::nullopt;
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value <= 0)
        return std::nullopt;
    return value;
}

bool IsUtcOffset(std::string_view text) {
    const size_t h = text.find('h');
    if (h == std::string_view::npos || text.empty() || text.back() != 'm')
        return false;
    // The 'm' is last and so comes after the 'h', which keeps the second length from going below
    // zero. For "5h30m" h is 1 and the minutes are 5 - 1 - 2 = 2 characters.
    return IsSignedSmall(text.substr(0, h)) && IsSignedSmall(text.substr(h + 1, text.size() - h - 2));
}

} // namespace velmont
