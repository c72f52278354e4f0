// fernquill: the game.
//   fernquill [--data-dir DIR] [--editor] [--size 540x960]

#include "app/application.h"
#include "engine/engine.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

// The built assets lie beside the program's folder: build/bin/fernquill reads build/assets.
std::string DefaultAssetRoot(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    const std::filesystem::path base = ec ? std::filesystem::path(argv0) : self;
    return (base.parent_path().parent_path() / "assets").string();
}

} // namespace

int main(int argc, char** argv) {
    fq::AppOptions options;
    CLI::App cli{"Fernquill"};
    cli.add_option("--data-dir", options.dataDir, "Folder for the player's data");
    cli.add_flag("--editor", options.editor, "Open the level editor");
    std::string size = "540x960";
    cli.add_option("--size", size, "Window size WxH in screen units");
    cli.add_option("--assets", options.assetRoot, "Folder of the built assets");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s: %s\n", "fernquill", e.what());
        return 2;
    }
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 200 ||
        options.height < 200) {
        std::fprintf(stderr, "fernquill: --size must be WIDTHxHEIGHT, at least 200x200\n");
        return 2;
    }
    if (options.assetRoot.empty())
        options.assetRoot = DefaultAssetRoot(argv[0]);
    options.display = fq::Display::Window;

    std::string error;
    std::unique_ptr<fq::Application> app = fq::Application::Create(options, error);
    if (!app) {
        std::fprintf(stderr, "fernquill: %s\n", error.c_str());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (true) {
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!app->Frame(seconds))
            break;
        // At most the engine's frame rate (60, or 30 on a weak device), also where the display
        // does not wait for its refresh.
        const auto frameBudget =
            std::chrono::duration<double>(1.0 / std::max(1, app->Engine().timeSettings.maxFramesPerSecond));
        const auto spent = Clock::now() - now;
        if (spent < frameBudget)
            std::this_thread::sleep_for(frameBudget - spent);
    }
    return 0;
}
