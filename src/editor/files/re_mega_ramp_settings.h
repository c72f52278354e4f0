#pragma once
// The mega-ramp spawn window the toolbox shows and edits, saved in the preference store.

#include "state/save_wrappers.h"

#include <string_view>

namespace fq {

struct REMegaRampSettings {
    // Seconds; 60 and 180 until edited.
    static save::WFSaveFloat& MegaRampMinSpawn();
    static save::WFSaveFloat& MegaRampMaxSpawn();

    // A toolbox field's text: saved when it reads as a finite number that differs from the
    // saved value. True when it was saved.
    static bool ApplyText(save::WFSaveFloat& value, std::string_view text);
};

} // namespace fq
