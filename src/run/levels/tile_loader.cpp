/*
 * Turns the tile document into WFTile records keyed by name. LoadFile fetches the text and hands
 * it to LoadText, which walks the "Tiles" array and builds a tile from each object through
 * ReadTile; that in turn uses ForEachObject for the nested lists and ReadObstacle for each
 * obstacle. One LevelFieldReader travels through the whole load: it holds the subject (which tile)
 * and the scope (which list element) for its messages, and its error count ends up in the report.
 * The loader must therefore keep subject and scope in step with the value being read.
 */
#include "run/levels/tile_loader.h"

#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "engine/io/lenient_json.h"
#include "run/levels/level_document.h"
#include "run/levels/wf_tile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kLoader = "WFTileLoader";

// Zero-based place of a list element in messages: key "Powerups" and index 2 give "Powerups[2]".
std::string Indexed(std::string_view key, size_t index) {
    return fmt::format("{}[{}]", key, index);
}

// Calls `read` for every object of the array under `key`, with the field scope set to its place.
template <class Read>
void ForEachObject(LevelFieldReader& fields, const Json& tile, std::string_view key, Read read) {
    const Json* array = fields.Array(tile, key);
    // Without an array `read` never runs, so the tile's list stays empty.
    if (!array)
        return;
    for (size_t i = 0; i < array->size(); ++i) {
        const Json& element = (*array)[i];
        // Reported under its indexed key, as no scope is set yet. Only this element is dropped;
        // the loop goes on with the next.
        if (!element.is_object()) {
            fields.FieldError(Indexed(key, i), "is not an object");
            continue;
        }
        fields.SetScope(Indexed(key, i));
        read(element);
        // Cleared after each element, or errors in the tile's later fields would be placed inside
        // this one.
        fields.SetScope({});
    }
}

// Builds one obstacle field by field. No problem stops the read: the obstacle is returned whatever
// its values were, so its place in the tile's list is kept for the switches that refer to it by
// index.
ZRObstacleDefinition ReadObstacle(LevelFieldReader& fields, const Json& object) {
    using Def = ZRObstacleDefinition;
    Def obstacle;
    // A missing type and an unknown one get different messages. When it is missing, the obstacle
    // keeps the type it was constructed with.
    if (!LevelFieldReader::Has(object, "type")) {
        fields.FieldError("type", "is missing");
    } else {
        const std::string text = fields.Text(object, "type");
        if (auto type = eng::ParseEnum<ZRObstacleType>(text))
            obstacle.SetType(*type);
        else {
            fields.FieldError("type", "\"" + text + "\" names no obstacle kind");
            obstacle.SetTypeString(text); // kept as authored; reads as the first kind
        }
    }
    obstacle.linkedObstacle = fields.Bool(object, "linkedObstacle", false);
    obstacle.enableOnActivationDistance = fields.Bool(object, "enableOnDistance", false);
    obstacle.disableOnActivationDistance = fields.Bool(object, "disableOnDistance", false);
    obstacle.animateOnActivationDistance = fields.Bool(object, "animateOnDistance", false);
    obstacle.animationToPlay = fields.Enum(object, "animation", Def::AnimationType::DEFAULT, "hit animation");
    obstacle.hitSoundToPlay = fields.Enum(object, "hitSound", Def::HitSound::DEFAULT, "hit sound");
    obstacle.idleSoundToPlay = fields.Enum(object, "idleSound", Def::IdleSound::DEFAULT, "idle sound");
    obstacle.PositionNodes = fields.Vectors(object, "locationNodes");
    obstacle.RotationNodes = fields.Vectors(object, "rotationNodes");
    obstacle.MovementActivationDistance = fields.Float(object, "activationDistance", 0);
    obstacle.RotationActivationDistance = fields.Float(object, "rotationActivationDistance", 0);
    obstacle.enableAnimateActivationDistance = fields.Float(object, "enableAnimateActivationDistance", 0);
    // The editor writes the mode as empty text, which plays the nodes once.
    obstacle.nodeWrapMode = fields.Enum(object, "wrapMode", NodeWrapMode::Once, "wrap mode");
    obstacle.MovementSpeed = fields.Float(object, "speed", 0);
    // The default differs from the movement speed above: 1 here, 0 there. An obstacle that gives
    // neither has no movement speed but does have a rotation speed.
    obstacle.RotationSpeed = fields.Float(object, "rotationSpeed", 1);
    obstacle.CoinLocations = fields.Vectors(object, "CoinLocations");
    return obstacle;
}

