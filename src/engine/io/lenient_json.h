#pragma once
// JSON as people and remote-value services write it. Besides ordinary JSON (which parses
// exactly as nlohmann::json::parse does), it takes
//   - object names without quotes:   {speed: 3}
//   - texts without quotes:          {mode: hard, title: Fern Quill}
// An unquoted name runs to the next ':'; an unquoted value runs to the next ',', '}', ']' or
// line end. Both are trimmed of spaces and tabs. An unquoted value that reads as a JSON
// number, true, false or null is that; anything else ("1.2.3", "007", "+5", "nan") is a text.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace eng {

struct LenientJsonError {
    int line = 0;   // from 1
    int column = 0; // from 1, in bytes
    std::string message;
};

// Returns false and fills `error` when the text cannot be read.
bool ParseLenientJson(std::string_view text, nlohmann::json& out, LenientJsonError* error = nullptr);

} // namespace eng
