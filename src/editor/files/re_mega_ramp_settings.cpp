/*
 * Keeps the two spawn limits as saved values created on first use, and stores edited text into
 * them.
 */
#include "editor/files/re_mega_ramp_settings.h"

#include "engine/core/culture.h"

#include <cmath>

namespace fq {

save::WFSaveFloat& REMegaRampSettings::MegaRampMinSpawn() {
    static save::WFSaveFloat value("MegaRampMinSpawn", 60.0f);
    return value;
}

save::WFSaveFloat& REMegaRampSettings::MegaRampMaxSpawn() {
    static save::WFSaveFloat value("MegaRampMaxSpawn", 180.0f);
    return value;
}

// With 60 saved, the text 75 is stored and gives true, while 60 again gives false.
bool REMegaRampSettings::ApplyText(save::WFSaveFloat& value, std::string_view text) {
    const std::optional<float> parsed = eng::culture::ParseFloat(text);
    if (!parsed || !std::isfinite(*parsed) || *parsed == value.Value())
        return false;
    value.SetValue(*parsed);
    return true;
}

} // namespace fq
