#include "app/services/backend_link.h"

#include "app/services/game_services.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "menus/core/nmenu_manager.h"
#include "online/backend/velmont_client.h"
#include "online/events/ai_data_generator.h"
#include "state/game_constants.h"
#include "state/xp/xp_data.h"

#ifdef FQ_EMBEDDED_BACKEND
#include "velmont/server.h"
#endif

namespace fq {

#ifdef FQ_EMBEDDED_BACKEND
struct BackendLink::EmbeddedServer {
    std::unique_ptr<velmont::Server> server;
};
#else
struct BackendLink::EmbeddedServer {};
#endif

BackendLink::BackendLink(eng::Engine& engine, eng::HttpClient& http, GameServices& services,
                         Settings settings)
    : engine_(engine), utcNow_(std::make_shared<std::atomic<int64_t>>(0)) {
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
        if (!StartEmbedded(settings.dataFolder / kDatabaseName, error)) {
            eng::Log::Error("Velmont:: the embedded server did not start: {}", error);
            services_.apiUrl = VelmontClient::kDefaultApiEndpoint;
        }
    }
    VelmontManager::Connect(&services_);
    AIDataGenerator::Connect(&services.Characters(), &services.Parachutes(), &engine.random);
}

BackendLink::~BackendLink() {
    AIDataGenerator::Connect(nullptr, nullptr, nullptr);
    VelmontManager::Connect(nullptr);
#ifdef FQ_EMBEDDED_BACKEND
    if (embedded_ && embedded_->server)
        embedded_->server->Stop();
#endif
}

void BackendLink::Tick() {
    utcNow_->store(engine_.GetClock().UtcNow().milliseconds, std::memory_order_relaxed);
}

bool BackendLink::StartEmbedded(const std::filesystem::path& database, std::string& error) {
#ifdef FQ_EMBEDDED_BACKEND
    (void)database;
    error = "not yet";
    return false;
#else
    (void)database;
    error = "this build carries no server";
    return false;
#endif
}

} // namespace fq
