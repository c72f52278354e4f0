/*
 * Walks the text once, tracking the bracket depth and whether it is inside a string, and adds
 * breaks and blanks around the structural characters. Nothing is validated or removed, so white
 * space already in the text stays beside what is added.
 */
#include "editor/legacy/json_helper.h"

namespace fq {

namespace {

void NewLine(std::string& out, int indent) {
    out += '\n';
    for (int i = 0; i < indent; ++i)
        out += JsonHelper::INDENT_STRING;
}

// Whether the quote at `index` is escaped: an odd run of backslashes before it.
bool Escaped(std::string_view text, size_t index) {
    size_t backslashes = 0;
    while (index > backslashes && text[index - backslashes - 1] == '\\')
        ++backslashes;
    // One backslash escapes the quote; two are an escaped backslash, and the quote then ends the
    // string.
    return backslashes % 2 == 1;
}

} // namespace

std::string JsonHelper::FormatJson(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    int indent = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            out += c;
            if (!Escaped(text, i))
                inString = !inString;
            continue;
        }
        if (inString) {
            out += c;
            continue;
        }
        switch (c) {
        case '{':
        case '[':
            out += c;
            // The depth rises before the break, so the content starts one level further in. Empty
            // brackets get a break here and another before the closing one.
            NewLine(out, ++indent);
            break;
        case '}':
        case ']':
            // A closing bracket too many stays at the left edge.
            indent = indent > 0 ? indent - 1 : 0;
            NewLine(out, indent);
            out += c;
            break;
        case ',':
            out += c;
            NewLine(out, indent);
            break;
        case ':':
            out += c;
            out += ' ';
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

} // namespace fq
