/*
 * Turns a segment document into WFSegment objects and hands them to the level data. LoadFile reads
 * the file and passes its text to LoadText, which looks up tile names in the given dictionary, so
 * the tiles must be loaded first. Each segment is filed under its themes and sub-theme, and the
 * lists then become one catalogue that is set and sorted. A single LevelFieldReader counts the
 * errors along the way, and that count ends up in the report.
 */
#include "run/levels/segment_loader.h"

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "run/levels/level_document.h"
#include "run/levels/wf_segment.h"

#include <array>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kLoader = "WFSegmentLoader";
constexpr size_t kMedalCount = 3; // gold, silver, bronze

// Per theme, per sub-theme, the segments in document order.
using SegmentSets = std::array<std::array<SegmentList, kCellSubThemeCount>, kCellThemeCount>;

// One flag per theme from "True-False-...": a short text counts the missing themes as false,
// parts past the fourth are ignored.
std::array<bool, kCellThemeCount> ReadLocation(LevelFieldReader& fields, const Json& object) {
    std::array<bool, kCellThemeCount> flags{};
    if (!LevelFieldReader::Has(object, "location")) {
        fields.FieldError("location", "is missing; the segment is in no theme");
        return flags;
    }
    const std::string whole = fields.Text(object, "location");
    std::string_view text = whole;
    // "True-False" sets flag 0 from the first part and flag 1 from the second, after which the
    // text is empty and the other themes stay false. A dash at the very end also leaves an empty
    // text, so it raises no error.
    for (size_t i = 0; i < kCellThemeCount && !text.empty(); ++i) {
        const size_t dash = text.find('-');
        const std::string_view part = text.substr(0, dash);
        if (auto flag = ParseFlagText(part))
            flags[i] = *flag;
        else
            fields.FieldError("location",
                              fmt::format("part {} \"{}\" is neither True nor False", i + 1, part));
        text = dash == std::string_view::npos ? std::string_view{} : text.substr(dash + 1);
    }
    return flags;
}

// "gold:silver:bronze"; a text that does not read gives three zeros. Fewer than three values
// are padded with zeros so that a portal always finds its three targets.
std::vector<float> ReadMedals(LevelFieldReader& fields, const Json& object) {
    std::vector<float> medals;
    if (LevelFieldReader::Has(object, "medalData")) {
        const std::string whole = fields.Text(object, "medalData");
        std::string_view text = whole;
        // Unlike the location loop, this one ends at the last colon and not on empty text, so an
        // empty part after a final colon is still given to ParseFloat.
        while (true) {
            const size_t colon = text.find(':');
            const auto value = eng::culture::ParseFloat(text.substr(0, colon));
            if (!value) {
                fields.FieldError("medalData",
                                  "\"" + whole + "\" is not numbers joined by \":\"; the medals are 0");
                // One bad part discards the values already read, so a portal never gets a mix of
                // authored and defaulted targets.
                medals.clear();
                break;
            }
            medals.push_back(*value);
            if (colon == std::string_view::npos)
                break;
            text = text.substr(colon + 1);
        }
    }
    // "30:20" becomes 30, 20, 0, and a missing key gives three zeros without an error. Values past
    // the third are kept.
    if (medals.size() < kMedalCount)
        medals.resize(kMedalCount, 0.0f);
    return medals;
}

} // namespace

// Empty text gives the default, while a name that matches nothing gives no value, so a caller can
// tell the two apart.
std::optional<enCellSubTheme> WFSegmentLoader::GetSpawnSubLocFromName(std::string_view text) {
    if (text.empty())
        return enCellSubTheme::MainTheme;
    return eng::ParseEnum<enCellSubTheme>(text);
}

std::optional<SegmentSpawnLocMainEditor> WFSegmentLoader::GetSpawnLocFromName(std::string_view text) {
    if (text.empty())
        return SegmentSpawnLocMainEditor::Anywhere;
    return eng::ParseEnum<SegmentSpawnLocMainEditor>(text);
}

// Blank text reads as Easy, the same default LoadText uses for the portalDifficulty field.
std::optional<PortalDifficulty> WFSegmentLoader::GetPortalDifficultyFromName(std::string_view text) {
    if (text.empty())
        return PortalDifficulty::Easy;
    return eng::ParseEnum<PortalDifficulty>(text);
}

LevelReadReport WFSegmentLoader::LoadFile(const std::filesystem::path& file, const TileDictionary& tiles,
                                          UnpackedLevelData& level, bool testingMode) {
    std::string text;
    const eng::FileStatus status = eng::ReadFile(file, text);
    // A failed read returns before the level is touched, so it keeps the segments it had.
    if (!status.Ok()) {
        eng::Log::Error("{}:: Cannot read the segment file: {}", kLoader, status.message);
        return LevelReadReport{.parsed = false, .records = 0, .errors = 1};
    }
    return LoadText(text, file.filename().string(), tiles, level, testingMode);
}

