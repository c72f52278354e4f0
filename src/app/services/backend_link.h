#pragma once
// The game's way to its backend: by default a server embedded in the process on a free loopback
// port, its database in the data folder, its calendar the game's; with a backend URL given, that
// server instead. Connects the backend manager and the opponent generator to the game's services.

#include "online/backend/velmont_manager.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace eng {
class Engine;
class Random;
class HttpClient;
} // namespace eng

namespace fq {

class GameServices;

class BackendLink {
public:
    struct Settings {
        std::string backendUrl; // empty: the embedded server
        std::filesystem::path dataFolder;
        uint64_t seed = 1; // the game's; the player's name is drawn from a stream of its own
    };

    BackendLink(eng::Engine& engine, eng::HttpClient& http, GameServices& services, const Settings& settings);
    ~BackendLink();
    BackendLink(const BackendLink&) = delete;
    BackendLink& operator=(const BackendLink&) = delete;

    // Once a frame: hands the game's calendar on to the embedded server.
    void Tick();

    // The base URL the game talks to.
    const std::string& ApiUrl() const { return services_.apiUrl; }
    bool UsesEmbeddedServer() const { return embedded_ != nullptr; }

    static constexpr const char* kDatabaseName = "velmont.db";

private:
    struct EmbeddedServer;
    bool StartEmbedded(const std::filesystem::path& database, std::string& error);

    eng::Engine& engine_;
    VelmontServices services_;
    // The game's calendar in UTC milliseconds since 0001-01-01, read by the server's threads.
    std::shared_ptr<std::atomic<int64_t>> utcNow_;
    std::unique_ptr<EmbeddedServer> embedded_;
    std::unique_ptr<eng::Random> nameRandom_;
};

} // namespace fq
