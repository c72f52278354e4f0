#pragma once
// Reads the JSON of remote values. Fetched texts arrive with every double quote removed, so
// member names and text values may be bare words: a bare true or false is a boolean, a bare
// number a number, null is null, and any other bare word (blanks inside kept, blanks around
// trimmed) a text. Quoted documents read as ordinary JSON.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace fq {

// The document, or nothing when the text is not one whole value.
std::optional<nlohmann::json> ParseLenientJson(std::string_view text);

} // namespace fq
