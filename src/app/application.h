#pragma once
// The running game: its data folder (locked against a second copy), the saved values, the
// engine with its window or off-screen drawing, and the scenes. The player's program and the
// driver both run the game through this one class.

#include "app/app_options.h"
#include "app/frame_stats.h"
#include "app/game_probe.h"

#include <filesystem>
#include <memory>
#include <string>

namespace eng {
class Engine;
class SdlWindow;
class PrefsStore;
class KeyValueStore;
class DataFolderLock;
class HttpClient;
class SimulatedClock;
} // namespace eng

namespace fq {

class BackendLink;
class GameServices;

class Application {
public:
    // Nothing and a one-line reason when the game cannot start here (the data folder is in use,
    // no display, no OpenGL ES 3, a bad preferences file).
    static std::unique_ptr<Application> Create(const AppOptions& options, std::string& error);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // One frame of `seconds`. False once the game has been asked to quit (the saved values are
    // flushed by then).
    bool Frame(float seconds);
    // Flushes the saved values and ends the game as the player would.
    void Quit();
    bool QuitRequested() const { return quitting_; }

    eng::Engine& Engine() { return *engine_; }
    eng::KeyValueStore& Prefs();
    eng::HttpClient& Http() { return *http_; }
    // The calendar the driver moves; nullptr when the system clock runs.
    eng::SimulatedClock* Calendar() { return calendar_; }
    eng::SdlWindow* Window() { return window_.get(); }
    FrameStats& Stats() { return stats_; }
    GameProbe& Probe() { return probe_; }
    GameServices& Services() { return *services_; }
    const AppOptions& Options() const { return options_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

private:
    explicit Application(AppOptions options);
    bool Start(std::string& error);
    bool CopyRemoteFile(std::string& error);
    void Flush();
    void OnFocus(bool focused);
    void OnPause(bool paused);

    AppOptions options_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<eng::DataFolderLock> lock_;
    std::unique_ptr<eng::PrefsStore> prefs_;
    std::unique_ptr<eng::HttpClient> http_;
    std::unique_ptr<eng::SdlWindow> window_; // outlives the engine's renderer
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<GameServices> services_; // after the engine; dropped after it
    std::unique_ptr<BackendLink> backend_;   // over the services; dropped before them
    eng::SimulatedClock* calendar_ = nullptr;
    FrameStats stats_;
    GameProbe probe_;
    struct Subscriptions;
    std::unique_ptr<Subscriptions> subscriptions_;
    bool quitting_ = false;
};

} // namespace fq