LevelReadReport WFSegmentLoader::LoadText(std::string_view text, std::string_view fileName,
                                          const TileDictionary& tiles, UnpackedLevelData& level,
                                          bool testingMode) {
    LevelReadReport report;
    LevelFieldReader fields(kLoader, fileName);
    // Declared out here because the array pointer refers into the document, which must live until
    // the loop is done.
    Json document;
    const Json* array = ReadLevelDocument(fields, text, "Segments", document);
    // Without the array the level's catalogue is not replaced, and the report stays unparsed with
    // the errors logged so far.
    if (!array) {
        report.errors = fields.Errors();
        return report;
    }
    report.parsed = true;

    SegmentSets normal, test;
    bool anyTest = false;
    for (size_t i = 0; i < array->size(); ++i) {
        const Json& object = (*array)[i];
        // Messages name the segment by index alone until its name has been read; the subject is
        // set again below.
        fields.SetSubject(fmt::format("segment {}", i));
        if (!object.is_object()) {
            fields.Error("is not an object");
            continue;
        }
        auto segment = std::make_shared<WFSegment>();
        segment->Name = fields.Text(object, "Name");
        if (segment->Name.empty()) {
            fields.FieldError("Name", "is missing; the segment is left out");
            continue;
        }
        fields.SetSubject(fmt::format("segment {} \"{}\"", i, segment->Name));
        // Skipped before the other fields are read, so their mistakes are not logged, and the
        // segment is not counted as a record.
        if (fields.Bool(object, "EditorDev", false))
            continue;

        if (const Json* names = fields.Array(object, "Tiles")) {
            for (size_t t = 0; t < names->size(); ++t) {
                const Json& name = (*names)[t];
                const std::string field = fmt::format("Tiles[{}]", t);
                if (!name.is_string()) {
                    fields.FieldError(field, "is not a tile name");
                    continue;
                }
                const auto found = tiles.find(name.get_ref<const std::string&>());
                // An unknown tile costs only that entry: the remaining tiles keep their order, and
                // the segment is filed even if none is left.
                if (found == tiles.end())
                    fields.FieldError(field,
                                      "\"" + name.get<std::string>() + "\" names no tile; it is left out");
                else
                    segment->Definitions.push_back(found->second);
            }
        } else {
            fields.FieldError("Tiles", "is missing");
        }

        const bool shouldTest = fields.Bool(object, "ShouldTest", false);
        segment->MinSpawnDistance = fields.Float(object, "MinSpawnDistance", 0);
        segment->MaxSpawnDistance = fields.Float(object, "MaxSpawnDistance", 10);
        segment->TimeUntilNextAllowed = fields.Float(object, "TimeUntilNextAllowed", 0);
        const std::array<bool, kCellThemeCount> themes = ReadLocation(fields, object);
        segment->subTheme = fields.Enum(object, "subLocation", enCellSubTheme::MainTheme, "sub-theme");
        segment->medalData = ReadMedals(fields, object);
        segment->medalDifficulty =
            fields.Enum(object, "portalDifficulty", PortalDifficulty::Easy, "portal difficulty");

        const auto s = static_cast<size_t>(segment->subTheme);
        // A segment in several themes is one shared object in several lists, so a lock on it holds
        // in all of them.
        for (size_t t = 0; t < kCellThemeCount; ++t) {
            if (!themes[t])
                continue;
            normal[t][s].push_back(segment);
            // Test segments go into both sets. One with no theme never gets here and so cannot
            // switch the catalogue to the test set.
            if (shouldTest && testingMode) {
                test[t][s].push_back(segment);
                anyTest = true;
            }
        }
        ++report.records;
    }

    // A single test segment replaces the whole normal set, which leaves lists without a test
    // segment empty.
    const SegmentSets& chosen = anyTest ? test : normal;
    UnsortedSegments catalogue;
    // Each named theme and sub-theme gets an entry even when its list is empty. The enum values
    // serve as array indices, so they must stay below the two counts.
    for (const auto& theme : eng::NamesOf<enCellTheme>().Entries()) {
        UnsortedMainThemes& main = catalogue.emplace_back();
        main.name = std::string(theme.name);
        for (const auto& sub : eng::NamesOf<enCellSubTheme>().Entries()) {
            UnsortedSubThemes& list = main.subThemes.emplace_back();
            list.name = std::string(sub.name);
            list.segments = chosen[static_cast<size_t>(theme.value)][static_cast<size_t>(sub.value)];
        }
    }
    // The catalogue has to be set before it is sorted, as SortSegments takes no input of its own.
    level.SetSegments(std::move(catalogue));
    level.SortSegments();
    report.errors = fields.Errors();
    return report;
}

} // namespace fq
