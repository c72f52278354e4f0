// fernquill-driver: the real game with time, chance and input in the caller's hands. One
// command a line on standard input, one JSON object a line on standard output; logs go to
// standard error. End of input quits as the player would. With --editor it drives the level
// editor's immediate-mode interface: items are pressed by their shown labels.

#include "app/application.h"
#include "driver.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/io/termination_signal.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

// Needs exactly six conversions. The trailing %c is there to catch leftovers:
// "2025-03-05T10:30:00Z" converts seven items and "2025-03-05T10:30" only five, so both are
// refused. The caller's value is written only on success.
bool ParseIsoTime(const std::string& text, eng::CalendarTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return false;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59)
        return false;
    out = eng::MakeCalendarTime(y, mo, d, h, mi, s);
    return true;
}

eng::CalendarTime LocalNow() {
    return eng::SystemClock().Now();
}

// Goes from the resolved executable up two levels, then into "assets": /x/build/bin/tool gives
// /x/build/assets. If the link cannot be resolved, canonical returns an empty path through the
// error code and the result is the relative path "assets".
std::string DefaultAssetRoot() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "assets").string();
}

// Starts the level editor's play-test once the preloader has handed over: the scene
// "TestingEnvironment", playing the editor's working files in the data folder. False when the
// preloader did not hand over within a minute of game time.
bool EnterPlaytest(fq::Application& app) {
    // The step is the inverse of the frame rate, so 60 * fps turns of the loop make one minute of
    // game time: at 30 frames a second, 1800 frames of 1/30 s.
    const float step = 1.0f / static_cast<float>(std::max(1, app.Options().fps));
    eng::SceneManager& scenes = app.Engine().Scenes();
    for (int frame = 0; frame < 60 * app.Options().fps; ++frame) {
        if (!app.Frame(step))
            return false;
        // There may be no active scene between two scenes, so null counts as still waiting, just
        // like the preloader itself.
        const eng::Scene* active = scenes.Active();
        if (active && active->Name() != "preloader")
            return scenes.LoadNow("TestingEnvironment") != nullptr;
    }
    return false;
}

} // namespace

