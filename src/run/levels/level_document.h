#pragma once
// The shared first step of both level readers: the document text parsed as JSON, with the
// array that holds its records.

#include "run/levels/level_fields.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace fq {

// Parses the text into `document` and returns its array under `key`; logs one error through
// `fields` and returns null when the text is not JSON or has no such array.
const nlohmann::json* ReadLevelDocument(LevelFieldReader& fields, std::string_view text, std::string_view key,
                                        nlohmann::json& document);

} // namespace fq
