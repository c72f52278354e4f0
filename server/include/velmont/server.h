#pragma once
// The Velmont backend: players register, post their weekly skydiving times, read the board and
// collect the gifts waiting for them. One Server serves one SQLite database over HTTP on its own
// threads; the game runs one in-process on a loopback port, velmont-server runs one alone.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmont {

// What `velmont-server` listens on when no --listen is given.
inline constexpr const char* kDefaultListenAddress = "127.0.0.1:8750";
// The weekly skydiving event's slug, as the game looks it up.
inline constexpr const char* kSkydivingSlug = "skydiving-weekly";
// Rows of a leaderboard reply, the caller's own row aside (it is added when outside these).
inline constexpr int kLeaderboardSize = 50;

struct ServerSettings {
    std::filesystem::path database; // created, with its folder, when missing
    std::string host = "127.0.0.1";
    int port = 0; // 0: any free port
    // The current time; null takes the system clock. Called from the server's threads.
    std::function<std::chrono::system_clock::time_point()> now;
    // One line per request and per failure; null logs nothing. Called from the server's threads.
    // Tokens never appear in what it is given.
    std::function<void(std::string_view)> log;
    size_t threads = 4; // request workers
};

class Server {
public:
    explicit Server(ServerSettings settings);
    ~Server(); // stops
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the database and listens on its own threads; returns once connections are accepted.
    // False, with a one-line reason, when the database cannot be opened or the address bound.
    bool Start(std::string& error);
    int Port() const; // the bound port once started, else 0
    // Stops listening, finishes the requests under way and closes the database. Safe to repeat.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// One gift for the inbox. Each addressed player receives it once, on their next inbox listing.
struct Gift {
    std::string userId;    // the player's "user_id"; empty with `everyone`
    bool everyone = false; // every player, those who register later included
    std::string title;
    std::string body;
    std::string type; // a reward kind as the game names it: Coins, Gems, XP, Tokens, Characters, ...
    std::string slug; // for Characters, Guns, Hoverboards and Parachutes: the item's name, e.g. Bananaman
    int qty = 0;
};

// Adds a gift to a database file (created when missing); safe while a server uses the same file.
// False, with a one-line reason, for a bad gift, an unknown user or a database failure.
bool AddGift(const std::filesystem::path& database, const Gift& gift, std::string& error);

} // namespace velmont
