#pragma once
// The game's side of the backend: registers this installation once the device is online, turns
// the backend's gifts into inbox messages, keeps the list of online events, and answers the event
// screens and the skydiving race (the weekly event's end date, its leaderboard, posting a time).
// One object for the whole process; every request runs on the main thread and calls back there.

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "online/backend/velmont_resources.h"
#include "state/game_data.h"

#include <functional>
#include <string>
#include <vector>

namespace fq {

class VelmontManager final : public eng::Behaviour {
public:
    using LeaderboardAction = std::function<void(const std::vector<LeaderboardEntryResource>&)>;

    // The single instance, made on first use (and again if it has been destroyed).
    static VelmontManager* Instance();

    // Starts the backend connection once; waits for the network first when it is down.
    void Create();
    // An events list has arrived.
    bool HasLoadedEvents() const;
    // Sends "name;level" with the saved user name and the level as shown.
    void UpdateUserData();
    // Fetches the events list again; `action` runs after a successful reload.
    void ReloadEvents(std::function<void()> action);
    // The end of the event of that kind; the maximum date-time when there is none.
    eng::DateTime GetEventEndDate(GameData::EventTypeEnum type) const;
    // The event's default entries followed by the server's rows (the defaults alone on a failure;
    // nothing for an event that does not exist). The list is valid during the call only.
    void LoadEventLeaderboard(GameData::EventTypeEnum type, LeaderboardAction action);
    // Posts a finish time in seconds when it beats this week's best.
    void SubmitEventScore(GameData::EventTypeEnum type, float score);
    void UpdateGiftList();
    void UpdateFirebaseToken(const std::string& token);
};

} // namespace fq
