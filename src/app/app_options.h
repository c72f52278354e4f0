#pragma once
// How a program starts the game: the player's program fills this from its flags, the driver
// from its own.

#include "engine/core/clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fq {

enum class Display {
    Window,    // the player's program: a real window
    Offscreen, // the driver with --render: drawn off screen, no display needed
    None,      // the driver without --render: nothing drawn
};

struct AppOptions {
    std::string dataDir;                  // empty: $XDG_DATA_HOME/fernquill
    uint64_t seed = 0;                    // 0: from the system's entropy
    std::optional<eng::CalendarTime> now; // set: a simulated calendar starting here
    std::string prefsFile;                // flat JSON of saved keys, written before start
    std::string remoteFile;               // flat JSON of remote values
    Display display = Display::Window;
    // With Display::None: gather each frame's draws all the same, so that the statistics count
    // what would be drawn (the driver's `stats`); off, such frames skip that work.
    bool countDraws = false;
    int width = 540;
    int height = 960;
    int fps = 60;
    int memoryMb = 0;      // 0: read the machine's
    std::string assetRoot; // the built assets; empty: next to the program
    std::string levelsDir;
    std::string backendUrl;
    bool editor = false;
    bool silent = false;                // no sound device
    std::vector<std::string> arguments; // the program's own (argv[1..]), for a restart

    // Where the settings' and the age gate's links lead; an empty one hides its button.
    std::string privacyUrl;
    std::string termsUrl;
    std::string supportEmail;
    // The country lookup's host[:port], reached over HTTPS; empty: no lookup is made.
    std::string countryLookupHost;
    // What the device says of itself (the support mail, the questionnaire's language rule).
    std::string deviceModel = "Desktop";
    std::string operatingSystem = "Linux";
    std::string systemLanguage = "English";
};

} // namespace fq
