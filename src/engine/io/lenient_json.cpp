/*
 * Parses JSON whose names and text values may lack quotes. ParseLenientJson runs a Rewriter once
 * over the text and gives the result to nlohmann's parser; on a parse error, ToInput and Locate
 * turn the parser's byte offset into a line and column of the caller's text. The rewriter follows
 * just enough nesting to tell names from values and leaves malformed input for the parser to
 * refuse.
 */
#include "engine/io/lenient_json.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace eng {

namespace {

// The lenient text is rewritten into ordinary JSON (quoting the bare words) and handed to the
// ordinary parser, so that ordinary JSON goes through untouched. Anchors map a place in the
// rewritten text back to the original for error messages.
struct Anchor {
    size_t out = 0;
    size_t in = 0;
    size_t length = 0; // of the original span
    // True when the span was copied byte for byte, so places inside it match one to one; false for
    // a quoted word.
    bool verbatim = true;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number grammar of JSON: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view s) {
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        return i > start;
    };
    if (i < s.size() && s[i] == '-')
        ++i;
    // After a leading 0 no more digits may follow, so "007" stops at index 1, fails the final
    // length test and ends up as text.
    if (i < s.size() && s[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == s.size();
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Keeps only a view of the input, which must outlive it.
class Rewriter {
public:
    explicit Rewriter(std::string_view in) : in_(in) {}

    void Run() {
        size_t i = 0;
        if (in_.substr(0, 3) == "\xEF\xBB\xBF") { // a byte-order mark, which the parser skips
            Verbatim(0, 3);
            i = 3;
        }
        while (i < in_.size()) {
            const char c = in_[i];
            if (IsSpace(c)) {
                size_t j = i;
                while (j < in_.size() && IsSpace(in_[j]))
                    ++j;
                Verbatim(i, j);
                i = j;
            } else if (c == '"') {
                size_t j = i + 1;
                // A backslash takes the next character with it, so \" does not end the string.
                // That step can overshoot the end, hence the clamp below; an unclosed string is
                // copied to the end as it is.
                while (j < in_.size() && in_[j] != '"')
                    j += in_[j] == '\\' ? 2 : 1;
                j = std::min(j + 1, in_.size());
                Verbatim(i, j);
                i = j;
            } else if (c == '{' || c == '[' || c == '}' || c == ']' || c == ',' || c == ':') {
                Structure(c);
                Verbatim(i, i + 1);
                ++i;
            } else {
                // Takes at least one character, since the branches above handle each character
                // Word stops at; the loop therefore ends.
                i = Word(i);
            }
        }
    }

    const std::string& Out() const { return out_; }

    // Finds the last anchor starting at or before `out`. For {a: b}, rewritten as {"a": "b"},
    // offset 9 (the closing brace) maps to 5, and offsets 6 to 8 all map to 4, the start of b.
    size_t ToInput(size_t out) const {
        auto it = std::upper_bound(anchors_.begin(), anchors_.end(), out,
                                   [](size_t pos, const Anchor& a) { return pos < a.out; });
        if (it == anchors_.begin())
            return 0;
        const Anchor& a = *std::prev(it);
        return a.verbatim ? a.in + std::min(out - a.out, a.length) : a.in;
    }

private:
    void Structure(char c) {
        switch (c) {
        case '{':
            stack_.push_back('{');
            expectName_ = true;
            break;
        case '[':
            stack_.push_back('[');
            break;
        case '}':
        case ']':
            // A stray closer is let through here, and the kind of bracket is not matched; the
            // parser does that.
            if (!stack_.empty())
                stack_.pop_back();
            expectName_ = false;
            break;
        case ',':
            // After a comma, an object expects a name and an array a value.
            expectName_ = !stack_.empty() && stack_.back() == '{';
            break;
        case ':':
            expectName_ = false;
            break;
        default:
            break;
        }
    }

    // A bare word from `i`; returns where scanning goes on.
    size_t Word(size_t i) {
        // The stack is checked too, because '[' leaves expectName_ as it was.
        const bool name = expectName_ && !stack_.empty() && stack_.back() == '{';
        // A value may contain colons, quotes and opening brackets, so at: 12:30 gives the text
        // "12:30"; a name ends at them. Neither runs past the line.
        const std::string_view stops = name ? std::string_view(":,{}[]\"\n\r") : std::string_view(",}]\n\r");
        size_t end = i;
        while (end < in_.size() && stops.find(in_[end]) == std::string_view::npos)
            ++end;
        size_t wordEnd = end;
        // Trailing blanks stay outside the quotes, while inner ones belong to the word.
        while (wordEnd > i && (in_[wordEnd - 1] == ' ' || in_[wordEnd - 1] == '\t'))
            --wordEnd;
        const std::string_view word = in_.substr(i, wordEnd - i);
        // The colon must follow on the same line, with only blanks between.
        const bool nameWithoutColon = name && (end == in_.size() || in_[end] != ':');
        // Only values keep these meanings; {true: 1} gets the name "true".
        const bool keepAsIs =
            !name && (word == "true" || word == "false" || word == "null" || IsJsonNumber(word));
        if (keepAsIs || nameWithoutColon)
            Verbatim(i, wordEnd); // the parser then judges it, and reports the error in place
        else
            Quoted(i, word);
        Verbatim(wordEnd, end);
        return end;
    }

    // Skipping empty spans keeps the anchors' `out` strictly rising, which ToInput's binary search
    // relies on.
    void Verbatim(size_t from, size_t to) {
        if (to <= from)
            return;
        anchors_.push_back({out_.size(), from, to - from, true});
        out_.append(in_.substr(from, to - from));
    }

    void Quoted(size_t from, std::string_view word) {
        anchors_.push_back({out_.size(), from, word.size(), false});
        out_ += '"';
        for (const char ch : word) {
            const auto u = static_cast<unsigned char>(ch);
            if (ch == '"' || ch == '\\') {
                out_ += '\\';
                out_ += ch;
            } else if (u < 0x20) {
                out_ += fmt::format("\\u{:04x}", u);
            } else {
                out_ += ch;
            }
        }
        out_ += '"';
    }

    std::string_view in_;
    std::string out_;
    std::vector<Anchor> anchors_;
    std::vector<char> stack_;
    bool expectName_ = false;
};

void Locate(std::string_view text, size_t offset, LenientJsonError& error) {
    offset = std::min(offset, text.size());
    error.line = 1;
    size_t lineStart = 0;
    for (size_t k = 0; k < offset; ++k) {
        if (text[k] == '\n') {
            ++error.line;
            lineStart = k + 1;
        }
    }
    error.column = static_cast<int>(offset - lineStart) + 1;
}

// nlohmann's message without its own prefix and position, which refer to the rewritten text.
std::string Reason(const char* what) {
    // Drops the bracketed exception name, then "parse error at line ..., column ...: ", leaving
    // only the cause.
    std::string_view s(what);
    if (const size_t bracket = s.find("] "); bracket != std::string_view::npos)
        s.remove_prefix(bracket + 2);
    if (s.starts_with("parse error at line "))
        if (const size_t colon = s.find(": "); colon != std::string_view::npos)
            s.remove_prefix(colon + 2);
    return std::string(s);
}

} // namespace

// On success `error` is left untouched; on failure `out` becomes null, whatever it held before.
bool ParseLenientJson(std::string_view text, nlohmann::json& out, LenientJsonError* error) {
    Rewriter rewriter(text);
    rewriter.Run();
    try {
        out = nlohmann::json::parse(rewriter.Out());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        if (error) {
            // `byte` counts from 1 and names the character the parser stopped on.
            Locate(text, rewriter.ToInput(e.byte > 0 ? e.byte - 1 : 0), *error);
            error->message = Reason(e.what());
        }
    } catch (const nlohmann::json::exception& e) { // a number too big, for one
        // This kind of exception carries no byte position, so the start of the text is given.
        if (error) {
            *error = {1, 1, Reason(e.what())};
        }
    }
    out = nullptr;
    return false;
}

} // namespace eng
