/*
 * Edits a copy of the name and writes it back only on a change, checking it through the caller's
 * inUse function.
 */
#include "editor/windows/new_name_field.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_utility.h"

namespace fq {

bool DrawNewNameField(std::string& name, bool& conflicting, NameInUse inUse) {
    std::string text = name;
    reui::TextArea("Name", text, 0.0f);
    if (text != name) {
        name = text;
        conflicting = inUse(name);
    }
    reui::Space(20.0f);
    if (conflicting)
        REUtility::Label("Name already in use.");
    if (!reui::Button("Create"))
        return false;
    // Checked again, as the name may have been taken since the last edit, or never edited at all.
    conflicting = inUse(name);
    return !conflicting;
}

} // namespace fq
