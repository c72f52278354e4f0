#pragma once
// The game's side of the backend: registers this installation once the device is online, turns
// the backend's gifts into inbox messages, keeps the list of online events, and answers the event
// screens and the skydiving race (the weekly event's end date, its leaderboard, posting a time).
// One object for the whole process; every request runs on the main thread and calls back there.

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "online/backend/velmont_records.h"
#include "online/backend/velmont_resources.h"
#include "state/game_data.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Clock;
class Engine;
class HttpClient;
} // namespace eng

namespace fq {

class RequestError;

// What the manager works with; the program connects it before the first use of Instance.
struct VelmontServices {
    eng::Engine* engine = nullptr;   // its persistent scene carries the manager
    eng::HttpClient* http = nullptr; // requests, and whether the device is online
    const eng::Clock* clock = nullptr;
    std::string apiUrl;              // the backend's base URL
    std::string version;             // the application's version text
    std::string packageId;           // the application's package identifier
    std::string regionCode = "GB";   // of the culture the game runs in
    std::function<int()> shownLevel; // the player's level as shown (null: 1)
    // Shows a drop-down notification (null: the menu stack's notification manager).
    std::function<void(const std::string& title, const std::string& text)> notify;
};

class VelmontManager final : public eng::Behaviour {
public:
    using LeaderboardAction = std::function<void(const std::vector<LeaderboardEntryResource>&)>;

    static constexpr const char* kSkydivingSlug = "skydiving-weekly";
    static constexpr float kInternetCheckSeconds = 3.0f;
    static constexpr int kFallbackGiftCoins = 1000;

    // Gives the manager its services (and the client its transport); null disconnects, and
    // Instance then answers null.
    static void Connect(const VelmontServices* services);

    // Forgets this run's backend start after the player's data was wiped: the next Instance is
    // a new manager, and the client carries no token until that one has one.
    static void Forget();

    // The single instance, made on first use (and again if it has been destroyed); null while
    // nothing is connected.
    static VelmontManager* Instance();

    // Starts the backend connection once; waits for the network first when it is down.
    void Create();
    // An events list has arrived.
    bool HasLoadedEvents() const;
    // Sends "name;level" with the saved user name and the level as shown.
    void UpdateUserData();
    // Fetches the events list again; `action` runs after a successful reload.
    void ReloadEvents(std::function<void()> action);
    // No events have come in this run (the start's registration or its list failed): asks for
    // them again, registering first when the start's registration failed. Nothing while the start
    // or a list is still on its way.
    void RetryEvents();
    // The end of the event of that kind; the maximum date-time when there is none.
    eng::DateTime GetEventEndDate(GameData::EventTypeEnum type) const;
    // The event's default entries followed by the server's rows (the defaults alone on a failure;
    // nothing for an event that does not exist). The list is valid during the call only.
    void LoadEventLeaderboard(GameData::EventTypeEnum type, LeaderboardAction action);
    // Posts a finish time in seconds when it beats this week's best; a time raced before any
    // events list came waits for the list, which is asked for again.
    void SubmitEventScore(GameData::EventTypeEnum type, float score);
    void UpdateGiftList();
    void UpdateFirebaseToken(const std::string& token);

    // The backend start has finished (successfully or not) in this run of the application.
    bool HasCreated() const { return hasCreated; }

    // Completion handlers of the client's requests.
    void VelmontRegistrationComplete(const UserResource* user, const RequestError* error);
    void VelmontListGiftsComplete(const std::vector<GiftResource>* gifts,
                                  const std::vector<IapOfferResource>* offers, const RequestError* error);
    void OnLoadEventsListComplete(const std::vector<EventResource>* events, const RequestError* error);
    void LeaderboardLoaded(const std::vector<LeaderboardEntryResource>* rows, const RequestError* error);
    void SubmitEventScoreComplete(const RequestError* error);
    void OnTokenComplete(const RequestError* error);

    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine WaitForInternet();
    bool Reachable() const;
    const EventResource* FindEvent(GameData::EventTypeEnum type) const;
    void FetchLists();
    void StartEventsList();
    void AddGiftMessage(const GiftResource& gift);

    std::vector<EventResource> eventsList;
    std::vector<LeaderboardEntryResource> leaderboardsReturnList;
    LeaderboardAction leaderboardLoadedAction;
    std::function<void()> onEventsReloadedAction;
    bool hasCreated = false;
    bool eventsLoaded = false;
    std::deque<std::function<void()>> actionQueue;
    bool registering_ = false; // a registration is in flight
    int eventListsInFlight_ = 0;
    std::optional<float> pendingScore_; // a finish time raced before any events list came
    eng::RoutineHandle internetWait_;
};

} // namespace fq
