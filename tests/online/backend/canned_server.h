#pragma once
// A tiny HTTP server on a free loopback port that answers each "METHOD /path" with a canned
// reply and records every request, and an engine that pumps the HTTP client with its frames.

#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <chrono>
#include <functional>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fq::test {

struct CannedReply {
    int status = 200;
    std::string body = "{}";
    std::string location; // for a redirect
};

struct SeenRequest {
    std::string method;
    std::string path;
    std::string authorization; // empty when absent
    std::string body;
    std::map<std::string, std::string> form;
};

class CannedServer {
public:
    CannedServer() {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            SeenRequest seen{
                request.method, request.path, request.get_header_value("Authorization"), request.body, {}};
            for (const auto& [name, value] : request.params)
                seen.form[name] = value;
            std::lock_guard lock(mutex_);
            seen_.push_back(seen);
            const auto it = replies_.find(request.method + " " + request.path);
            const CannedReply reply = it != replies_.end() ? it->second : CannedReply{404, "{}", {}};
            response.status = reply.status;
            if (!reply.location.empty())
                response.set_header("Location", reply.location);
            response.set_content(reply.body, "application/json");
        };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the loop runs would be missed, and the join would wait for ever.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CannedServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Reply(const std::string& route, CannedReply reply) {
        std::lock_guard lock(mutex_);
        replies_[route] = std::move(reply);
    }
    std::vector<SeenRequest> Seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    size_t Count(const std::string& method, const std::string& path) const {
        size_t n = 0;
        for (const SeenRequest& r : Seen())
            n += r.method == method && r.path == path;
        return n;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, CannedReply> replies_;
    std::vector<SeenRequest> seen_;
};

// What routines are started on.
struct RoutineHost : eng::Behaviour {};

// An engine with a host behaviour in its persistent scene, and the HTTP client it pumps.
struct PumpedEngine {
    eng::HttpClient http;
    eng::Engine engine;
    RoutineHost* host = nullptr;

    PumpedEngine() {
        host = &engine.Scenes().Persistent().CreateObject("host").AddComponent<RoutineHost>();
        engine.Frame(0.01f);
    }
    // Frames of `dt` until the condition holds or `seconds` of real time have gone.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 5, float dt = 0.01f) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            http.Poll();
            engine.Frame(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Until every request sent has been answered and called back (a loaded machine can be slow
    // to answer), then ten frames more for what those answers start.
    void Settle() {
        PumpUntil([&] { return http.Pending() == 0; });
        Frames(10, 0.01f);
    }
    // `frames` frames of `dt` of game time each, as fast as they go.
    void Frames(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            http.Poll();
            engine.Frame(dt);
        }
    }
};

} // namespace fq::test
