#pragma once
// The editor's global tuning file, "GlobalVarsForDunmere.json": one JSON object whose values
// set the game's portal and nitro tuning before each play-test.

#include <filesystem>
#include <string>
#include <string_view>

namespace fq {

struct GameData;

inline constexpr std::string_view kTuningFileName = "GlobalVarsForDunmere.json";

// The file as a first start writes it: the game's own values.
std::string DefaultTuningDocument();

// Reads the file into `game`, key by key in the file's order of meaning; a key that is missing
// keeps the current value, one that is not a number is reported and keeps it too. False when
// the file could not be read as a JSON object (nothing is changed then).
bool SetDunmereValues(const std::filesystem::path& file, GameData& game);

} // namespace fq