// Exit codes: 2 for a command line that cannot be used, 1 when the application or the play-test
// does not start, 0 otherwise, also after --help.
int main(int argc, char** argv) {
    fq::AppOptions options;
    // The raw arguments are kept without the program name, before the parser reads them.
    options.arguments.assign(argv + 1, argv + argc);
    CLI::App cli{"The game, driven one command a line"};
    cli.footer(
        "With --editor the level editor starts (1280x800 unless --size is given): `buttons` lists the\n"
        "labels of its interface items of the last frame and `texts` the lines it showed; `tap LABEL`\n"
        "and `key NAME` take the rest of the line (tap New Seg., tap Create#1 for the second one).");
    cli.add_option("--data-dir", options.dataDir, "Folder for the player's data")->required();
    cli.add_option("--seed", options.seed, "Seed of the game's chance");
    std::string now;
    cli.add_option("--now", now, "Calendar start, 2025-03-05T10:30:00");
    cli.add_option("--prefs", options.prefsFile, "Flat JSON of saved keys, written before start");
    cli.add_option("--remote", options.remoteFile, "Flat JSON of remote-configuration texts");
    bool render = false;
    cli.add_flag("--render", render, "Draw off screen (needs no display)");
    std::string size = "540x960";
    // The option's handle is kept because the text alone cannot tell a default from a given value:
    // --editor with an explicit --size 540x960 must stay at 540x960.
    CLI::Option* sizeOption = cli.add_option("--size", size, "Frame size WxH (with --editor: 1280x800)");
    cli.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 240));
    cli.add_option("--memory-mb", options.memoryMb, "Memory the device reports")
        ->check(CLI::Range(1, 1 << 20));
    cli.add_option("--levels", options.levelsDir, "Folder of level files");
    cli.add_option("--backend", options.backendUrl, "Address of the backend");
    cli.add_flag("--editor", options.editor, "Start the level editor");
    bool playtest = false;
    cli.add_flag("--playtest", playtest,
                 "Start a play-test of the level editor's working files in the data folder");
    cli.add_option("--assets", options.assetRoot, "Folder of the built assets");
    cli.add_option("--privacy-url", options.privacyUrl, "Address of the privacy policy");
    cli.add_option("--terms-url", options.termsUrl, "Address of the terms of service");
    cli.add_option("--support-email", options.supportEmail, "Address of the support mail");
    cli.add_option("--country-host", options.countryLookupHost, "Host of the country lookup");
    try {
        // The help request is itself a kind of ParseError in CLI11, so its handler has to come
        // first; the other way round, --help would end as an error with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s: %s\n", "fernquill-driver", e.what());
        return 2;
    }

    if (options.editor && sizeOption->count() == 0)
        size = "1280x800";
    // Both numbers must be read and lie within 64 to 8192. This comes after the editor's default
    // is put in, so either default passes through the same check.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 64 ||
        options.height < 64 || options.width > 8192 || options.height > 8192) {
        std::fprintf(stderr, "fernquill-driver: --size must be WIDTHxHEIGHT\n");
        return 2;
    }
    // The present time stands unless --now is given, since a failed parse ends the program and a
    // good one overwrites it.
    eng::CalendarTime start = LocalNow();
    if (!now.empty() && !ParseIsoTime(now, start)) {
        std::fprintf(stderr, "fernquill-driver: --now must look like 2025-03-05T10:30:00\n");
        return 2;
    }
    // The flag accepts nothing below 1, so a zero here means that no amount was given.
    if (options.memoryMb == 0)
        options.memoryMb = 4096;
    options.now = start;
    options.display = render ? fq::Display::Offscreen : fq::Display::None;
    options.countDraws = true; // `stats` reports the draws of headless frames too
    options.silent = true;
    if (options.assetRoot.empty())
        options.assetRoot = DefaultAssetRoot();

    std::string error;
    std::unique_ptr<fq::Application> app = fq::Application::Create(options, error);
    if (!app) {
        std::fprintf(stderr, "fernquill-driver: %s\n", error.c_str());
        return 1;
    }
    // These frames go straight to the application before the driver exists, so they are not part
    // of the driver's own frame count.
    if (playtest && !EnterPlaytest(*app)) {
        std::fprintf(stderr, "fernquill-driver: the play-test did not start\n");
        return 1;
    }
    // The driver keeps a reference to the application. Being declared after it, it is destroyed
    // first, and that order must stay.
    fq::driver::Driver driver(*app);
    // Lines come in while the game waits; a SIGTERM meanwhile quits as the player would.
    std::string pending;
    bool inputOpen = true;
    while (!driver.Finished()) {
        const size_t newline = pending.find('\n');
        if (newline == std::string::npos) {
            // Reached only when no whole line is left, so commands already received are all run
            // before the end of input or a termination request stops the loop.
            if (!inputOpen)
                break;
            if (eng::TerminationRequested())
                break;
            pollfd in{0, POLLIN, 0};
            // The wait is cut into 100 ms pieces so that the termination request above is looked
            // at again about ten times a second. A timeout and an interrupted wait both just go
            // round again.
            if (poll(&in, 1, 100) <= 0)
                continue;
            char buffer[4096];
            const ssize_t got = read(0, buffer, sizeof buffer);
            // End of input and a read error are treated alike: reading stops, and the next turn
            // runs what is left or leaves the loop.
            if (got <= 0) {
                inputOpen = false;
                if (!pending.empty())
                    pending += '\n'; // a last line without its newline still counts
                continue;
            }
            pending.append(buffer, static_cast<size_t>(got));
            continue;
        }
        const std::string line = pending.substr(0, newline);
        pending.erase(0, newline + 1);
        // A blank line gets no reply, so a caller that pairs replies with commands must not count
        // it.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // An indent of -1 keeps the object on one line, and line breaks inside texts are escaped.
        // Bytes that are not valid UTF-8 are replaced, where the default handler would throw. The
        // flush matters because a caller on a pipe waits for this reply before sending more.
        std::cout << driver.Execute(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << '\n'
                  << std::flush;
    }
    // Only an end of input or a termination request leaves the game still running here; after a
    // finished game there is nothing more to quit.
    if (!driver.Finished())
        app->Quit();
    return 0;
}
