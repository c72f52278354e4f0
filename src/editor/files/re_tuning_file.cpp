/*
 * Turns the portal and nitro tuning into a JSON document and back. Both functions name the same
 * eight keys, so a key changed in one has to change in the other, or the written value is no
 * longer read. Reading checks the file and its JSON shape first and touches the game data only
 * after both checks pass.
 */
#include "editor/files/re_tuning_file.h"

#include "editor/files/wf_file.h"
#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "engine/io/lenient_json.h"
#include "run/levels/level_fields.h"
#include "state/game_data.h"

#include <nlohmann/json.hpp>

namespace fq {

// The values come from a default-constructed GameData, not from the running game. The ordered JSON
// type keeps the keys in the order they are assigned here, and the indent is two spaces.
std::string DefaultTuningDocument() {
    const GameData defaults;
    nlohmann::ordered_json document;
    document["nitrosToFill"] = defaults.maxNitroToBeginUsing;
    document["basePortalSpeed"] = defaults.basePortalSpeed;
    document["baseShootingPortalSpeed"] = defaults.baseShootingPortalSpeed;
    document["boostPadPortalSpeedMod"] = defaults.boostPadPortalSpeedMod;
    document["slowPadAndCrashPortalSpeedMod"] = defaults.slowPadAndCrashPortalSpeedMod;
    document["nitroPortalSpeedMod"] = defaults.nitroPortalSpeedMod;
    document["nitroBaseTime"] = defaults.nitroBaseTime;
    document["boostPortalDuration"] = defaults.boostPadDuration;
    return document.dump(2);
}

bool SetDunmereValues(const std::filesystem::path& file, GameData& game) {
    std::string text;
    const eng::FileStatus read = WFFile::ReadAllText(file, text);
    if (!read.Ok()) {
        eng::Log::Error("REMain:: The tuning file could not be read: {}", read.message);
        return false;
    }
    nlohmann::json document;
    eng::LenientJsonError error;
    // Valid JSON is not enough: a file holding just [1, 2] parses but is refused here, before any
    // field is assigned.
    if (!eng::ParseLenientJson(text, document, &error) || !document.is_object()) {
        eng::Log::Error("REMain:: {}: not a JSON object (line {}, column {}): the tuning is unchanged",
                        file.filename().string(), error.line, error.column);
        return false;
    }
    LevelFieldReader fields("REMain", file.filename().string());
    fields.SetSubject("tuning");
    // Each call passes the current value as its fallback, so a file with just "nitroBaseTime"
    // leaves the other seven values alone.
    game.maxNitroToBeginUsing = fields.Int(document, "nitrosToFill", game.maxNitroToBeginUsing);
    game.basePortalSpeed = fields.Float(document, "basePortalSpeed", game.basePortalSpeed);
    game.baseShootingPortalSpeed =
        fields.Float(document, "baseShootingPortalSpeed", game.baseShootingPortalSpeed);
    game.boostPadPortalSpeedMod =
        fields.Float(document, "boostPadPortalSpeedMod", game.boostPadPortalSpeedMod);
    game.slowPadAndCrashPortalSpeedMod =
        fields.Float(document, "slowPadAndCrashPortalSpeedMod", game.slowPadAndCrashPortalSpeedMod);
    game.nitroPortalSpeedMod = fields.Float(document, "nitroPortalSpeedMod", game.nitroPortalSpeedMod);
    game.nitroBaseTime = fields.Float(document, "nitroBaseTime", game.nitroBaseTime);
    game.boostPadDuration = fields.Float(document, "boostPortalDuration", game.boostPadDuration);
    return true;
}

} // namespace fq
