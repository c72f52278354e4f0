#pragma once
// Re-indents compact JSON for reading, four blanks a level. Nothing calls it.

#include <string>
#include <string_view>

namespace fq {

class JsonHelper {
public:
    static constexpr std::string_view INDENT_STRING = "    ";

    // A line break after "{", "[" and ",", one before "}" and "]", a blank after ":", all outside
    // strings; every character of the text is kept.
    static std::string FormatJson(std::string_view text);
};

} // namespace fq
