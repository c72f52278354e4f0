/*
 * Runs the game's session with the backend: it registers the installation or reuses the saved
 * user, fetches gifts and events, and posts times and push tokens. Connect supplies the services,
 * Instance makes the manager on demand, and Create starts the session, waiting for the network if
 * need be. Replies come back through handles that are checked before use. Gift refreshes and push
 * tokens wait in a queue that Update drains once hasCreated is set, while a time raced before the
 * events are known waits in pendingScore_ for the list.
 */
#include "online/backend/velmont_manager.h"

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "menus/core/nmenu_manager.h"
#include "online/backend/velmont.h"
#include "online/events/ai_data_generator.h"
#include "progression/inbox/inbox_data.h"
#include "progression/rewards/in_game_notification_manager.h"
#include "run/run_hooks.h"
#include "state/items/item_ids.h"
#include "state/save_data.h"

#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <utility>

namespace fq {

namespace {

// Kept outside the manager, so the services survive its destruction and Instance can build another
// one from them.
struct Connection {
    bool connected = false;
    VelmontServices services;
    eng::Ref<VelmontManager> instance;
};

Connection& TheConnection() {
    static Connection connection;
    return connection;
}

// Gives, for example, "Velmont request failed! ErrorType = NotFound, ErrorCode = 0, ErrorMessage =
// gone".
std::string ErrorLine(const char* what, const RequestError& error) {
    return fmt::format("{} ErrorType = {}, ErrorCode = {}, ErrorMessage = {}", what,
                       ErrorTypeName(error.Type()), error.code, error.Message());
}

// A value of the enumeration named exactly, or written as a decimal number that is one of its
// values.
template <class T> std::optional<T> ReadEnum(const std::string& text) {
    // The name is tried before the number. A number is accepted once Contains confirms it, so an
    // unknown value from the server ends as nothing instead of as an enumerator that does not
    // exist.
    constexpr eng::EnumNames<T> names = eng::NamesOf<T>();
    if (auto named = names.Parse(text))
        return named;
    if (auto number = eng::culture::ParseInt(text)) {
        const T value = static_cast<T>(*number);
        if (names.Contains(value))
            return value;
    }
    return std::nullopt;
}

// The item id a gift's slug names for an item kind; nothing when it names no item of that kind.
std::optional<int> ItemIdFor(RewardType kind, const std::string& slug) {
    // Each kind reads the slug with its own enumeration, because the same number can stand for
    // different items in different kinds.
    switch (kind) {
    case RewardType::Characters:
        if (auto id = ReadEnum<CharacterIDs>(slug))
            return static_cast<int>(*id);
        return std::nullopt;
    case RewardType::Guns:
        if (auto id = ReadEnum<WeaponIDs>(slug))
            return static_cast<int>(*id);
        return std::nullopt;
    case RewardType::Hoverboards:
        if (auto id = ReadEnum<HoverboardIDs>(slug))
            return static_cast<int>(*id);
        return std::nullopt;
    case RewardType::Parachutes:
        if (auto id = ReadEnum<ParachuteIDs>(slug))
            return static_cast<int>(*id);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Has to list the same kinds as ItemIdFor. A kind added here alone would always turn into coins;
// one added there alone would have its quantity stored where the item id belongs.
bool IsItemKind(RewardType kind) {
    return kind == RewardType::Characters || kind == RewardType::Guns || kind == RewardType::Hoverboards ||
           kind == RewardType::Parachutes;
}

} // namespace

void VelmontManager::Connect(const VelmontServices* services) {
    Connection& c = TheConnection();
    if (services == nullptr) {
        // Comes before the reset, since Forget finds the manager through the connection that the
        // next line wipes.
        Forget();
        c = Connection{};
        Velmont::Instance().webClient.SetTransport(nullptr, nullptr);
        return;
    }
    c.connected = true;
    // The structure is copied, but the engine, HTTP client and clock it points to are not: they
    // must live until Connect is called with null.
    c.services = *services;
    Velmont::Instance().webClient.SetTransport(services->http, services->clock);
}

// Ends the running session without touching the saved user id or token, so a later manager resumes
// as the same user.
void VelmontManager::Forget() {
    Connection& c = TheConnection();
    if (VelmontManager* manager = c.instance.Get())
        manager->GetObject().GetScene().Destroy(manager->GetObject());
    c.instance = {};
    Velmont::SetAccessToken("");
}

VelmontManager* VelmontManager::Instance() {
    Connection& c = TheConnection();
    VelmontManager* manager = c.instance.Get();
    // A destroyed object can still be reached until the frame ends; the check keeps callers from
    // being given a manager that is on its way out.
    if (manager != nullptr && !manager->GetObject().PendingDestroy())
        return manager;
    // Without a connection the result is null, so callers have to test it.
    if (!c.connected || c.services.engine == nullptr)
        return nullptr;
    // The persistent scene outlives every scene load.
    eng::Object& object = c.services.engine->Scenes().Persistent().CreateObject("VelmontManager");
    manager = &object.AddComponent<VelmontManager>();
    c.instance = eng::Ref<VelmontManager>(*manager);
    return manager;
}

void VelmontManager::OnDestroy() {
    // Stopping a routine that waits in Send destroys its frame, which cancels the request still
    // under way.
    StopAllRoutines();
}

// Tells whether a client exists and its network is enabled, not whether the server answers. No
// client counts as unreachable.
bool VelmontManager::Reachable() const {
    const eng::HttpClient* http = TheConnection().services.http;
    return http != nullptr && http->NetworkEnabled();
}

void VelmontManager::Create() {
    // Makes repeated calls harmless, both after the start and while a registration is on its way.
    if (hasCreated || registering_)
        return;
    if (!Reachable()) {
        // One waiting routine is enough: it calls Create again itself, however often Create was
        // called in the meantime.
        if (!IsRoutineRunning(internetWait_))
            internetWait_ = StartRoutine(WaitForInternet());
        return;
    }
    const VelmontServices& services = TheConnection().services;
    Velmont::SetDebugMode(false);
    Velmont::SetApiURL(services.apiUrl);
    // The name must exist before registration completes, because the completion sends it through
    // UpdateUserData.
    if (SaveData::VelmontUserName().empty())
        AIDataGenerator::GenerateUserName();
    if (SaveData::VelmontUserId().empty()) {
        // Raised before the routine starts, because the completion lowers it. Raised afterwards,
        // it would stay up if the completion had already run, and Create would do nothing from
        // then on.
        registering_ = true;
        StartRoutine(Velmont::Account().Register(
            services.regionCode, services.version, services.packageId,
            [self = eng::Ref<VelmontManager>(*this)](const UserResource* user, const RequestError* error) {
                if (VelmontManager* manager = self.Get())
                    manager->VelmontRegistrationComplete(user, error);
            }));
        return;
    }
    eng::Log::Info("Velmont User ID = {}", SaveData::VelmontUserId());
    // The token goes in before the lists are fetched, since a request takes its authorization
    // header when it is built.
    Velmont::SetAccessToken(SaveData::VelmontAccessToken());
    FetchLists();
    hasCreated = true;
}

eng::Routine VelmontManager::WaitForInternet() {
    // Tests before it waits, so a network that is already back costs no delay. Create then finds
    // it reachable and goes past its waiting branch.
    while (!Reachable())
        co_await eng::WaitRealSeconds{kInternetCheckSeconds};
    Create();
}

void VelmontManager::FetchLists() {
    // The callbacks hold a handle instead of `this`, so a reply that finds the manager gone is
    // dropped. The two lists are independent and may arrive in either order.
    const eng::Ref<VelmontManager> self(*this);
    StartRoutine(
        Velmont::Inbox().List([self](const std::vector<GiftResource>* gifts,
                                     const std::vector<IapOfferResource>* offers, const RequestError* error) {
            if (VelmontManager* manager = self.Get())
                manager->VelmontListGiftsComplete(gifts, offers, error);
        }));
    StartEventsList();
}

void VelmontManager::StartEventsList() {
    // A count and not a flag, because ReloadEvents can start a second list while the first is
    // still out.
    ++eventListsInFlight_;
    const eng::Ref<VelmontManager> self(*this);
    StartRoutine(
        Velmont::Event().List([self](const std::vector<EventResource>* events, const RequestError* error) {
            if (VelmontManager* manager = self.Get()) {
                // Lowered before the handler runs, so that anything it calls no longer counts this
                // finished request as in flight.
                --manager->eventListsInFlight_;
                manager->OnLoadEventsListComplete(events, error);
            }
        }));
}

void VelmontManager::RetryEvents() {
    // Still starting (waiting for the network or registering), or a list on its way: that brings
    // the events.
    if (eventsLoaded || !hasCreated || registering_ || eventListsInFlight_ > 0)
        return;
    if (SaveData::VelmontUserId().empty()) {
        // The start's registration failed: the events come once it succeeds.
        hasCreated = false;
        // Create returns at once while hasCreated is set, which is why the flag is taken back
        // first.
        Create();
        return;
    }
    StartEventsList();
}

void VelmontManager::VelmontRegistrationComplete(const UserResource* user, const RequestError* error) {
    // Lowered on success and failure alike; otherwise a failed registration could not be tried
    // again.
    registering_ = false;
    eng::Log::Info("Velmont register request complete");
    // A reply that names no user or carries no token registers nothing.
    std::optional<RequestError> incomplete;
    // Both parts are needed: Create looks at the saved user id alone, so an id saved without its
    // token would skip registration at every later start. The substitute error is declared outside
    // this block because the log line below still points to it.
    if (user != nullptr && (user->id.empty() || user->accessToken.empty())) {
        incomplete = RequestError::ServerError("Registration reply without user id or token");
        user = nullptr;
        error = &*incomplete;
    }
    if (user != nullptr) {
        eng::Log::Info("Velmont request succeeded! User ID = {}", user->id);
        SaveData::SetVelmontUserId(user->id);
        SaveData::SetVelmontAccessToken(user->accessToken);
        // Has to come before UpdateUserData, which builds its request, header included, during the
        // call.
        Velmont::SetAccessToken(user->accessToken);
        // The name went out before there was a token and was refused: it goes again now, so the
        // player's own row on the leaderboard carries it.
        UpdateUserData();
        FetchLists();
    } else {
        const RequestError unknown = RequestError::ServerError("Unknown");
        eng::Log::Error(ErrorLine("Velmont request failed!", error != nullptr ? *error : unknown));
    }
    // Set after a failure too: the queue may then run, and RetryEvents can tell a failed start by
    // the empty user id and begin again.
    hasCreated = true;
}

void VelmontManager::VelmontListGiftsComplete(const std::vector<GiftResource>* gifts,
                                              const std::vector<IapOfferResource>* /*offers*/,
                                              const RequestError* error) {
    eng::Log::Info("Velmont list gifts request complete");
    // A null list is the sign of failure; an empty one is a normal reply with no mail.
    if (gifts == nullptr) {
        const RequestError unknown = RequestError::ServerError("Unknown");
        eng::Log::Error(ErrorLine("Velmont gift request failed!", error != nullptr ? *error : unknown));
        return;
    }
    eng::Log::Info("Velmont gifts listed. Count = {}", gifts->size());
    // Counts the messages added, so the player gets one notification for the whole batch and none
    // if every gift was empty.
    int added = 0;
    for (const GiftResource& gift : *gifts) {
        // A gift without items has nothing to give.
        if (gift.items.empty())
            continue;
        AddGiftMessage(gift);
        ++added;
    }
    if (added == 0)
        return;
    const VelmontServices& services = TheConnection().services;
    // A supplied notify hook replaces the menus' own notification. With neither at hand the
    // messages still lie in the inbox, just unannounced.
    if (services.notify) {
        services.notify("New Mail!", "Check your Inbox for new rewards!");
    } else if (NMenuManager* menus = NMenuManager::Manager()) {
        if (InGameNotificationManager* notifications = menus->inGameNotifManager.Get())
            notifications->ShowNotification("New Mail!", "Check your Inbox for new rewards!",
                                            NotifSpriteType::Inbox);
    }
}

void VelmontManager::AddGiftMessage(const GiftResource& gift) {
    // Only the first item of a gift is given. The caller has to skip gifts without items, since
    // front() on an empty list is undefined.
    const GiftItemResource& item = gift.items.front();
    // Only the reward kinds there are: a number outside them is not a kind.
    const std::optional<RewardType> kind = ReadEnum<RewardType>(item.type);
    // With an unknown kind even the gift's own title and text are dropped, in favour of this fixed
    // message and coins.
    if (!kind) {
        InboxData::AddData(InboxItemType::ServerReward, "Free Gift",
                           "Hi player! Please accept this FREE GIFT for being awesome!", RewardType::Coins,
                           kFallbackGiftCoins);
        return;
    }
    RewardType reward = *kind;
    int amount = item.qty;
    if (IsItemKind(reward)) {
        if (const std::optional<int> id = ItemIdFor(reward, item.slug)) {
            // For an item kind the amount holds the item's id, not a quantity: a gun whose id is
            // 7, sent with quantity 1, is stored as 7.
            amount = *id;
        } else {
            // A slug that names no such item becomes coins, but the server's title and text are
            // kept.
            reward = RewardType::Coins;
            amount = kFallbackGiftCoins;
        }
    }
    InboxData::AddData(InboxItemType::ServerReward, gift.title, gift.body, reward, amount);
}

void VelmontManager::OnLoadEventsListComplete(const std::vector<EventResource>* events,
                                              const RequestError* error) {
    // On failure the earlier list stays in use, and neither the reload action nor a waiting time
    // is touched.
    if (error != nullptr || events == nullptr)
        return;
    eventsList = *events;
    eventsLoaded = true;
    if (onEventsReloadedAction) {
        // Runs a copy, because the action may call ReloadEvents, which replaces the stored
        // function while it would be executing. The stored one remains and runs again after later
        // successful loads until it is replaced.
        const std::function<void()> action = onEventsReloadedAction;
        action();
    }
    // Has to follow eventsLoaded = true, or SubmitEventScore would put the time back to wait. The
    // exchange empties the slot before the time is handed on.
    if (const std::optional<float> pending = std::exchange(pendingScore_, std::nullopt))
        SubmitEventScore(GameData::EventTypeEnum::SkyDiving, *pending);
}

bool VelmontManager::HasLoadedEvents() const {
    return eventsLoaded;
}

void VelmontManager::UpdateUserData() {
    const VelmontServices& services = TheConnection().services;
    // Sends name and level as one text, such as "Runner;12"; without the hook the level is 1. The
    // result is ignored.
    const int level = services.shownLevel ? services.shownLevel() : 1;
    StartRoutine(Velmont::Account().UpateUserData(fmt::format("{};{}", SaveData::VelmontUserName(), level),
                                                  [](const RequestError*) {}));
}

// Asks for a new list even if one is loaded or on its way. There is one slot for the action, so a
// second call replaces the first one's, and a failed load does not run it.
void VelmontManager::ReloadEvents(std::function<void()> action) {
    onEventsReloadedAction = std::move(action);
    StartEventsList();
}

// The pointer leads into eventsList and dangles once the next successful load replaces that list,
// so it must not be kept across a wait. The first event with the slug wins.
const EventResource* VelmontManager::FindEvent(GameData::EventTypeEnum type) const {
    if (type != GameData::EventTypeEnum::SkyDiving)
        return nullptr;
    for (const EventResource& event : eventsList)
        if (event.slug == kSkydivingSlug)
            return &event;
    return nullptr;
}

eng::DateTime VelmontManager::GetEventEndDate(GameData::EventTypeEnum type) const {
    const EventResource* event = FindEvent(type);
    // A missing event gets the latest possible date, so a comparison with the present does not
    // take it for ended.
    return event != nullptr ? event->endDate : eng::DateTime::Max();
}

void VelmontManager::LoadEventLeaderboard(GameData::EventTypeEnum type, LeaderboardAction action) {
    leaderboardsReturnList.clear();
    const EventResource* event = FindEvent(type);
    if (event == nullptr) {
        // Without the event nothing is requested, and the action runs during this very call with
        // an empty list.
        if (action)
            action(leaderboardsReturnList);
        return;
    }
    leaderboardLoadedAction = std::move(action);
    // The event's default entries go in first; the server's rows are appended when they arrive.
    leaderboardsReturnList.insert(leaderboardsReturnList.end(), event->defaultEntries.begin(),
                                  event->defaultEntries.end());
    const eng::Ref<VelmontManager> self(*this);
    StartRoutine(Velmont::Event().LoadLeaderboard(
        event->id, [self](const std::vector<LeaderboardEntryResource>* rows, const RequestError* error) {
            if (VelmontManager* manager = self.Get())
                manager->LeaderboardLoaded(rows, error);
        }));
}

void VelmontManager::LeaderboardLoaded(const std::vector<LeaderboardEntryResource>* rows,
                                       const RequestError* error) {
    // A failed request still runs the action, which then gets the default entries alone.
    if (error == nullptr && rows != nullptr)
        leaderboardsReturnList.insert(leaderboardsReturnList.end(), rows->begin(), rows->end());
    if (leaderboardLoadedAction) {
        // Copied for the same reason as the reload action: it may ask for another leaderboard and
        // so replace the member it is running from.
        const LeaderboardAction action = leaderboardLoadedAction;
        action(leaderboardsReturnList);
    }
}

void VelmontManager::SubmitEventScore(GameData::EventTypeEnum type, float score) {
    if (type != GameData::EventTypeEnum::SkyDiving)
        return;
    // Lower is better, and just one time waits: 40.2 replaces a waiting 41.5, while 43 does not.
    if (!eventsLoaded) {
        // Raced without an events list (an invitation opens the lobby without one): the time
        // waits for the list, which is asked for now, rather than being dropped.
        if (std::isfinite(score) && (!pendingScore_ || score < *pendingScore_))
            pendingScore_ = score;
        RetryEvents();
        return;
    }
    if (eventsList.empty())
        return;
    const EventResource* event = FindEvent(type);
    if (event == nullptr)
        return;
    // A time that is not a number would stand as this week's best and block every later one.
    if (!std::isfinite(score))
        return;
    // The week ended since the events came: the time goes to the new week's board, once the
    // events say which that is.
    const eng::Clock* clock = TheConnection().services.clock;
    // The end date itself already counts as past the week.
    if (clock != nullptr && clock->Now() >= event->endDate) {
        const eng::Ref<VelmontManager> self(*this);
        ReloadEvents([self, type, score, clock] {
            VelmontManager* manager = self.Get();
            const EventResource* current = manager != nullptr ? manager->FindEvent(type) : nullptr;
            // The date is tested again because the server may still list the old week. Without the
            // test, submitting would reload and the reload would submit, over and over.
            if (current != nullptr && clock->Now() < current->endDate)
                manager->SubmitEventScore(type, score);
        });
        return;
    }
    // The day the event ends identifies the week. A different day means a new board, so the saved
    // best is reset to -1, which stands for no time yet.
    const eng::DateTime week = event->endDate.Date();
    if (week != SaveData::VelmontLastSkydivingReset()) {
        SaveData::SetVelmontLastSkydivingReset(week);
        SaveData::SetVelmontLastSkydivingHighscore(-1.0f);
    }
    const float best = SaveData::VelmontLastSkydivingHighscore();
    // A negative best lets any time through. Against a best of 41.5, a time of 40.2 is posted,
    // while 41.5 or 43 is not.
    if (!(best < 0.0f || score < best))
        return;
    // Saved before the reply, so that a race finished in the meantime is compared with this time
    // and not with the older one.
    SaveData::SetVelmontLastSkydivingHighscore(score);
    const eng::Ref<VelmontManager> self(*this);
    // The best goes back only if it is still this time in this week. If 40.2 was sent over 41.5
    // and 39 was saved meanwhile, a failure of 40.2 leaves the 39 alone.
    StartRoutine(
        Velmont::Event().SubmitScore(event->id, score, [self, week, score, best](const RequestError* error) {
            // A time the board never got is no best to beat: the week's best goes back to the one
            // the board holds, so the next race that beats that is posted.
            if (error != nullptr && SaveData::VelmontLastSkydivingReset() == week &&
                SaveData::VelmontLastSkydivingHighscore() == score)
                SaveData::SetVelmontLastSkydivingHighscore(best);
            if (VelmontManager* manager = self.Get())
                manager->SubmitEventScoreComplete(error);
        }));
}

void VelmontManager::SubmitEventScoreComplete(const RequestError* error) {
    if (error == nullptr)
        eng::Log::Info("Velmont Submit score successful");
    else
        eng::Log::Warning("Velmont submit score failed. Code {}. Message: {}", error->code, error->Message());
}

void VelmontManager::OnTokenComplete(const RequestError* /*error*/) {}

void VelmontManager::UpdateGiftList() {
    const eng::Ref<VelmontManager> self(*this);
    // Queued and not started here, because before Create has finished there may be no user or
    // token to ask with.
    actionQueue.emplace_back([self] {
        VelmontManager* manager = self.Get();
        if (manager == nullptr)
            return;
        eng::Log::Info("Velmont UpdateGiftList");
        manager->StartRoutine(Velmont::Inbox().List([self](const std::vector<GiftResource>* gifts,
                                                           const std::vector<IapOfferResource>* offers,
                                                           const RequestError* error) {
            if (VelmontManager* m = self.Get())
                m->VelmontListGiftsComplete(gifts, offers, error);
        }));
    });
}

void VelmontManager::UpdateFirebaseToken(const std::string& token) {
    const eng::Ref<VelmontManager> self(*this);
    actionQueue.emplace_back([self, token] {
        VelmontManager* manager = self.Get();
        if (manager == nullptr)
            return;
        eng::Log::Info("Velmont UpdateFirebaseToken");
        // Read when the action runs, not when it is queued: of two tokens queued in a row, the
        // second names the first as the old one to replace.
        const std::string previous = SaveData::VelmontFirebaseToken();
        if (token == previous) {
            eng::Log::Info("Velmont UpdateFirebaseToken. Not updating firebase token");
            return;
        }
        eng::Log::Info("Velmont UpdateFirebaseToken. Updating token");
        SaveData::SetVelmontFirebaseToken(token);
        // An empty token is saved but not sent, so the next real token goes out without an old
        // one.
        if (!token.empty())
            manager->StartRoutine(
                Velmont::Account().UpdatePushToken(token, previous, [self](const RequestError* e) {
                    if (VelmontManager* m = self.Get())
                        m->OnTokenComplete(e);
                }));
    });
}

// Runs at most one queued action a call, in the order they were added, and none until the start
// has finished.
void VelmontManager::Update() {
    if (!hasCreated || actionQueue.empty())
        return;
    // Taken out and popped before it runs, so an action that queues another finds the queue
    // already in order.
    const std::function<void()> action = std::move(actionQueue.front());
    actionQueue.pop_front();
    action();
}

} // namespace fq