// Fills a new tile from its object. Obstacles have to be read before the switches, whose indexes
// are checked against the finished obstacle list. The name may come back empty; LoadText decides
// what happens to such a tile.
std::shared_ptr<WFTile> ReadTile(LevelFieldReader& fields, const Json& object) {
    auto tile = std::make_shared<WFTile>();
    tile->Name = fields.Text(object, "Name");
    if (!LevelFieldReader::Has(object, "Type"))
        fields.FieldError("Type", "is missing");
    tile->Type = fields.Enum(object, "Type", enCellType::StartTile, "cell type");
    tile->variation = fields.Int(object, "typeVariation", 0);
    tile->CameraEffect = fields.Text(object, "CameraEffect");
    tile->CoinLocations = fields.Vectors(object, "CoinLocations");
    // The vector alone can't tell an empty array from a missing one, so the raw JSON is looked at
    // again: [] gives true, while an absent key or a value that is not an array gives false.
    const auto coins = object.find("CoinLocations");
    tile->HasCoinLocations = coins != object.end() && coins->is_array();

    ForEachObject(fields, object, "CoinCurveData", [&](const Json& element) {
        // The record joins the list before its fields are read, so an element with bad values
        // still counts, with defaults in their place. The reference holds because nothing else is
        // added to the list during the call.
        WFCoinCurveDefinition& curve = tile->CoinCurves.emplace_back();
        curve.Position = fields.Vector(element, "Position");
        // The defaults for the document are 6 and 10, not the zeros of the struct.
        curve.MinCoins = fields.Int(element, "MinCoins", 6);
        curve.MaxCoins = fields.Int(element, "MaxCoins", 10);
        curve.FromCenter = fields.Bool(element, "FromCenter", false);
        curve.JumpType = fields.Enum(element, "JumpType", CoinJumpType::STANDARD, "jump type");
    });
    ForEachObject(fields, object, "Powerups", [&](const Json& element) {
        WFPowerupDefinition& powerup = tile->Powerups.emplace_back();
        powerup.Type = fields.Enum(element, "type", PowerUpType::Random, "power-up type");
        powerup.Chance = fields.Float(element, "chance", 100);
        // Defaults to true here, although the struct starts with false. An element with chance 40
        // and no flag therefore uses the run's global chance; its own 40 counts only with the flag
        // set to false.
        powerup.UseGlobalChance = fields.Bool(element, "UseGlobalChance", true);
        powerup.Position = fields.Vector(element, "location");
    });
    ForEachObject(fields, object, "Obstacles",
                  [&](const Json& element) { tile->Obstacles.push_back(ReadObstacle(fields, element)); });
    ForEachObject(fields, object, "DynamicSwitches", [&](const Json& element) {
        WFDynamicObstacleSwitchDefinition& sw = tile->DynamicSwitches.emplace_back();
        sw.linkedObstacleIndex = fields.Int(element, "linkedObstacleIndex", 0);
        sw.position = fields.Vector(element, "locationNode");
        sw.rotation = fields.Vector(element, "rotationNode");
        // The negative test comes first because the cast would turn -1 into a huge number. With
        // two obstacles, 0 and 1 pass, while 2 logs an error. The check only logs; the index is
        // stored as read.
        if (sw.linkedObstacleIndex < 0 ||
            static_cast<size_t>(sw.linkedObstacleIndex) >= tile->Obstacles.size())
            fields.FieldError("linkedObstacleIndex",
                              fmt::format("{} is not one of the tile's {} obstacles", sw.linkedObstacleIndex,
                                          tile->Obstacles.size()));
    });
    return tile;
}

} // namespace

// An unknown name gives no value rather than a default, so the caller can tell it from empty text.
std::optional<NodeWrapMode> WFTileLoader::GetWrapModeFromName(std::string_view text) {
    if (text.empty())
        return NodeWrapMode::Once;
    return eng::ParseEnum<NodeWrapMode>(text);
}

LevelReadReport WFTileLoader::LoadFile(const std::filesystem::path& file, TileDictionary& tiles) {
    std::string text;
    const eng::FileStatus status = eng::ReadFile(file, text);
    if (!status.Ok()) {
        // LoadText is not reached on this path, so the dictionary has to be emptied here too.
        tiles.clear();
        eng::Log::Error("{}:: Cannot read the tile file: {}", kLoader, status.message);
        return LevelReadReport{.parsed = false, .records = 0, .errors = 1};
    }
    return LoadText(text, file.filename().string(), tiles);
}

LevelReadReport WFTileLoader::LoadText(std::string_view text, std::string_view fileName,
                                       TileDictionary& tiles) {
    // Cleared before parsing, so a failed document can't leave tiles of an earlier load behind.
    tiles.clear();
    LevelReadReport report;
    LevelFieldReader fields(kLoader, fileName);
    // Declared out here so that the parsed tree outlives the loop that reads its array through a
    // pointer.
    Json document;
    const Json* array = ReadLevelDocument(fields, text, "Tiles", document);
    if (!array) {
        report.errors = fields.Errors();
        return report;
    }
    report.parsed = true;
    for (size_t i = 0; i < array->size(); ++i) {
        const Json& element = (*array)[i];
        // The index alone comes first, so that errors raised before the name is known still have a
        // place; the name is added once it has been read.
        fields.SetSubject(fmt::format("tile {}", i));
        if (!element.is_object()) {
            fields.Error("is not an object");
            continue;
        }
        const std::string name = fields.Text(element, "Name");
        if (!name.empty())
            fields.SetSubject(fmt::format("tile {} \"{}\"", i, name));
        std::shared_ptr<WFTile> tile = ReadTile(fields, element);
        // Checked after ReadTile, so the other errors of a nameless tile are logged as well.
        if (tile->Name.empty()) {
            fields.FieldError("Name", "is missing; the tile is left out");
            continue;
        }
        // emplace never replaces an entry, which is what lets the first tile of a name win.
        if (!tiles.emplace(tile->Name, tile).second) {
            fields.Error("has the name of an earlier tile and is left out");
            continue;
        }
        // Counts stored tiles only: five elements, of which one is not an object and one repeats a
        // name, give 3.
        ++report.records;
    }
    report.errors = fields.Errors();
    return report;
}

} // namespace fq
