#include "services/legacy/utility.h"

#include "engine/core/rounding.h"
#include "services/utility/wf_utility.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace fq::WFSharedScripts::Utility {

namespace {
bool Blank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

std::string NumberWithCommas(long long value) {
    return WFUtility::NumberWithCommas(value);
}

float RoundToNumber(float value, float target) {
    if (target <= 0.0f || value < target)
        return 0.0f;
    return std::floor(value / target) * target;
}

std::string ShortenName(std::string_view name, size_t length) {
    if (name.size() <= length)
        return std::string(name);
    const size_t blank = name.find(' ');
    if (blank != std::string_view::npos && blank + 1 < name.size()) {
        std::string shortName = std::string(name.substr(0, blank)) + " " + name[blank + 1] + ".";
        if (shortName.size() <= length)
            return shortName;
    }
    return std::string(name.substr(0, length));
}

int RoundUp(float value) {
    const float whole = std::trunc(value);
    return static_cast<int>(whole) + (value > whole ? 1 : 0);
}

int RoundFloatToInt(float value) {
    const float whole = std::trunc(value);
    return static_cast<int>(whole) + (value - whole > 0.5f ? 1 : 0);
}

double Round(double value, int digits) {
    if (digits < -15 || digits > 15)
        throw std::out_of_range("digits: Rounding digits must be between -15 and 15, inclusive.");
    if (digits >= 0)
        return eng::RoundHalfEven(value, digits);
    const double p = std::pow(10.0, -digits);
    return p * eng::RoundHalfEven(value / p);
}

std::string ScrambleString(std::string_view text) {
    return WFUtility::ScrambleString(text);
}

std::string ScrambleStringFlip(std::string_view text) {
    return WFUtility::ScrambleStringFlip(text);
}

size_t BreakLine(std::string_view text, size_t position, size_t max) {
    if (text.empty())
        return max;
    size_t i = std::min(position + max, text.size() - 1);
    while (i >= position && !Blank(text[i])) {
        if (i == position)
            return max;
        --i;
    }
    while (i >= position && Blank(text[i])) {
        if (i == position)
            return 0;
        --i;
    }
    return i + 1 - position;
}

std::string WordWrap(std::string_view text, int width) {
    if (width <= 0)
        return std::string(text);
    const size_t w = static_cast<size_t>(width);
    std::string out;
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        if (line.empty())
            out += "\n";
        size_t pos = 0;
        while (pos < line.size()) {
            size_t length = line.size() - pos;
            if (length > w) {
                length = BreakLine(line, pos, w);
                if (length == 0 || length > w)
                    length = w; // no place to break: a hard cut
            }
            out.append(line.substr(pos, length));
            out += "\n";
            pos += length;
            while (pos < line.size() && Blank(line[pos]))
                ++pos;
        }
        if (lineEnd == text.size())
            break;
        lineStart = lineEnd + 1;
    }
    return out;
}

} // namespace fq::WFSharedScripts::Utility
