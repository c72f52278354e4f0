// fernquill-run-bench: the real game, headless, with the bot playing for a stretch of game time
// at a fixed frame rate. It prints one JSON line: how much faster than real time the game ran,
// how many runs the bot started, the farthest it got, how long each ended run lasted and the
// median length, and every error the game logged. It ends
// non-zero when the game logged an error or the bot never ran, so the long soak can stand in CI
// or by hand.

#include "app/application.h"
#include "app/game_probe.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using nlohmann::json;

std::string DefaultAssetRoot() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "assets").string();
}

// A fresh data folder of its own, removed at the end.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fernquill-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
};

} // namespace

int main(int argc, char** argv) {
    fq::AppOptions options;
    options.display = fq::Display::None;
    options.silent = true;
    options.seed = 1;
    double seconds = 120.0;
    CLI::App cli{"The game, headless, with the bot playing"};
    cli.add_option("--seconds", seconds, "Game seconds to play")->check(CLI::Range(1.0, 86400.0));
    cli.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 240));
    cli.add_option("--seed", options.seed, "Seed of the game's chance");
    cli.add_option("--assets", options.assetRoot, "Folder of the built assets");
    cli.add_option("--levels", options.levelsDir, "Folder of level files");
    cli.add_option("--prefs", options.prefsFile, "Flat JSON of saved keys, written before start");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "fernquill-run-bench: %s\n", e.what());
        return 2;
    }
    if (options.assetRoot.empty())
        options.assetRoot = DefaultAssetRoot();
    ScratchFolder data;
    if (data.path.empty()) {
        std::fprintf(stderr, "fernquill-run-bench: no scratch folder\n");
        return 2;
    }
    options.dataDir = data.path.string();

    std::vector<std::string> errors;
    const eng::Subscription listener = eng::Log::Written().Subscribe([&errors](const eng::LogMessage& m) {
        if (m.level == eng::LogLevel::Error || m.level == eng::LogLevel::Exception)
            errors.push_back(m.text);
    });
    std::string error;
    std::unique_ptr<fq::Application> app = fq::Application::Create(options, error);
    if (!app) {
        std::fprintf(stderr, "fernquill-run-bench: %s\n", error.c_str());
        return 2;
    }

    const float step = 1.0f / static_cast<float>(options.fps);
    const int frames = static_cast<int>(seconds * options.fps);
    fq::GameProbe& probe = app->Probe();
    bool botOn = false;
    int runs = 0;
    double farthest = 0.0, lastDistance = -1.0;
    // The game seconds of each run that ended, from its start to the end of its death.
    std::vector<double> runSeconds;
    double runStarted = -1.0;
    const auto started = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        if (!app->Frame(step))
            break;
        if (!botOn && probe.bot && probe.run) {
            probe.bot(true);
            botOn = true;
        }
        if (botOn && frame % std::max(1, options.fps / 10) == 0) {
            const json run = probe.run();
            const double now = static_cast<double>(frame) * step;
            if (run.is_object() && run.contains("state")) {
                const bool playing = run["state"] == "Playing";
                if (playing && runStarted < 0.0)
                    runStarted = now;
                else if (!playing && runStarted >= 0.0) {
                    runSeconds.push_back(now - runStarted);
                    runStarted = -1.0;
                }
            }
        }
        if (botOn && frame % options.fps == 0) {
            const json run = probe.run();
            if (run.is_object() && run.contains("distance")) {
                const double distance = run["distance"].get<double>();
                if (distance < lastDistance || (lastDistance < 0.0 && distance >= 0.0))
                    ++runs;
                lastDistance = distance;
                farthest = std::max(farthest, distance);
            }
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    app->Quit();
    // The median counts the run still going at the end as at least as long as it got.
    std::vector<double> lengths = runSeconds;
    if (runStarted >= 0.0)
        lengths.push_back(seconds - runStarted);
    std::sort(lengths.begin(), lengths.end());
    const double median = lengths.empty() ? 0.0
                          : lengths.size() % 2 == 1
                              ? lengths[lengths.size() / 2]
                              : (lengths[lengths.size() / 2 - 1] + lengths[lengths.size() / 2]) / 2.0;
    const json report{{"gameSeconds", seconds},
                      {"wallSeconds", wall},
                      {"timesRealTime", wall > 0.0 ? seconds / wall : 0.0},
                      {"fps", options.fps},
                      {"seed", options.seed},
                      {"runs", runs},
                      {"farthest", farthest},
                      {"runSeconds", runSeconds},
                      {"medianRunSeconds", median},
                      {"errors", errors}};
    std::puts(report.dump().c_str());
    if (!botOn) {
        std::fprintf(stderr, "fernquill-run-bench: the bot never got a run to play\n");
        return 1;
    }
    return errors.empty() ? 0 : 1;
}
