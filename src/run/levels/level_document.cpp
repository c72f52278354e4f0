/*
 * Takes a level document from raw text to its record array through a chain of checks, each of
 * which logs its own error and stops.
 */
#include "run/levels/level_document.h"

#include "engine/io/lenient_json.h"

#include <fmt/format.h>

namespace fq {

const nlohmann::json* ReadLevelDocument(LevelFieldReader& fields, std::string_view text, std::string_view key,
                                        nlohmann::json& document) {
    // Checked before parsing so that a blank file gets a plain message instead of a syntax error.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        fields.Error("the document is empty");
        return nullptr;
    }
    eng::LenientJsonError error;
    if (!eng::ParseLenientJson(text, document, &error)) {
        fields.Error(
            fmt::format("not readable at line {}, column {}: {}", error.line, error.column, error.message));
        return nullptr;
    }
    if (!document.is_object()) {
        fields.Error("the document is not an object");
        return nullptr;
    }
    const auto it = document.find(key);
    if (it == document.end() || !it->is_array()) {
        fields.Error(fmt::format("the document has no \"{}\" array", key));
        return nullptr;
    }
    // Points into `document`, so the caller must keep that object alive and unchanged while using
    // the array. An empty array is still returned as non-null.
    return &*it;
}

} // namespace fq
