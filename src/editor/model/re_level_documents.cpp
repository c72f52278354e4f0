/*
 * Turns lists of tiles or segments into indented JSON text and back. Writing joins the records'
 * own compact texts into one document, which is then parsed and dumped again for its layout.
 * Reading walks the record array with a field reader that logs what it cannot read, while a
 * ProblemRecorder, alive for the whole read, copies those log messages into the result.
 */
#include "editor/model/re_level_documents.h"

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "run/levels/level_document.h"
#include "run/levels/level_fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>

namespace fq {
namespace {

constexpr std::string_view kReader = "REMain";
constexpr std::string_view kPrefix = "REMain:: ";

// Gathers the errors that the field reader logs while it is alive.
class ProblemRecorder {
public:
    // Keeps `problems` by reference, so the result it belongs to must be declared before the
    // recorder. An error or exception message logged meanwhile is taken whoever wrote it.
    explicit ProblemRecorder(REReadProblems& problems)
        : subscription_(eng::Log::Written().Subscribe([&problems](const eng::LogMessage& message) {
              if (message.level != eng::LogLevel::Error && message.level != eng::LogLevel::Exception)
                  return;
              // The reader's own prefix says nothing to the user.
              std::string_view text = message.text;
              if (text.starts_with(kPrefix))
                  text.remove_prefix(kPrefix.size());
              problems.lines.emplace_back(text);
          })) {}

private:
    eng::Subscription subscription_;
};

// Nothing is escaped here: `head` has to be finished JSON members without braces, and the objects
// finished JSON. Head "Version":1 with key Tiles and two empty objects gives
// {"Version":1,"Tiles":[{},{}]}.
std::string Document(std::string_view head, std::string_view key, const std::vector<std::string>& objects) {
    std::string out = "{";
    out += head;
    out += ",\"";
    out += key;
    out += "\":[";
    for (size_t i = 0; i < objects.size(); ++i) {
        if (i > 0)
            out += ',';
        out += objects[i];
    }
    out += "]}";
    return out;
}

} // namespace

// With 7 lines and `shown` 5 this gives five lines and "... and 2 more"; with 5 or fewer the
// closing count is left out.
std::string REReadProblems::Summary(size_t shown) const {
    std::string out;
    for (size_t i = 0; i < lines.size() && i < shown; ++i) {
        if (!out.empty())
            out += '\n';
        out += lines[i];
    }
    if (lines.size() > shown)
        out += fmt::format("\n... and {} more", lines.size() - shown);
    return out;
}

std::string IndentDocument(std::string_view compact) {
    // ordered_json keeps the members in the order they were written, where plain json would sort
    // them by key. The false turns parse exceptions off, so bad text gives a discarded value.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(compact, nullptr, false);
    if (document.is_discarded())
        return {};
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// One tile text that is not JSON empties the whole result, while an empty list still gives a
// document with an empty "Tiles" array.
std::string BuildTileDocument(const RETileList& tiles) {
    std::vector<std::string> objects;
    objects.reserve(tiles.size());
    for (const auto& tile : tiles)
        objects.push_back(tile->ConstructJSONString());
    return IndentDocument(Document("\"FileName\":\"TileDataFile\",\"Version\":1", "Tiles", objects));
}

std::string BuildSegmentDocument(const std::vector<RESegmentData>& segments) {
    std::vector<std::string> objects;
    objects.reserve(segments.size());
    for (const auto& segment : segments)
        objects.push_back(segment.ConstructJSONString());
    return IndentDocument(Document("\"FileName\":\"SegmentDataFile\",\"Version\":1,\"Level\":\"default\"",
                                   "Segments", objects));
}

RETileDocument ReadTileDocument(std::string_view text, std::string_view fileName) {
    RETileDocument result;
    ProblemRecorder recorder(result.problems);
    LevelFieldReader fields(kReader, fileName);
    nlohmann::json document;
    const nlohmann::json* array = ReadLevelDocument(fields, text, "Tiles", document);
    if (!array)
        return result;
    result.parsed = true;
    std::set<std::string> names;
    for (size_t i = 0; i < array->size(); ++i) {
        const nlohmann::json& object = (*array)[i];
        fields.SetSubject(fmt::format("tile {}", i));
        if (!object.is_object()) {
            fields.Error("is not an object; it is left out");
            continue;
        }
        // The name is read while the subject is still the bare index, so a problem with the name
        // itself is reported under "tile 3" alone.
        fields.SetSubject(fmt::format("tile {} \"{}\"", i, fields.Text(object, "Name")));
        std::shared_ptr<RETileData> tile = RETileData::CreateFromJSONNode(object, fields);
        // Names "A", "B", "A" give two tiles and a problem for tile 2. The record is built before
        // the check, so its other field problems are listed as well.
        if (!names.insert(tile->Name).second) {
            fields.FieldError("Name", "another tile has this name; the first one is kept, this one left out");
            continue;
        }
        result.tiles.push_back(std::move(tile));
    }
    return result;
}

RESegmentDocument ReadSegmentDocument(std::string_view text, std::string_view fileName) {
    RESegmentDocument result;
    ProblemRecorder recorder(result.problems);
    LevelFieldReader fields(kReader, fileName);
    nlohmann::json document;
    const nlohmann::json* array = ReadLevelDocument(fields, text, "Segments", document);
    if (!array)
        return result;
    result.parsed = true;
    for (size_t i = 0; i < array->size(); ++i) {
        const nlohmann::json& object = (*array)[i];
        fields.SetSubject(fmt::format("segment {}", i));
        if (!object.is_object()) {
            fields.Error("is not an object; it is left out");
            continue;
        }
        fields.SetSubject(fmt::format("segment {} \"{}\"", i, fields.Text(object, "Name")));
        // Segments have no name check: two of the same name are both kept.
        result.segments.push_back(RESegmentData::FromJSON(object, fields));
    }
    return result;
}

} // namespace fq
