/*
 * Starts, drives and ends the game. Create builds the object and lets Start set up each part once
 * the parts it needs exist: folder lock, saved values, HTTP, engine with its display, services,
 * backend, scenes. After that the caller repeats Frame until it returns false; each call takes
 * input, then moves HTTP, services, backend and engine on by one step. A request to quit, from the
 * window, a signal or the game, ends in Quit, which saves the preferences; losing focus and
 * pausing save them too.
 */
#include "app/application.h"

#include "app/game_scenes.h"
#include "app/services/backend_link.h"
#include "app/services/game_services.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/sdl_events.h"
#include "engine/io/data_folder.h"
#include "engine/io/http_client.h"
#include "engine/io/prefs_store.h"
#include "engine/io/termination_signal.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

namespace fq {

// Defined here so that the header needs no engine event types. The unique_ptr to it is destroyed
// by the destructor below, where the type is complete.
struct Application::Subscriptions {
    eng::Subscription focus;
    eng::Subscription pause;
};

namespace {

// Writes the keys of a flat JSON object into the store: whole numbers, reals and texts.
bool WritePrefsFile(const std::string& path, eng::KeyValueStore& store, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the preferences file " + path;
        return false;
    }
    // With exceptions off, a syntax error yields a discarded value, which is no object either, so
    // the check below reports both cases.
    nlohmann::json values = nlohmann::json::parse(in, nullptr, false);
    if (!values.is_object()) {
        error = "the preferences file " + path + " is not a flat JSON object";
        return false;
    }
    for (const auto& [key, value] : values.items()) {
        // The order of the tests matters: an integer is also a number, so it must be tried as an
        // int first. 42 is stored as an int, while 3000000000 exceeds INT32_MAX and falls through
        // to SetFloat.
        if (value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
            value.get<int64_t>() <= INT32_MAX)
            store.SetInt(key, static_cast<int>(value.get<int64_t>()));
        else if (value.is_number() && std::isfinite(value.get<double>()))
            store.SetFloat(key, value.get<float>());
        else if (value.is_string())
            store.SetString(key, value.get<std::string>());
        else if (value.is_boolean())
            store.SetInt(key, value.get<bool>() ? 1 : 0);
        else {
            // Reached by null, arrays and nested objects; the first such key ends the reading.
            error = fmt::format("the preferences file {} has a value for {} that is no number or text", path,
                                key);
            return false;
        }
    }
    return true;
}

} // namespace

// The constructor is private, which rules out make_unique. When Start fails, the unique_ptr
// destroys the half-built object, so the destructor has to cope with members that were not yet
// made.
std::unique_ptr<Application> Application::Create(const AppOptions& options, std::string& error) {
    std::unique_ptr<Application> app(new Application(options));
    if (!app->Start(error))
        return nullptr;
    return app;
}

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() {
    Flush();
    // The scenes go first: their behaviours hold references to the services.
    engine_.reset();
    backend_.reset();
    services_.reset();
    window_.reset();
}

bool Application::CopyRemoteFile(std::string& error) {
    if (options_.remoteFile.empty())
        return true;
    std::error_code ec;
    // Without overwrite_existing the copy would fail as soon as the folder holds a
    // remote_config.json from an earlier start. With no file given, whatever the folder holds
    // stays.
    std::filesystem::copy_file(options_.remoteFile, dataFolder_ / "remote_config.json",
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy the remote values " + options_.remoteFile + ": " + ec.message();
        return false;
    }
    return true;
}

eng::KeyValueStore& Application::Prefs() {
    return *prefs_;
}

