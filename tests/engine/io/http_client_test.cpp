#include "engine/io/http_client.h"
#include "engine/io/temp_folder.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace eng;
using namespace std::chrono_literals;

namespace {

// A throwaway certificate for 127.0.0.1 that no authority signed.
constexpr const char* kSelfSignedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgBKCfxo41SyRuotih
TlDyYBrVAqdHIn7k4XkP/9hiY6ehRANCAAQoufghL8Y4fG57+Z+CoxMh7rQahY/3
sTPIRR8xS/5yv9RJPXESduTgR8BHe2sfiXk3bn2U4h8ma4jqtFWqDB6i
-----END PRIVATE KEY-----
)";
constexpr const char* kSelfSignedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUC9weUeEa4sS8yRDoozCz2Rwic+wwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyODIyMDAxNVoYDzIxMjYxMjA0
MjIwMDE1WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQoufghL8Y4fG57+Z+CoxMh7rQahY/3sTPIRR8xS/5yv9RJPXESduTg
R8BHe2sfiXk3bn2U4h8ma4jqtFWqDB6io2QwYjAdBgNVHQ4EFgQUY3FOffEJrTcW
mLwVSSg7jufIUTwwHwYDVR0jBBgwFoAUY3FOffEJrTcWmLwVSSg7jufIUTwwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQC+cJeL26S17N2+4fq41ndzPQRaCYbDn5VcRnBDJ6FfXgIhAMlVoiiFhL2suXjz
zWbq45/6mD3E+ugX1kDNtsXC9Q9h
-----END CERTIFICATE-----
)";

// Runs a server on a free port of 127.0.0.1 until destroyed.
class LocalServer {
public:
    explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {}
    httplib::Server& operator*() { return *server_; }
    httplib::Server* operator->() { return server_.get(); }
    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // The socket listens once bound, so requests made before the thread runs simply wait.
    }
    ~LocalServer() {
        server_->stop();
        if (thread_.joinable())
            thread_.join();
    }
    std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

// A socket that listens but never answers: connections complete, then nothing.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 8);
        socklen_t size = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { Close(); }
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Polls like the frame loop until the request is answered or `limit` passes.
std::optional<HttpResponse> Await(HttpClient& client, HttpRequest request,
                                  std::chrono::milliseconds limit = 5s) {
    std::optional<HttpResponse> result;
    client.Send(std::move(request), [&](const HttpResponse& r) { result = r; });
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!result && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    return result;
}

struct HttpTest : ::testing::Test {
    LocalServer server;
    std::atomic<int> helloHits{0};
    std::atomic<bool> release{false};

    void SetUp() override {
        server->Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            ++helloHits;
            res.set_header("X-Seen-Token", req.get_header_value("Authorization"));
            res.set_content("hello", "text/plain");
        });
        server->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_content(req.body, req.get_header_value("Content-Type"));
        });
        server->Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + ":" + req.body, "text/plain");
        });
        server->Get("/moved", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(server.Url("/hello"), 302);
        });
        server->Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server->Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        server->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !release; ++i)
                std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        server.Start();
    }
    void TearDown() override { release = true; }
};

} // namespace

TEST_F(HttpTest, GetReturnsStatusBodyAndHeaders) {
    HttpClient client;
    auto r = Await(client, {"GET", server.Url("/hello"), {{"Authorization", "Bearer abc"}}, "", 5});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::None) << r->errorText;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "hello");
    ASSERT_NE(r->Header("x-seen-token"), nullptr);
    EXPECT_EQ(*r->Header("X-SEEN-TOKEN"), "Bearer abc");
    EXPECT_EQ(r->Header("X-Absent"), nullptr);

    r = Await(client, {"GET", server.Url("/missing"), {}, "", 5});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::None); // an error status is still a response
    EXPECT_EQ(r->status, 404);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpTest, BodiesGoOutWhole) {
    HttpClient client;
    const std::string body = std::string("{\"a\":1}\0tail", 12) + std::string(200000, 'b');
    auto r = Await(client, {"POST", server.Url("/echo"), {{"Content-Type", "application/json"}}, body, 5});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::None) << r->errorText;
    EXPECT_EQ(r->status, 201);
    EXPECT_EQ(r->body, body);
    ASSERT_NE(r->Header("Content-Type"), nullptr);
    EXPECT_EQ(*r->Header("Content-Type"), "application/json");

    r = Await(client, {"PUT", server.Url("/echo"), {}, "data", 5});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "PUT:data");
}

