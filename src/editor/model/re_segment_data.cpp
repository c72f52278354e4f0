/*
 * Converts a segment between its JSON object and the record, and carries tile names the editor
 * does not know through a load and a save. FromJSON puts every string of "Tiles" into TileNames,
 * SetAsideUnknownTiles then splits off the unknown ones, and SavedTileNames merges them back when
 * ConstructJSONString writes the list. Until that split has run, TileNames may hold names with no
 * tile behind them.
 */
#include "editor/model/re_segment_data.h"

#include "editor/model/re_json_parsing.h"
#include "engine/core/culture.h"
#include "run/levels/level_fields.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

// Splits the text at each dash and reads the parts as flags in theme order. "True-False" sets the
// first flag and leaves all the others false. A part that does not read is reported and stays
// false, without costing its neighbours their values.
std::array<bool, kCellThemeCount> ReadLocations(const nlohmann::json& object, LevelFieldReader& fields) {
    std::array<bool, kCellThemeCount> flags{};
    if (!LevelFieldReader::Has(object, "location"))
        return flags;
    const std::string whole = fields.Text(object, "location");
    std::vector<std::string_view> parts;
    std::string_view text = whole;
    while (true) {
        const size_t dash = text.find('-');
        // The parts are views into `whole`, which must stay alive and unchanged until the loop
        // below is done. Without a dash the length is npos, which takes the rest of the text as
        // the last part.
        parts.push_back(text.substr(0, dash));
        if (dash == std::string_view::npos)
            break;
        text = text.substr(dash + 1);
    }
    if (parts.size() > kCellThemeCount) {
        fields.FieldError("location",
                          fmt::format("\"{}\" holds {} flags, more than the {} themes; the rest are "
                                      "left out",
                                      whole, parts.size(), kCellThemeCount));
        // The cut keeps the index below inside the fixed array of flags.
        parts.resize(kCellThemeCount);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        if (auto flag = ParseFlagText(parts[i]))
            flags[i] = *flag;
        else
            fields.FieldError("location",
                              fmt::format("part {} \"{}\" is neither True nor False", i + 1, parts[i]));
    }
    return flags;
}

// Reads numbers joined by colons, so "30:20:10" gives 30, 20 and 10. Unlike the location flags,
// the values stand or fall together: one bad part turns the whole list into three zeros. The count
// is not checked here; Medals() deals with a short list.
std::vector<float> ReadMedals(const nlohmann::json& object, LevelFieldReader& fields) {
    std::vector<float> medals;
    if (!LevelFieldReader::Has(object, "medalData"))
        return std::vector<float>(RESegmentData::kMedalCount, 0.0f);
    const std::string whole = fields.Text(object, "medalData");
    std::string_view text = whole;
    while (true) {
        const size_t colon = text.find(':');
        const auto value = eng::culture::ParseFloat(text.substr(0, colon));
        // The test for a missing value comes first because the second test dereferences it.
        // Infinity and NaN are refused like text that is no number.
        if (!value || !std::isfinite(*value)) {
            fields.FieldError("medalData", "\"" + whole + "\" is not numbers joined by \":\"");
            return std::vector<float>(RESegmentData::kMedalCount, 0.0f);
        }
        medals.push_back(*value);
        if (colon == std::string_view::npos)
            break;
        text = text.substr(colon + 1);
    }
    return medals;
}

} // namespace

// Two stored values come out as three zeros, not as two values and a zero. A list longer than
// three is returned whole.
std::vector<float> RESegmentData::Medals() const {
    if (MedalData.size() < kMedalCount)
        return std::vector<float>(kMedalCount, 0.0f);
    return MedalData;
}

void RESegmentData::SetAsideUnknownTiles(const std::function<bool(const std::string&)>& known) {
    // Starting from the merged list makes a repeated call work: a name set aside earlier returns
    // to TileNames once `known` accepts it, and each place again counts both known and unknown
    // names.
    const std::vector<std::string> names = SavedTileNames();
    TileNames.clear();
    UnknownTiles.clear();
    for (size_t place = 0; place < names.size(); ++place) {
        if (known(names[place]))
            TileNames.push_back(names[place]);
        else
            UnknownTiles.push_back({place, names[place]});
    }
}

