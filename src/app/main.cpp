// fernquill: the game.
//   fernquill [--data-dir DIR] [--editor] [--size 540x960, the editor 1280x800] [--privacy-url URL]
//   [--terms-url URL]
//             [--support-email ADDRESS] [--country-host HOST]

#include "app/application.h"
#include "engine/engine.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/utsname.h>
#include <thread>

namespace {

// The built assets lie beside the program's folder: build/bin/fernquill reads build/assets.
std::string DefaultAssetRoot(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    const std::filesystem::path base = ec ? std::filesystem::path(argv0) : self;
    return (base.parent_path().parent_path() / "assets").string();
}

// The machine's name, system and language as the settings' support mail and the questionnaire
// report them.
void DescribeDevice(fq::AppOptions& options) {
    utsname name{};
    if (uname(&name) == 0) {
        options.deviceModel = name.machine;
        options.operatingSystem = std::string(name.sysname) + " " + name.release;
    }
    const char* language = std::getenv("LANGUAGE");
    if (!language || !*language)
        language = std::getenv("LC_ALL");
    if (!language || !*language)
        language = std::getenv("LANG");
    const std::string tag = language ? language : "";
    const bool english =
        tag.empty() || tag == "C" || tag.rfind("C.", 0) == 0 || tag == "POSIX" || tag.rfind("en", 0) == 0;
    options.systemLanguage = english ? "English" : tag;
}

} // namespace

// An exception that reaches here is a fault: terminate reports it and ends the process.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    fq::AppOptions options;
    options.arguments.assign(argv + 1, argv + argc);
    CLI::App cli{"Fernquill"};
    cli.add_option("--data-dir", options.dataDir, "Folder for the player's data");
    cli.add_flag("--editor", options.editor, "Open the level editor");
    std::string size = "540x960";
    CLI::Option* sizeOption =
        cli.add_option("--size", size, "Window size WxH in screen units (the editor: 1280x800)");
    cli.add_option("--assets", options.assetRoot, "Folder of the built assets");
    cli.add_option("--privacy-url", options.privacyUrl, "Address of the privacy policy");
    cli.add_option("--terms-url", options.termsUrl, "Address of the terms of service");
    cli.add_option("--support-email", options.supportEmail, "Address of the support mail");
    cli.add_option("--country-host", options.countryLookupHost, "Host of the country lookup");
    cli.add_option("--backend", options.backendUrl, "Address of the backend (default: the one built in)");
    DescribeDevice(options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s: %s\n", "fernquill", e.what());
        return 2;
    }
    // The level editor is a landscape desktop tool.
    if (options.editor && sizeOption->count() == 0)
        size = "1280x800";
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
