/*
 * Turns backend operations into HTTP requests and their replies into typed records for a callback.
 * An operation builds its request on the shared client, waits in Send, then checks and parses the
 * reply and calls the completion. The client holds a single recorded error for all groups, so the
 * check and the read of that error have to run with no suspension between them, as they do here.
 */
#include "online/backend/velmont.h"

#include "engine/core/clock.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace fq {

Velmont& Velmont::Instance() {
    static Velmont instance;
    return instance;
}

// Calling Instance() while the static is being built finishes the client first, so it is also
// destroyed after the group that points to it. The other two groups follow the same pattern.
backend::Account& Velmont::Account() {
    static backend::Account _account(Instance().webClient);
    return _account;
}

backend::Event& Velmont::Event() {
    static backend::Event _event(Instance().webClient);
    return _event;
}

backend::Inbox& Velmont::Inbox() {
    static backend::Inbox _inbox(Instance().webClient);
    return _inbox;
}

namespace backend {

namespace {

using Reply = std::shared_ptr<eng::HttpResponse>;

// Calls `call` with the result; should the completion itself throw, it is called once more
// with the client's error, as any other failure after the reply would be.
template <class Success, class Failure>
void Complete(VelmontClient& client, Success success, Failure failure) {
    try {
        success();
    } catch (const std::exception&) {
        // A failed check has recorded its error by now. An exception from parsing or from the
        // completion comes after a check that cleared the record, so it is reported as ServerError
        // "Invalid JSON".
        const RequestError error = client.GetPreviousError();
        failure(error);
    }
}

eng::Routine SendOnly(VelmontClient* client, eng::HttpRequest request,
                      std::function<void(const RequestError*)> done) {
    // Shared with Send, whose HTTP callback writes the answer into it.
    auto reply = std::make_shared<eng::HttpResponse>();
    co_await client->Send(std::move(request), reply);
    Complete(
        *client,
        [&] {
            // A good status is enough here: the body is not parsed, and a null error tells the
            // completion that the request succeeded.
            client->CheckForErrors(*reply);
            if (done)
                done(nullptr);
        },
        [&](const RequestError& error) {
            if (done)
                done(&error);
        });
}

} // namespace

// Integer division and remainder both round toward zero, so each part carries the sign. 19,800,000
// ms gives 5 and 330 % 60 = 30, "5h30m"; -12,600,000 ms gives -3 and -210 % 60 = -30, "-3h-30m".
std::string Account::UtcOffsetText(eng::TimeSpan standardOffset) {
    return std::to_string(standardOffset.milliseconds / 3'600'000) + "h" +
           std::to_string(standardOffset.milliseconds / 60'000 % 60) + "m";
}

eng::Routine Account::Register(std::string language, std::string version, std::string bundleID,
                               RegisterDone onComplete) {
    return Register(std::move(language), std::move(version), std::move(bundleID), std::string(),
                    std::move(onComplete));
}

eng::Routine Account::Register(std::string language, std::string version, std::string bundleID,
                               std::string firebaseToken, RegisterDone onComplete) {
    // The client's pointer is copied into the routine's frame, so nothing after the wait reads
    // this object.
    VelmontClient* client = webClient;
    VelmontForm form{{"language_code", language}, {"version", version}, {"package", bundleID}};
    form.emplace_back("utc_offset", UtcOffsetText(client->StandardOffset()));
    if (!firebaseToken.empty())
        form.emplace_back("fcm_token", firebaseToken);
    auto reply = std::make_shared<eng::HttpResponse>();
    co_await client->Send(client->Post("users/register", form), reply);
    Complete(
        *client,
        [&] {
            client->CheckForErrors(*reply);
            // The record lives on this stack: the completion gets a pointer that is good for the
            // call alone and must copy what it wants to keep.
            const UserResource user = client->ParseDataObject<UserResource>(reply->body);
            if (onComplete)
                onComplete(&user, nullptr);
        },
        [&](const RequestError& error) {
            if (onComplete)
                onComplete(nullptr, &error);
        });
}

// A routine keeps its own copies of its parameters, past the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
eng::Routine Account::UpdatePushToken(std::string newToken, std::string oldToken, Done onComplete) {
    VelmontForm form{{"fcm_token", newToken}};
    if (!oldToken.empty())
        form.emplace_back("old_token", oldToken);
    // Not a coroutine itself: the request is built during this call, authorization header
    // included, so the token has to be set before the call and not just before the routine runs.
    return SendOnly(webClient, webClient->Post("users/token", form), std::move(onComplete));
}

eng::Routine Account::UpdatePushToken(std::string /*newToken*/, Done /*onComplete*/) {
    co_return;
}

eng::Routine Account::UpateUserData(std::string data, Done onComplete) {
    return SendOnly(webClient, webClient->Post("users/data", {{"data", data}}), std::move(onComplete));
}

eng::Routine Event::List(ListDone onComplete) {
    VelmontClient* client = webClient;
    auto reply = std::make_shared<eng::HttpResponse>();
    co_await client->Send(client->Get("events"), reply);
    Complete(
        *client,
        [&] {
            client->CheckForErrors(*reply);
            const nlohmann::json body = client->ParseJson(reply->body);
            const std::vector<EventResource> events =
                velmont_read::List<EventResource>(body, "events", client->Context(), true);
            if (onComplete)
                onComplete(&events, nullptr);
        },
        [&](const RequestError& error) {
            if (onComplete)
                onComplete(nullptr, &error);
        });
}

eng::Routine Event::LoadLeaderboard(int eventId, LeaderboardDone onComplete) {
    VelmontClient* client = webClient;
    auto reply = std::make_shared<eng::HttpResponse>();
    co_await client->Send(client->Get("events/" + std::to_string(eventId)), reply);
    Complete(
        *client,
        [&] {
            client->CheckForErrors(*reply);
            const nlohmann::json body = client->ParseJson(reply->body);
            // Each record wraps its row in `entry`; the rows are moved out so that the completion
            // sees plain leaderboard entries in the reply's order.
            std::vector<LeaderboardEntryResource> rows;
            for (LeaderboardEntryRecord& record :
                 velmont_read::List<LeaderboardEntryRecord>(body, "leaderboard", client->Context(), true))
                rows.push_back(std::move(record.entry));
            if (onComplete)
                onComplete(&rows, nullptr);
        },
        [&](const RequestError& error) {
            if (onComplete)
                onComplete(nullptr, &error);
        });
}

eng::Routine Event::SubmitScore(int eventId, float score, Done onComplete) {
    return SendOnly(
        webClient,
        webClient->Post("events/" + std::to_string(eventId), {{"score", eng::culture::FormatReal(score)}}),
        std::move(onComplete));
}

// Handles failures itself instead of going through Complete. The kind and code found by the check
// are dropped: a 404 with the message "gone" arrives as ServerError "gone" with code 0.
eng::Routine Inbox::List(ListDone onComplete) {
    VelmontClient* client = webClient;
    auto reply = std::make_shared<eng::HttpResponse>();
    co_await client->Send(client->Get("inbox"), reply);
    std::string failure;
    try {
        client->CheckForErrors(*reply);
        const nlohmann::json body = client->ParseJson(reply->body);
        const std::vector<GiftResource> gifts =
            velmont_read::List<GiftResource>(body, "gifts", client->Context(), true);
        const std::vector<IapOfferResource> offers =
            velmont_read::List<IapOfferResource>(body, "offers", client->Context(), true);
        // Still inside the try: if the completion throws, it is called a second time below, with
        // the error.
        if (onComplete)
            onComplete(&gifts, &offers, nullptr);
        co_return;
    } catch (const std::exception& e) {
        // The text is copied because the exception ends with this handler.
        failure = e.what();
    }
    eng::Log::Warning("Velmont:: listing the inbox failed: {}", failure);
    const RequestError error = RequestError::ServerError(failure);
    if (onComplete)
        onComplete(nullptr, nullptr, &error);
}

} // namespace backend

} // namespace fq
