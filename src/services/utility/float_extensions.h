#pragma once
// Reals as the tile and segment files write them, read in the game's one number culture.

#include "engine/core/culture.h"

#include <optional>
#include <string_view>

namespace fq::FloatExtensions {

// The number, or nothing when the text is not one: the caller decides what a failure means.
inline std::optional<float> FloatForeignCharacterParse(std::string_view text) {
    return eng::culture::ParseFloat(text);
}

} // namespace fq::FloatExtensions