TEST_F(HttpTest, RedirectIsReturnedNotFollowed) {
    HttpClient client;
    auto r = Await(client, {"GET", server.Url("/moved"), {{"Authorization", "Bearer secret"}}, "", 5});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::None);
    EXPECT_EQ(r->status, 302);
    ASSERT_NE(r->Header("Location"), nullptr);
    EXPECT_EQ(*r->Header("Location"), server.Url("/hello"));
    EXPECT_EQ(helloHits, 0);
}

TEST_F(HttpTest, SilentServerTimesOut) {
    SilentServer silent;
    HttpClient client;
    const auto start = std::chrono::steady_clock::now();
    auto r = Await(client, {"GET", silent.Url(), {}, "", 0.3});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::Timeout) << r->errorText;
    EXPECT_EQ(r->status, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(HttpTest, FailuresAreNetworkErrors) {
    SilentServer closed;
    const std::string refused = closed.Url();
    closed.Close();
    HttpSettings settings;
    settings.maxResponseBytes = 1000;
    HttpClient client(settings);
    struct Case {
        const char* name;
        std::string url;
    };
    const Case cases[] = {
        {"refused", refused},
        {"body over the cap", server.Url("/big")},
        {"not http", "file:///etc/hostname"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Await(client, {"GET", c.url, {}, "", 5});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->error, HttpError::Network);
        EXPECT_FALSE(r->errorText.empty());
        EXPECT_EQ(r->status, 0);
        EXPECT_TRUE(r->body.empty());
    }
}

TEST_F(HttpTest, UnverifiedCertificateIsRefused) {
    test::TempFolder dir;
    test::Spit(dir / "key.pem", kSelfSignedKey);
    test::Spit(dir / "cert.pem", kSelfSignedCertificate);
    LocalServer tls(
        std::make_unique<httplib::SSLServer>((dir / "cert.pem").c_str(), (dir / "key.pem").c_str()));
    std::atomic<int> hits{0};
    tls->Get("/", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("should not be read", "text/plain");
    });
    tls.Start();
    HttpClient client;
    auto r = Await(client, {"GET", tls.Url("/", "https"), {}, "", 5});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::Network) << r->errorText;
    EXPECT_EQ(hits, 0);
}

TEST_F(HttpTest, CancelCallsBackOnceWithCancelled) {
    HttpClient client;
    std::vector<HttpResponse> calls;
    const HttpRequestId id = client.Send({"GET", server.Url("/slow"), {}, "", 10},
                                         [&](const HttpResponse& r) { calls.push_back(r); });
    for (int i = 0; i < 10; ++i) {
        client.Poll();
        std::this_thread::sleep_for(5ms);
    }
    client.Cancel(id);
    EXPECT_TRUE(calls.empty()); // callbacks run only inside Poll
    client.Poll();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].error, HttpError::Cancelled);
    client.Cancel(id); // already over: ignored
    client.Cancel(12345);
    release = true;
    for (int i = 0; i < 20; ++i)
        client.Poll();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpTest, OfflineSwitchFailsNewRequestsAtOnce) {
    HttpClient client;
    client.SetNetworkEnabled(false);
    std::optional<HttpResponse> offline;
    client.Send({"GET", server.Url("/hello"), {}, "", 5}, [&](const HttpResponse& r) { offline = r; });
    EXPECT_FALSE(offline);
    EXPECT_EQ(client.Pending(), 1u);
    client.Poll();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->error, HttpError::Network);
    EXPECT_EQ(helloHits, 0);

    client.SetNetworkEnabled(true);
    auto r = Await(client, {"GET", server.Url("/hello"), {}, "", 5});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
}

TEST_F(HttpTest, CallbacksMaySendFurtherRequests) {
    HttpClient client;
    std::vector<int> statuses;
    client.Send({"GET", server.Url("/missing"), {}, "", 5}, [&](const HttpResponse& first) {
        statuses.push_back(first.status);
        client.Send({"GET", server.Url("/hello"), {}, "", 5},
                    [&](const HttpResponse& second) { statuses.push_back(second.status); });
    });
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (statuses.size() < 2 && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(statuses, (std::vector<int>{404, 200}));
}
