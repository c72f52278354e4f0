#pragma once
// The backend's records: players, weekly events with their scores, and gifts. Every operation
// takes the store's lock, so one store serves all of the server's threads on one connection.

#include "sqlite.h"
#include "velmont/server.h"
#include "velmont/sha256.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmont {

struct Registration {
    std::string languageCode;
    std::string version;
    std::string package;
    std::string utcOffset;
    std::string fcmToken;
};

struct EventRecord {
    int64_t id = 0;
    std::string slug;
    std::string title;
    std::string appData;
    int64_t startAt = 0; // seconds since 1970 UTC
    int64_t endAt = 0;   // the first second after the event
};

struct BoardRow {
    std::string userId; // public id
    std::string userData;
    double score = 0;
};

struct GiftRecord {
    int64_t id = 0;
    std::string title;
    std::string body;
    std::string type;
    std::string slug;
    int64_t qty = 0;
};

enum class ScoreResult { Improved, Kept };

class Store {
public:
    void Open(const std::filesystem::path& path);
    void Close();

    // A new player with the given public id and token digest.
    void AddUser(const Registration& registration, const std::string& publicId, const Sha256Digest& tokenHash,
                 int64_t now);
    // The player's row id for a token digest.
    std::optional<int64_t> FindUser(const Sha256Digest& tokenHash);
    void SetPushToken(int64_t user, const std::string& fcmToken);
    void SetUserData(int64_t user, const std::string& data);

    // The weekly event that holds `now`, made on first use.
    EventRecord WeeklyEvent(int64_t now);
    std::optional<EventRecord> FindEvent(int64_t id);
    // Keeps the lower of the player's stored time and `score`.
    ScoreResult SubmitScore(int64_t event, int64_t user, double score, int64_t now);
    // The best `limit` rows, lowest time first, then the caller's row when it is not among them.
    std::vector<BoardRow> Leaderboard(int64_t event, int64_t caller, int limit);

    // The player's undelivered gifts (at most `limit`), marked delivered in the same transaction.
    std::vector<GiftRecord> TakeGifts(int64_t user, int limit);
    // False when gift.userId names nobody.
    bool AddGift(const Gift& gift);

private:
    std::mutex mutex_;
    Database db_;
};

// Monday 00:00 UTC of the week that holds `seconds`, in seconds since 1970.
int64_t WeekStart(int64_t seconds);
// "2026-12-28T00:00:00Z"
std::string IsoUtc(int64_t seconds);

} // namespace velmont
