#pragma once
// The body that the create-segment and create-tile dialogs share: the name field, a note when the
// name is taken, and "Create".

#include <string>
#include <string_view>

namespace fq {

using NameInUse = bool (*)(std::string_view name);

// Draws the field over `name` (rechecking `conflicting` as it changes) and the button; true when
// "Create" was pressed with a name that is free.
bool DrawNewNameField(std::string& name, bool& conflicting, NameInUse inUse);

} // namespace fq