bool Application::Start(std::string& error) {
    // The lock comes before any file in the folder is read or written. It is declared ahead of
    // prefs_, so it is also destroyed after it.
    dataFolder_ = eng::ResolveDataFolder(options_.dataDir);
    lock_ = std::make_unique<eng::DataFolderLock>();
    if (!lock_->Acquire(dataFolder_)) {
        error = lock_->Reason();
        return false;
    }
    eng::InstallTerminationSignal();

    prefs_ = std::make_unique<eng::PrefsStore>(dataFolder_ / "prefs.json");
    prefs_->Load();
    if (!options_.prefsFile.empty()) {
        if (!WritePrefsFile(options_.prefsFile, *prefs_, error))
            return false;
        prefs_->Save();
    }
    http_ = std::make_unique<eng::HttpClient>();
    if (!CopyRemoteFile(error))
        return false;

    eng::EngineConfig config;
    config.seed = options_.seed != 0 ? options_.seed : std::random_device{}();
    // Kept apart because config is moved into the engine below, and the backend link needs the
    // same seed afterwards.
    const uint64_t seed = config.seed;
    config.time.maxFramesPerSecond = options_.fps;
    config.assetRoot = options_.assetRoot;
    if (options_.now) {
        auto clock = std::make_unique<eng::SimulatedClock>(*options_.now);
        // The pointer is taken before ownership moves into config and on to the engine; calendar_
        // only observes the clock.
        calendar_ = clock.get();
        config.clock = std::move(clock);
    }
    switch (options_.display) {
    case Display::Window: {
        eng::WindowSettings settings;
        settings.width = options_.width;
        settings.height = options_.height;
        window_ = eng::SdlWindow::Create(settings, error);
        if (!window_)
            return false;
        auto context = window_->CreateGlContext(error);
        if (!context)
            return false;
        config.renderer = eng::MakeGlRenderer(std::move(context), error);
        if (!config.renderer)
            return false;
        break;
    }
    case Display::Offscreen:
        config.renderer = eng::MakeOffscreenGlRenderer(error);
        if (!config.renderer)
            return false;
        break;
    case Display::None:
        break;
    }
    config.countUndrawn = options_.countDraws;
    config.audio = options_.silent ? eng::MakeSilentAudioDevice() : eng::MakeOpenAlAudioDevice();
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    // Also without a display: the interface lays itself out (and the null renderer counts what
    // would be drawn) at the size the game would have.
    engine_->SetFrameSize(options_.width, options_.height);

    // Both handlers touch just engine_ and prefs_, which exist by now, so an event arriving before
    // the services are built does no harm.
    subscriptions_ = std::make_unique<Subscriptions>();
    subscriptions_->focus = engine_->GetInput().focusChanged.Subscribe([this](bool f) { OnFocus(f); });
    subscriptions_->pause = engine_->GetInput().pauseChanged.Subscribe([this](bool p) { OnPause(p); });

    GameServicesSettings services;
    services.dataFolder = dataFolder_;
    services.memoryMb = options_.memoryMb;
    services.arguments = options_.arguments;
    services_ = std::make_unique<GameServices>(*engine_, *prefs_, *http_, std::move(services));
    services_->ConnectProbe(probe_);
    backend_ = std::make_unique<BackendLink>(*engine_, *http_, *services_,
                                             BackendLink::Settings{options_.backendUrl, dataFolder_, seed});

    // Comes last because scene builders reach through the application to its engine and services.
    RegisterGameScenes(*this);
    return true;
}

// The engine is told first, so that what scenes store on losing focus is in the preferences when
// Flush writes them. Gaining focus saves nothing.
void Application::OnFocus(bool focused) {
    engine_->ReportFocus(focused);
    if (!focused)
        Flush();
}

void Application::OnPause(bool paused) {
    engine_->ReportPause(paused);
    if (paused)
        Flush();
}

// The check matters when Start failed at the lock: the destructor still calls this, and prefs_ is
// null.
void Application::Flush() {
    if (prefs_)
        prefs_->Save();
}

void Application::Quit() {
    if (quitting_)
        return;
    // Set before the engine is told, so a Quit called from within that report returns at once.
    quitting_ = true;
    // Leaving is the last loss of focus: what the scenes keep in memory (the day's task
    // progress) is saved before the store goes to disk.
    if (engine_)
        engine_->ReportFocus(false);
    Flush();
}

bool Application::Frame(float seconds) {
    if (quitting_)
        return false;
    eng::Input& input = engine_->GetInput();
    if (window_) {
        eng::PumpSdlEvents(input, window_->Native());
        // Read every frame, so a resized window reaches the engine; this replaces the size Start
        // took from the options.
        const glm::ivec2 size = window_->DrawableSize();
        engine_->SetFrameSize(size.x, size.y);
    }
    if (input.QuitRequested() || eng::TerminationRequested()) {
        Quit();
        return false;
    }
    http_->Poll();
    // Event pumping, HTTP polling and the swap lie outside the measured span, so waiting for the
    // display does not count as frame time.
    const auto start = std::chrono::steady_clock::now();
    // After a long stall the services advance by at most maxFrameTime, while the engine is handed
    // the full time.
    services_->Tick(std::min(seconds, engine_->timeSettings.maxFrameTime));
    backend_->Tick();
    engine_->Frame(seconds);
    const double frameMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const eng::RenderStats drawn = engine_->GetRenderer()->Stats();
    // Simulation time is what remains without rendering: a 12 ms frame with 5 ms of rendering is
    // recorded as 7 and 12.
    stats_.Add(frameMs - engine_->LastRenderMs(), frameMs, drawn.drawCalls, drawn.triangles);
    if (window_)
        window_->Swap();
    // Scene code may have called Quit during this very frame.
    return !quitting_;
}

} // namespace fq
