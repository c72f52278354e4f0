#pragma once
// The backend's client library: one client for the process and the three request groups around
// it. Each operation is a routine that sends one request, reads the reply into records and calls
// its completion once, on the main thread; the caller starts it on a behaviour of its own.
// Nothing is cached, queued or retried.

#include "engine/scene/routine.h"
#include "online/backend/request_error.h"
#include "online/backend/velmont_client.h"
#include "online/backend/velmont_records.h"

#include <functional>
#include <string>
#include <vector>

namespace fq {

namespace backend {

class Account {
public:
    using RegisterDone = std::function<void(const UserResource* user, const RequestError* error)>;
    using Done = std::function<void(const RequestError* error)>;

    explicit Account(VelmontClient& client) : webClient(&client) {}

    // Registers this installation: "language_code", "version", "package", "utc_offset" and,
    // when it is not empty, "fcm_token".
    eng::Routine Register(std::string language, std::string version, std::string bundleID,
                          RegisterDone onComplete);
    eng::Routine Register(std::string language, std::string version, std::string bundleID,
                          std::string firebaseToken, RegisterDone onComplete);
    eng::Routine UpdatePushToken(std::string newToken, std::string oldToken, Done onComplete);
    // Without the previous token nothing is sent and nothing called back.
    eng::Routine UpdatePushToken(std::string newToken, Done onComplete);
    eng::Routine UpateUserData(std::string data, Done onComplete);

    // "{hours}h{minutes}m" of the zone's standard offset: "0h0m", "5h30m", "-3h-30m".
    static std::string UtcOffsetText(eng::TimeSpan standardOffset);

    VelmontClient* webClient;
};

class Event {
public:
    using ListDone = std::function<void(const std::vector<EventResource>* events, const RequestError* error)>;
    using LeaderboardDone =
        std::function<void(const std::vector<LeaderboardEntryResource>* rows, const RequestError* error)>;
    using Done = std::function<void(const RequestError* error)>;

    explicit Event(VelmontClient& client) : webClient(&client) {}

    eng::Routine List(ListDone onComplete);
    eng::Routine LoadLeaderboard(int eventId, LeaderboardDone onComplete);
    // The score goes as the shortest text that reads back as the same value ("83.25", "90").
    eng::Routine SubmitScore(int eventId, float score, Done onComplete);

    VelmontClient* webClient;
};

class Inbox {
public:
    using ListDone =
        std::function<void(const std::vector<GiftResource>* gifts,
                           const std::vector<IapOfferResource>* offers, const RequestError* error)>;

    explicit Inbox(VelmontClient& client) : webClient(&client) {}

    // Any failure comes back as a ServerError carrying the failure's own text.
    eng::Routine List(ListDone onComplete);

    VelmontClient* webClient;
};

} // namespace backend

class Velmont {
public:
    static Velmont& Instance();
    static backend::Account& Account();
    static backend::Event& Event();
    static backend::Inbox& Inbox();

    static void SetApiURL(std::string_view url) { Instance().webClient.SetApiEndpoint(url); }
    static void SetAccessToken(std::string_view jwt) { Instance().webClient.SetAccessToken(jwt); }
    static void SetDebugMode(bool enabled) { Instance().webClient.SetDebugMode(enabled); }

    VelmontClient webClient;

private:
    Velmont() = default;
};

} // namespace fq
