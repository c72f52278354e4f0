/*
 * Fills one services record, settles which server address it holds, then lends it to the backend
 * manager. When the embedded server is built in, it runs beside the game and meets it at two
 * shared points: an atomic clock that Tick writes and a locked list of log lines that Tick drains.
 * The destructor withdraws the lent pointers before it stops the server.
 */
#include "app/services/backend_link.h"

#include "app/services/game_services.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "menus/core/nmenu_manager.h"
#include "online/backend/velmont_client.h"
#include "online/events/ai_data_generator.h"
#include "state/game_constants.h"
#include "state/xp/xp_data.h"

#ifdef FQ_EMBEDDED_BACKEND
#include "velmont/server.h"

#include <chrono>
#include <mutex>
#include <vector>
#endif

namespace fq {

#ifdef FQ_EMBEDDED_BACKEND
struct BackendLink::EmbeddedServer {
    // What the server's threads report, handed to the log on the main thread.
    struct Lines {
        std::mutex mutex;
        std::vector<std::string> pending;
    };
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    std::unique_ptr<velmont::Server> server;
};

namespace {

// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochMs = int64_t{719'162} * 86'400'000;

} // namespace
#else
struct BackendLink::EmbeddedServer {};
#endif

BackendLink::BackendLink(eng::Engine& engine, eng::HttpClient& http, GameServices& services,
                         const Settings& settings)
    : engine_(engine), utcNow_(std::make_shared<std::atomic<int64_t>>(0)) {
    // Stores the real time before the server can start; its clock would otherwise read the initial
    // 0, which is the year 1.
    Tick();
    services_.engine = &engine;
    services_.http = &http;
    services_.clock = &engine.GetClock();
    services_.version = std::string(GameConstants::VersionNumber);
    services_.packageId = "com.fernquill.game";
    services_.regionCode = "GB";
    XPData* xp = &services.XP();
    services_.shownLevel = [xp] { return xp->XPLevelUser(); };
    if (!settings.backendUrl.empty()) {
        services_.apiUrl = settings.backendUrl;
    } else {
        std::string error;
        // On failure embedded_ stays null, so Tick and the destructor pass over the server and the
        // client's default endpoint is used.
        if (!StartEmbedded(settings.dataFolder / kDatabaseName, error)) {
            eng::Log::Error("Velmont:: the embedded server did not start: {}", error);
            services_.apiUrl = VelmontClient::kDefaultApiEndpoint;
        }
    }
    // Lent by address: services_ has to stay in place until the destructor connects null.
    VelmontManager::Connect(&services_);
    // Naming the player on a first start leaves the game's own chances where they were.
    nameRandom_ = std::make_unique<eng::Random>(settings.seed ^ 0x9e3779b97f4a7c15ull);
    AIDataGenerator::Connect(&services.Characters(), &services.Parachutes(), &engine.random,
                             nameRandom_.get());
}

BackendLink::~BackendLink() {
    // The generator lets go of nameRandom_ here, before the members are destroyed.
    AIDataGenerator::Connect(nullptr, nullptr, nullptr, nullptr);
    VelmontManager::Connect(nullptr);
#ifdef FQ_EMBEDDED_BACKEND
    if (embedded_ && embedded_->server)
        embedded_->server->Stop();
#endif
}

void BackendLink::Tick() {
    utcNow_->store(engine_.GetClock().UtcNow().milliseconds, std::memory_order_relaxed);
#ifdef FQ_EMBEDDED_BACKEND
    if (embedded_) {
        std::vector<std::string> lines;
        {
            // Only the swap happens under the lock, so the server's threads do not wait while the
            // lines are logged.
            std::lock_guard lock(embedded_->lines->mutex);
            lines.swap(embedded_->lines->pending);
        }
        for (const std::string& line : lines)
            eng::Log::Info("Velmont server:: {}", line);
    }
#endif
}

bool BackendLink::StartEmbedded(const std::filesystem::path& database, std::string& error) {
#ifdef FQ_EMBEDDED_BACKEND
    auto embedded = std::make_unique<EmbeddedServer>();
    velmont::ServerSettings settings;
    settings.database = database;
    settings.host = "127.0.0.1";
    // Port 0 has the system pick a free port, which is read back once Start has succeeded.
    settings.port = 0;
    settings.threads = 2;
    // The game's calendar, so that the driver's clock moves the server's weeks too.
    settings.now = [now = utcNow_] {
        // For example, a stored 62135596800000 ms, which is 719162 days, becomes Unix time 0.
        const int64_t unixMs = now->load(std::memory_order_relaxed) - kUnixEpochMs;
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(unixMs));
    };
    settings.log = [lines = embedded->lines](std::string_view line) {
        std::lock_guard lock(lines->mutex);
        // With 256 lines waiting, further ones are dropped, which bounds the list between ticks.
        if (lines->pending.size() < 256)
            lines->pending.emplace_back(line);
    };
    embedded->server = std::make_unique<velmont::Server>(std::move(settings));
    if (!embedded->server->Start(error))
        return false;
    services_.apiUrl = "http://127.0.0.1:" + std::to_string(embedded->server->Port());
    embedded_ = std::move(embedded);
    return true;
#else
    (void)database;
    error = "this build carries no server";
    return false;
#endif
}

} // namespace fq