std::vector<std::string> RESegmentData::SavedTileNames() const {
    std::vector<std::string> names = TileNames;
    // Inserting in rising order of place makes each index right, as all earlier names are already
    // back. With A, X, B, Y in the file and X and Y unknown, A, B takes X at 1 and then Y at 3. If
    // A and B are removed, X goes to 0 and Y to 1.
    for (const UnknownTile& unknown : UnknownTiles)
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(std::min(unknown.place, names.size())),
                     unknown.name);
    return names;
}

std::string RESegmentData::ConstructLocationsString() const {
    std::string out;
    for (size_t i = 0; i < Locations.size(); ++i) {
        if (i > 0)
            out += '-';
        out += REJSONParsing::FlagText(Locations[i]);
    }
    return out;
}

std::string RESegmentData::ConstructJSONString() const {
    using J = REJSONParsing;
    std::string medals;
    for (const float medal : Medals()) {
        if (!medals.empty())
            medals += ':';
        medals += J::RealText(medal);
    }
    std::string out = "{";
    J::AppendKeyValueJSONPair("Name", std::string_view(Name), out);
    out += ',';
    J::AppendKeyValueJSONPair("ShouldTest", ShouldTest, out);
    out += ',';
    J::AppendKeyValueJSONPair("EditorDev", IsEditorDev, out);
    out += ',';
    J::AppendKeyValueJSONPair("MaxPolyCount", MaxPolyCount, out);
    out += ',';
    // The view points into a temporary string, which lives until the end of this statement, so the
    // call may use it but must not keep it.
    J::AppendKeyValueJSONPair("location", std::string_view(ConstructLocationsString()), out);
    out += ',';
    J::AppendKeyValueJSONPair("subLocation", eng::EnumName(SubLocation), out);
    out += ',';
    J::AppendKeyValueJSONPair("medalData", std::string_view(medals), out);
    out += ',';
    J::AppendKeyValueJSONPair("portalDifficulty", eng::EnumName(MedalDifficulty), out);
    out += ",\"Tiles\":[";
    // Writing TileNames directly would drop the unknown tiles from the file.
    const std::vector<std::string> names = SavedTileNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += ',';
        out += J::Quoted(names[i]);
    }
    out += "],";
    J::AppendKeyValueJSONPair("MinSpawnDistance", J::RealText(MinSpawn), out);
    out += ',';
    J::AppendKeyValueJSONPair("MaxSpawnDistance", J::RealText(MaxSpawn), out);
    out += ',';
    J::AppendKeyValueJSONPair("TimeUntilNextAllowed", J::RealText(TimeUntilNextAllowed), out);
    out += '}';
    return out;
}

RESegmentData RESegmentData::FromJSON(const nlohmann::json& object, LevelFieldReader& fields) {
    using J = REJSONParsing;
    RESegmentData segment;
    segment.Name = fields.Text(object, "Name");
    segment.MaxPolyCount = J::SafeParse(object, "MaxPolyCount", 0, fields);
    segment.ShouldTest = J::SafeParse(object, "ShouldTest", false, fields);
    segment.Locations = ReadLocations(object, fields);
    segment.SubLocation = fields.Enum(object, "subLocation", SegmentSpawnLocSub::MainTheme, "sub-location");
    segment.IsEditorDev = J::SafeParse(object, "EditorDev", false, fields);
    segment.MedalData = ReadMedals(object, fields);
    segment.MedalDifficulty =
        fields.Enum(object, "portalDifficulty", PortalDifficulty::Easy, "portal difficulty");
    segment.MinSpawn = J::SafeParse(object, "MinSpawnDistance", 0.0f, fields);
    segment.MaxSpawn = J::SafeParse(object, "MaxSpawnDistance", 0.0f, fields);
    segment.TimeUntilNextAllowed = J::SafeParse(object, "TimeUntilNextAllowed", 0.0f, fields);
    if (const nlohmann::json* names = fields.Array(object, "Tiles")) {
        for (size_t i = 0; i < names->size(); ++i) {
            const nlohmann::json& name = (*names)[i];
            // An entry that is not a string is reported and dropped, so it takes up no place when
            // unknown tiles are counted later.
            if (name.is_string())
                segment.TileNames.push_back(name.get<std::string>());
            else
                fields.FieldError(fmt::format("Tiles[{}]", i), "is not a tile name");
        }
    }
    // A new record starts out dirty, so the flag has to be cleared once everything is read.
    segment.IsDirty = false;
    return segment;
}

} // namespace fq
