/*
 * Turns tagged text into styled runs and holds the UTF-8 helpers that the layout code also uses.
 * ParseRichText walks the bytes, hands each candidate tag body to ParseTag and feeds plain
 * stretches and accepted tags to a Builder in text order. The Builder keeps the open tags of each
 * kind on separate stacks, and the style of a run is whatever lies on top of them when its text
 * arrives. Text before a tag must therefore be added before the tag is applied.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>

namespace eng::ui {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Accepts the text only if the whole of it is one number: "12px" stops from_chars before the end
// and fails. The range test also drops zero, negatives, infinity and NaN, so a size that gets
// through can be used as a factor as it is.
bool ParseNumber(std::string_view text, float& out) {
    if (text.empty() || text.size() > 12)
        return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && out > 0.0f && out < 100000.0f;
}

enum class TagKind { Size, Color, Bold };

struct Tag {
    TagKind kind;
    bool closing = false;
    RunStyle change; // the field of `kind` carries the new value
};

// Reads a tag body (between '<' and '>'); false when it is not one of ours.
bool ParseTag(std::string_view body, Tag& tag) {
    if (body.empty())
        return false;
    // Closing tags carry no value; Apply looks at nothing but their kind.
    if (body[0] == '/') {
        tag.closing = true;
        const std::string_view name = body.substr(1);
        if (name == "size")
            tag.kind = TagKind::Size;
        else if (name == "color" || name == "#")
            tag.kind = TagKind::Color;
        else if (name == "b")
            tag.kind = TagKind::Bold;
        else
            return false;
        return true;
    }
    if (body == "b") {
        tag.kind = TagKind::Bold;
        tag.change.bold = true;
        return true;
    }
    if (body[0] == '#') {
        tag.kind = TagKind::Color;
        tag.change.hasColor = true;
        return ParseHexColor(body, tag.change.color);
    }
    constexpr std::string_view kSize = "size=";
    constexpr std::string_view kColor = "color=";
    if (body.starts_with(kSize)) {
        std::string_view value = body.substr(kSize.size());
        tag.kind = TagKind::Size;
        // "size=80%" sets percent to 80 and leaves pixels at 0, which makes RunStyle::Size use the
        // percentage. "size=40" sets pixels, which then wins over the default 100 percent.
        if (value.ends_with('%')) {
            value.remove_suffix(1);
            return ParseNumber(value, tag.change.percent);
        }
        return ParseNumber(value, tag.change.pixels);
    }
    if (body.starts_with(kColor)) {
        std::string_view value = body.substr(kColor.size());
        // Quotes are stripped only as a matching pair; a lone or mixed quote stays and makes
        // ParseHexColor refuse the value.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        tag.kind = TagKind::Color;
        tag.change.hasColor = true;
        return ParseHexColor(value, tag.change.color);
    }
    return false;
}

// Collects runs while tracking open tags. Each kind has its own stack, so overlapping tags such as
// <b><size=50%></b></size> close correctly without being nested.
class Builder {
public:
    void Text(std::string_view s) {
        if (s.empty())
            return;
        const RunStyle style = Current();
        // Merging on equal style keeps text in one run across a tag that changed nothing, such as
        // a stray closing tag.
        if (!runs_.empty() && runs_.back().style == style)
            runs_.back().text.append(s);
        else
            runs_.push_back({std::string(s), style});
    }
    void Apply(const Tag& tag) {
        auto& stack = stacks_[static_cast<int>(tag.kind)];
        if (tag.closing) {
            if (!stack.empty())
                stack.pop_back();
        } else {
            stack.push_back(tag.change);
        }
    }
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    // Only the top size entry counts, so percentages do not multiply: 50% inside 50% is still 50%
    // of the base size. Both size fields are copied together so that an inner percentage also
    // cancels an outer pixel size.
    RunStyle Current() const {
        RunStyle s;
        if (const auto& size = stacks_[static_cast<int>(TagKind::Size)]; !size.empty()) {
            s.pixels = size.back().pixels;
            s.percent = size.back().percent;
        }
        if (const auto& color = stacks_[static_cast<int>(TagKind::Color)]; !color.empty()) {
            s.hasColor = true;
            s.color = color.back().color;
        }
        s.bold = !stacks_[static_cast<int>(TagKind::Bold)].empty();
        return s;
    }

    // Indexed by TagKind, so the array length must match the number of its values.
    std::vector<RunStyle> stacks_[3];
    std::vector<TextRun> runs_;
};

} // namespace

// `out` is written only after every digit has passed, so a failed call leaves it alone. Without an
// alpha pair the alpha stays 255: "#ff8000" gives 255, 128, 0, 255.
bool ParseHexColor(std::string_view text, Rgba8& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = PackRgba(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    Builder builder;
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        // With no '>' left, no later '<' can form a tag either, so the rest goes out as plain text
        // below the loop.
        if (close == std::string_view::npos)
            break;
        // A '<' inside the would-be tag means this one is plain text.
        const size_t nextOpen = text.find('<', i + 1);
        Tag tag{};
        // In "a < b <b>x" the first '<' meets another one before the '>', so it is kept as text
        // and the scan moves on one byte to find the real tag. plainStart stays put, which keeps
        // the rejected '<' in the pending text. When there is no next '<', npos compares greater
        // than any position.
        if (nextOpen < close || !ParseTag(text.substr(i + 1, close - i - 1), tag)) {
            ++i;
            continue;
        }
        builder.Text(text.substr(plainStart, i - plainStart));
        builder.Apply(tag);
        i = close + 1;
        plainStart = i;
    }
    builder.Text(text.substr(plainStart));
    return builder.Take();
}

std::vector<TextRun> LiteralText(std::string_view text) {
    if (text.empty())
        return {};
    return {TextRun{std::string(text), RunStyle{}}};
}

// Needs i < text.size(). The lead byte gives the number of continuation bytes, and each of those
// adds six bits: E2 82 AC starts as 2, becomes 130, then 0x20AC.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t b0 = byte(i);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text skips just its lead byte, as does a bad
    // continuation byte below, so decoding picks up again at the next byte and always moves
    // forward.
    if (i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return c;
}

// The inverse of NextCodePoint: 0x20AC falls in the three-byte range and is written as E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Each malformed byte that NextCodePoint skips counts as one, matching the replacement characters
// that the layout receives.
size_t CodePointCount(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n)
        NextCodePoint(text, i);
    return n;
}

} // namespace eng::ui
