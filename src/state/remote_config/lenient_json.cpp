/*
 * Parses a text into one JSON value by recursive descent, with quotes optional. Value looks at the
 * first character that is not blank and picks the reader for an object, a list, a quoted text or a
 * bare word; objects and lists call Value again for their contents. These readers share one cursor
 * that only moves forward. A failure at any depth passes straight up as an empty result, so a
 * half-read document never gets out.
 */
#include "state/remote_config/lenient_json.h"

#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

namespace fq {
namespace {

class Reader {
public:
    // Keeps a view of the text, which must outlive the reader. The cursor is never rewound, so one
    // reader serves for one document.
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<nlohmann::json> Document() {
        auto value = Value();
        SkipBlanks();
        // Anything left over refuses the whole text: in 1,2 the value ends at the comma, and the
        // remaining ,2 gives nothing.
        if (!value || pos_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    // Deep nesting is refused rather than followed down the stack.
    static constexpr int kMaxDepth = 64;

    std::optional<nlohmann::json> Value() {
        SkipBlanks();
        if (pos_ >= text_.size())
            return std::nullopt;
        const char c = text_[pos_];
        if (c == '{')
            return Object();
        if (c == '[')
            return Array();
        if (c == '"') {
            auto s = Quoted();
            if (!s)
                return std::nullopt;
            // Quoted text skips FromWord, so a quoted "5" stays a text while a bare 5 becomes a
            // number.
            return nlohmann::json(*s);
        }
        // A value does not stop at a colon, so {at:18:30} gives the text 18:30.
        auto word = Bare(false);
        if (!word)
            return std::nullopt;
        return FromWord(*word);
    }

    std::optional<nlohmann::json> Object() {
        // Objects and lists count together: the 64th open level is accepted and the 65th refused.
        // The count goes down only on success, because a failure ends the whole parse.
        if (++depth_ > kMaxDepth)
            return std::nullopt;
        ++pos_; // '{'
        nlohmann::json object = nlohmann::json::object();
        SkipBlanks();
        // The empty object is handled ahead of the loop, which insists on a member. For the same
        // reason a comma right before the closing brace is refused.
        if (Peek('}')) {
            ++pos_;
            --depth_;
            return object;
        }
        for (;;) {
            SkipBlanks();
            std::optional<std::string> name = Peek('"') ? Quoted() : Bare(true);
            if (!name)
                return std::nullopt;
            SkipBlanks();
            if (!Peek(':'))
                return std::nullopt;
            ++pos_;
            auto value = Value();
            if (!value)
                return std::nullopt;
            // A repeated name overwrites the earlier value: {a:1,a:2} ends with a as 2.
            object[*name] = std::move(*value);
            SkipBlanks();
            if (Peek(',')) {
                ++pos_;
                continue;
            }
            if (Peek('}')) {
                ++pos_;
                --depth_;
                return object;
            }
            return std::nullopt;
        }
    }

    std::optional<nlohmann::json> Array() {
        if (++depth_ > kMaxDepth)
            return std::nullopt;
        ++pos_; // '['
        nlohmann::json array = nlohmann::json::array();
        SkipBlanks();
        // As with objects, [] is accepted here, while [1,] fails because Value finds no word
        // before the bracket.
        if (Peek(']')) {
            ++pos_;
            --depth_;
            return array;
        }
        for (;;) {
            auto value = Value();
            if (!value)
                return std::nullopt;
            array.push_back(std::move(*value));
            SkipBlanks();
            if (Peek(',')) {
                ++pos_;
                continue;
            }
            if (Peek(']')) {
                ++pos_;
                --depth_;
                return array;
            }
            return std::nullopt;
        }
    }

    // Starts on the opening quote and leaves the cursor just past the closing one. A text that
    // ends first gives nothing.
    std::optional<std::string> Quoted() {
        ++pos_; // opening quote
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size())
                return std::nullopt;
            const char e = text_[pos_++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            default: // \" \\ \/ and anything else stand for themselves; \u is kept as written
                if (e == 'u')
                    out += "\\u";
                else
                    out += e;
                break;
            }
        }
        return std::nullopt;
    }

    // A bare word runs to the next structural character; a member name also stops at ':'.
    std::optional<std::string> Bare(bool isName) {
        const size_t start = pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            // A comma always ends a bare word, so {msg:Hi, all} is refused: after Hi, the word all
            // is taken for a member name and has no colon.
            if (c == ',' || c == '}' || c == ']' || c == '{' || c == '[' || (isName && c == ':'))
                break;
            ++pos_;
        }
        std::string_view word = text_.substr(start, pos_ - start);
        // Only the end needs trimming, as the callers skip blanks before the word starts.
        while (!word.empty() && IsBlank(word.back()))
            word.remove_suffix(1);
        if (word.empty())
            return std::nullopt;
        return std::string(word);
    }

    static nlohmann::json FromWord(const std::string& word) {
        if (word == "true")
            return true;
        if (word == "false")
            return false;
        if (word == "null")
            return nullptr;
        // Without a point or exponent the word is tried as an integer first, so 12 stays whole
        // while 1e3 becomes the real 1000. An integer too large for long long sets errno and is
        // read as a real below.
        const bool integral = word.find_first_of(".eE") == std::string::npos;
        // strtoll and strtod set errno on a range error but do not clear it, so a value left from
        // earlier would look like a failure.
        errno = 0;
        char* end = nullptr;
        if (integral) {
            const long long v = std::strtoll(word.c_str(), &end, 10);
            if (end == word.c_str() + word.size() && errno == 0)
                return v;
        }
        errno = 0;
        const double d = std::strtod(word.c_str(), &end);
        // strtod also accepts words such as nan and infinity; the test of the first character
        // keeps those as text. A word that is a number only in part, such as 5 apples, stays text
        // because the conversion stops before its end.
        const bool numeric = !word.empty() && (word[0] == '-' || word[0] == '+' || word[0] == '.' ||
                                               (word[0] >= '0' && word[0] <= '9'));
        if (numeric && end == word.c_str() + word.size() && errno == 0)
            return d;
        return word;
    }

    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
    }
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    std::string_view text_;
    size_t pos_ = 0;
    int depth_ = 0;
};

} // namespace

std::optional<nlohmann::json> ParseLenientJson(std::string_view text) {
    return Reader(text).Document();
}

} // namespace fq
