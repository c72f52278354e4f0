#pragma once
// One driver command: a name and its arguments, split at blanks. `type` keeps the rest of the
// line as one argument, so typed text may hold blanks.

#include <string>
#include <string_view>
#include <vector>

namespace fq::driver {

struct Command {
    std::string name;
    std::vector<std::string> args;
};

Command ParseCommand(std::string_view line);

// "playButton#2" gives {"playButton", 2}; a name without "#" has index 0; a bad index gives -1.
struct ButtonName {
    std::string name;
    int index = 0;
};
ButtonName ParseButtonName(std::string_view text);

// Whole seconds or decimals; false for anything else (also NaN, infinities and negatives).
bool ParseSeconds(std::string_view text, double& seconds, bool allowNegative = false);

} // namespace fq::driver
