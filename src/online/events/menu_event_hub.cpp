/*
 * Runs the event hub: a carousel of event cards, with the prize table and the weekly leaderboard
 * opening inside the centre card. Show refuses to open while offline or before the events have
 * loaded; otherwise it fills the cards from eventDataList around scrollIndex and fades the cover
 * off the centre one. The fades and scrolls are routines that spread over frames and look the hub
 * up again after a wait. They share the flag `animating` with the leaderboard request: while it is
 * set, the scroll, panel, Play and back handlers return at once, so whoever sets it must also see
 * it cleared.
 */
#include "online/events/menu_event_hub.h"

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main2_new.h"
#include "online/backend/velmont_manager.h"
#include "online/events/event_hub_rules.h"
#include "online/events/event_no_internet_popup.h"
#include "online/events/event_time_text.h"
#include "online/events/event_widgets.h"
#include "online/events/menu_event_lobby.h"
#include "online/skydive/skydive_ai.h"
#include "player/input/input_manager.h"
#include "progression/inbox/inbox_data.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_firebase.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

// Set in Awake and read through Instance, which gives null before the first Awake and after the
// registered hub is destroyed.
eng::Ref<MenuEventHub> instance_;

// Show holds the event tutorial back until the saved onboarding stage has reached this value.
constexpr int kOnboardingEndStage = 14;

// A reference that leads to no object counts as not shown, so callers need no null check of their
// own.
bool Shown(const eng::Ref<eng::Object>& object) {
    const eng::Object* o = object.Get();
    return o && o->ActiveSelf();
}

void SetCard(MenuEventHub::EventObject& card, const MenuEventHub::EventDataBase& data) {
    if (eng::ui::Image* image = card.eventBackground.Get())
        image->SetSvg(data.eventBackground);
    eng::ui::SetText(card.eventTitleText, data.eventName);
}

// Does not clamp t: the routines cap it at 1 themselves. Lerp(1, 0, 0.25) gives 0.75.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

eng::Vec2 Lerp(eng::Vec2 a, eng::Vec2 b, float t) {
    return a + (b - a) * t;
}

// A card missing from the scene reads as position zero.
eng::Vec2 PositionOf(const eng::Ref<eng::ui::RectTransform>& rect) {
    const eng::ui::RectTransform* r = rect.Get();
    return r ? r->anchoredPosition : eng::Vec2(0.0f);
}

// Fades the cover of the centre card: alpha 1 to 0 for a reveal, 0 to 1 to cover it again.
// `manage` decides whether this run owns `animating`; a fade started inside a scroll passes false,
// because the scroll holds the flag for longer than the fade lasts.
eng::Routine Reveal(eng::Ref<MenuEventHub> ref, bool reveal, bool delay, bool manage) {
    MenuEventHub* hub = ref.Get();
    if (!hub)
        co_return;
    if (manage)
        hub->animating = true;
    const float from = reveal ? 1.0f : 0.0f;
    const float to = reveal ? 0.0f : 1.0f;
    hub->SetCoverAlpha(from);
    eng::SetActive(hub->centreFrontCover, true);
    // In a reveal the cover is already opaque here, so the panels beneath it change unseen.
    hub->ApplyRevealState();
    if (delay)
        co_await eng::WaitSeconds{MenuEventHub::kRevealDelay};
    for (float t = 0.0f;;) {
        hub = ref.Get();
        if (!hub)
            co_return;
        // Capped at 1 so that the last step lands exactly on `to`. If every frame takes 0.3 of
        // kCardAnimTime, t runs 0.3, 0.6, 0.9, 1 and the loop ends on the fourth pass.
        t = std::min(1.0f, t + hub->Time().deltaTime / MenuEventHub::kCardAnimTime);
        hub->SetCoverAlpha(Lerp(from, to, t));
        if (t >= 1.0f)
            break;
        co_await eng::NextFrame{};
    }
    // After a covering fade the cover stays active, since it must hide the card's panels while the
    // card travels.
    if (reveal)
        eng::SetActive(hub->centreFrontCover, false);
    if (manage)
        hub->animating = false;
}

// Moves the carousel by one event using the centre card alone. It shrinks and tilts into the side
// place, jumps to the opposite side, takes on the new event and grows back into the centre. The
// caller must have checked that nothing else is animating.
eng::Routine Scroll(eng::Ref<MenuEventHub> ref, int direction) {
    MenuEventHub* hub = ref.Get();
    if (!hub)
        co_return;
    // direction +1 shows the next event (the card leaves to the left), -1 the previous one.
    if (const MenuEventHub::EventDataBase* centre = hub->CentreEvent();
        centre && centre->eventType != GameData::EventTypeEnum::None)
        hub->StartReveal(false, false, false);
    // Held through both halves of the move. On the normal path it is released at the end, by the
    // closing reveal or by the last branch here.
    hub->animating = true;
    co_await eng::NextFrame{};
    const float tilt = MenuEventHub::kSideCardTilt * static_cast<float>(direction);
    for (float t = 0.0f;;) {
        // The hub may have been destroyed during the wait, so the pointer from the frame before
        // must not be used again.
        if (!(hub = ref.Get()))
            co_return;
        t = std::min(1.0f, t + hub->Time().deltaTime / MenuEventHub::kCardAnimTime);
        const eng::Vec2 side = direction > 0 ? hub->leftCardPosition : hub->rightCardPosition;
        hub->PlaceCentreCard(Lerp(1.0f, MenuEventHub::kSideCardScale, t), Lerp(0.0f, tilt, t),
                             Lerp(hub->centreCardPosition, side, t));
        if (t >= 1.0f)
            break;
        co_await eng::NextFrame{};
    }
    // The jump and the change of event happen with no wait between them, so no frame is drawn with
    // the old event on the new side. The tilt is negated because the card now stands on the
    // opposite side and has to straighten from there.
    hub->PlaceCentreCard(MenuEventHub::kSideCardScale, -tilt,
                         direction > 0 ? hub->rightCardPosition : hub->leftCardPosition);
    hub->StepScrollIndex(direction);
    co_await eng::NextFrame{};
    for (float t = 0.0f;;) {
        if (!(hub = ref.Get()))
            co_return;
        t = std::min(1.0f, t + hub->Time().deltaTime / MenuEventHub::kCardAnimTime);
        const eng::Vec2 side = direction > 0 ? hub->rightCardPosition : hub->leftCardPosition;
        hub->PlaceCentreCard(Lerp(MenuEventHub::kSideCardScale, 1.0f, t), Lerp(-tilt, 0.0f, t),
                             Lerp(side, hub->centreCardPosition, t));
        if (t >= 1.0f)
            break;
        co_await eng::NextFrame{};
    }
    hub->PlaceCentreCard(1.0f, 0.0f, hub->centreCardPosition);
    co_await eng::NextFrame{};
    if (!(hub = ref.Get()))
        co_return;
    // Only a real event is uncovered, and that reveal clears `animating` when it finishes. A card
    // of type None keeps its cover and starts no fade, so the flag has to be cleared here or the
    // hub would stay locked.
    if (const MenuEventHub::EventDataBase* centre = hub->CentreEvent();
        centre && centre->eventType != GameData::EventTypeEnum::None)
        hub->StartReveal(true, false, true);
    else
        hub->animating = false;
}

// Waits in real seconds and then passes on the request number it was started with, so that the hub
// can tell whether that request is still the one it is waiting for.
eng::Routine GiveUpLeaderboard(eng::Ref<MenuEventHub> ref, uint64_t request) {
    co_await eng::WaitRealSeconds{MenuEventHub::kLeaderboardGiveUp};
    if (MenuEventHub* hub = ref.Get())
        hub->LeaderboardGivenUp(request);
}

} // namespace

// --- the events' notify-me choice ---

save::WFSaveBool& MenuEventHub::EventDataBase::NotifySlot() {
    // The save slot is made on first use, since its key needs the event's name. The name is
    // therefore part of the saved data: an event that is renamed looks up a new key and starts
    // again from false.
    if (!hasClickedNotify_)
        hasClickedNotify_ = std::make_shared<save::WFSaveBool>("HasClickedNotify_" + eventName, false);
    return *hasClickedNotify_;
}

bool MenuEventHub::EventDataBase::HasClickedNotify() {
    return NotifySlot().Value();
}

void MenuEventHub::EventDataBase::SetHasClickedNotify(bool value) {
    NotifySlot().SetValue(value);
}

// --- the screen ---

MenuEventHub* MenuEventHub::Instance() {
    return instance_.Get();
}

void MenuEventHub::Awake() {
    IMenu::Awake();
    instance_ = eng::Ref<MenuEventHub>(*this);
}

void MenuEventHub::OnDestroy() {
    // Clears the registration only if it is this hub's own; a newer hub may have registered in
    // Awake before the old one is destroyed.
    if (instance_.Get() == this)
        instance_ = {};
}

void MenuEventHub::Start() {
    if (InputManager* input = InputManager::Instance())
        swipe_ = input->TouchSwipe.Subscribe(
            [this](InputManager& sender, Swipe::SwipeDirection direction) { OnSwipe(sender, direction); });

    // One dot per kind of event.
    if (EventHubNavDots* dot = navDotToClone.Get()) {
        eng::Object& source = dot->GetObject();
        for (int i = 0; i < static_cast<int>(GameData::EventTypeEnum::TimeAttack) + 1; ++i) {
            // The state is set on the template just before it is copied, so the copy for the
            // current scrollIndex starts out lit and the others dark. The template itself is
            // hidden after the loop.
            dot->SetDotActive(i == scrollIndex);
            eng::Object& copy = GetScene().Instantiate(source, source.Parent());
            navDotsList.emplace_back(copy.GetComponent<EventHubNavDots>());
        }
        source.SetActive(false);
    }
    // The prize table, one row per place.
    if (EventRewardItem* row = rewardItemToClone.Get()) {
        eng::Object& source = row->GetObject();
        // Switched on while it is copied so that the rows come out active, then hidden again
        // below.
        source.SetActive(true);
        // Places count from 1 but colours from 0: the first reward becomes place 1 with colour
        // index 0.
        for (size_t i = 0; i < eventRewardsList.size(); ++i) {
            eng::Object& copy = GetScene().Instantiate(source, source.Parent());
            if (EventRewardItem* item = copy.GetComponent<EventRewardItem>())
                item->SetUp(static_cast<int>(i) + 1, EventRowColour(static_cast<int>(i)),
                            eventRewardsList[i]);
        }
        source.SetActive(false);
    }
    if (EventLeaderboardItem* pole = polePositionLeaderboardItem.Get())
        pole->GetObject().SetActive(false);

    // Buttons missing from the scene are skipped. The handlers capture `this`, and their
    // subscriptions are kept in bindings_.
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuEventHub::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            bindings_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(closeButton, &MenuEventHub::OnBackButtonPressed);
    bind(eventShopButton, &MenuEventHub::EventShopOnClick);
    bind(playEventButton, &MenuEventHub::PlayOnClick);
    bind(navigateLeftButton, &MenuEventHub::NavigateLeftOnClick);
    bind(navigateRightButton, &MenuEventHub::NavigateRightOnClick);
    bind(prizesOpenButton, &MenuEventHub::PrizesOnClick);
    bind(prizesCloseButton, &MenuEventHub::ClosePrizesOnClick);
    bind(leaderboardsOpenButton, &MenuEventHub::LeaderboardsOnClick);
    bind(leaderboardsCloseButton, &MenuEventHub::CloseLeaderboardsOnClick);
    bind(notifyMeButton, &MenuEventHub::NotifyMeOnClick);
    bind(eventHubTutorialPlayButton, &MenuEventHub::PlayOnClick);

    // The resting places are read once, before a scroll has moved the centre card. Scroll works
    // from these stored values; reading the card's position during a move would make the places
    // drift.
    centreCardPosition = PositionOf(centreCardTransform);
    leftCardPosition = PositionOf(leftEvent.eventObjectTransform);
    rightCardPosition = PositionOf(rightEvent.eventObjectTransform);

    // One invitation to the skydiving event a day, in the inbox.
    if (world && world->engine) {
        const eng::DateTime now = world->engine->GetClock().Now();
        if (EventInviteDue(SaveData::LastEventInviteDate(), now)) {
            SaveData::SetLastEventInviteDate(now);
            InboxData::AddData(InboxItemType::EventInvite, "Event Invite",
                               "You've been invited to play skydiving", RewardType::Coins, 0);
        }
    }
}

// With no world, or no isOnline callback set, the hub counts as offline.
bool MenuEventHub::Online() const {
    return world && world->isOnline && world->isOnline();
}

// Returns null for an empty list. The pointer leads into eventDataList itself, so it must not be
// kept across a change to that list.
MenuEventHub::EventDataBase* MenuEventHub::CentreEvent() {
    if (eventDataList.empty())
        return nullptr;
    return &eventDataList[static_cast<size_t>(
        WrapEventIndex(scrollIndex, static_cast<int>(eventDataList.size())))];
}

bool MenuEventHub::TutorialShowing() const {
    return Shown(eventHubTutorialHolder);
}

// Both refusals come before IMenu::Show, so a refused hub takes itself off the menu stack without
// having filled its cards or logged a page view.
void MenuEventHub::Show(bool /*animate*/) {
    // Resets the main menu's invite wait, as leaving by the back button does, then pops this menu
    // and shows the popup. A null message selects the popup's own default text.
    auto refuse = [this](const char* message) {
        if (world && world->manager) {
            if (MenuMain2New* hub = world->manager->menuMain2New.Get())
                hub->lobbyInviteWaitTime = 0.0f;
            world->manager->PopMenu();
        }
        if (EventNoInternetPopup* popup = EventNoInternetPopup::Instance()) {
            if (message)
                popup->Show(message);
            else
                popup->Show();
        }
    };
    if (!Online()) {
        refuse(nullptr);
        return;
    }
    // A missing backend is refused with the same message as events that are still loading, but
    // then there is nothing to ask again.
    VelmontManager* backend = VelmontManager::Instance();
    if (!backend || !backend->HasLoadedEvents()) {
        // Asked again now, so that trying again soon finds them.
        if (backend)
            backend->RetryEvents();
        refuse("Events loading not yet completed. Please try again soon");
        return;
    }
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("EventHub");
    // The cards are filled before the panel is shown, so it does not open on the pictures of an
    // earlier visit.
    SetCards();
    IMenu::Show(false);
    if (const EventDataBase* centre = CentreEvent();
        centre && centre->eventType != GameData::EventTypeEnum::None)
        StartReveal(true, true, true);

    // Without XP data the level is taken as 1, which is below the 2 asked for next, so the
    // tutorial stays off.
    const int level = world && world->xp ? world->xp->XPLevelUser() : 1;
    const bool tutorial = SaveData::OnboardingStageInt() >= kOnboardingEndStage &&
                          !SaveData::CompletedEventOnboarding() && level >= 2;
    // Set on each visit, true or false, so a tutorial that no longer applies is also taken down.
    eng::SetActive(eventHubTutorialHolder, tutorial);
    SetTutorialDarken(tutorial);
}

void MenuEventHub::Hide() {
    // The darkening is switched separately from the holder, so both are undone here. The tutorial
    // is not marked as completed, and a player who leaves without pressing Play can meet it again.
    if (TutorialShowing()) {
        eng::SetActive(eventHubTutorialHolder, false);
        SetTutorialDarken(false);
    }
    IMenu::Hide();
}

// Five cards show the events at offsets -2 to 2 from scrollIndex, wrapping at the ends: with five
// events and scrollIndex 0, the left card shows index 4 and the one beyond it index 3. With fewer
// than five events some appear on more than one card.
void MenuEventHub::SetCards() {
    const int count = static_cast<int>(eventDataList.size());
    if (count == 0)
        return;
    auto at = [this, count](int offset) -> const EventDataBase& {
        return eventDataList[static_cast<size_t>(WrapEventIndex(scrollIndex + offset, count))];
    };
    const EventDataBase& centre = at(0);
    // The cover repeats the picture and name of the card beneath it, so both are set together.
    if (eng::ui::Image* image = centreEventBackground.Get())
        image->SetSvg(centre.eventBackground);
    if (eng::ui::Image* image = centreEventCoverBackground.Get())
        image->SetSvg(centre.eventBackground);
    eng::ui::SetText(centreEventTitleText, centre.eventName);
    eng::ui::SetText(centreEventCoverTitleText, centre.eventName);
    SetCard(leftEvent, at(-1));
    SetCard(offLeftEvent, at(-2));
    SetCard(rightEvent, at(1));
    SetCard(offRightEvent, at(2));
}

void MenuEventHub::StartReveal(bool reveal, bool delay, bool manageAnimating) {
    StartRoutine(Reveal(eng::Ref<MenuEventHub>(*this), reveal, delay, manageAnimating));
}

// Replaces only the top byte of each colour and keeps the other three. An alpha of 0.5 becomes
// 127.5, rounds to 128 (0x80), and turns 0xFF336699 into 0x80336699.
void MenuEventHub::SetCoverAlpha(float alpha) {
    // The whole cover fades: its paper, the event's picture and its name.
    const auto a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    eng::Object* cover = centreFrontCover.Get();
    if (!cover)
        return;
    std::vector<eng::ui::Graphic*> graphics;
    cover->GetComponentsInChildren(graphics, true);
    for (eng::ui::Graphic* graphic : graphics)
        graphic->color = (graphic->color & 0x00FFFFFFu) | (a << 24);
}

// Chooses what lies under the cover. Skydiving gets the playable panel, and so does type None,
// whose card is never uncovered by the scroll or by Show; the other types get the coming-soon
// panel.
void MenuEventHub::ApplyRevealState() {
    EventDataBase* centre = CentreEvent();
    if (!centre)
        return;
    const GameData::EventTypeEnum type = centre->eventType;
    if (type != GameData::EventTypeEnum::None && type != GameData::EventTypeEnum::SkyDiving) {
        eng::SetActive(centreActiveEventHolder, false);
        eng::SetActive(centreComingSoonEventHolder, true);
        eng::SetActive(notifyMeButton, !centre->HasClickedNotify());
        return;
    }
    // Starts from the main panel each time, closing a prize table or leaderboard that was left
    // open.
    eng::SetActive(centreComingSoonEventHolder, false);
    eng::SetActive(centrePrizesHolder, false);
    eng::SetActive(centreLeaderboardsHolder, false);
    eng::SetActive(centreHeaderBackground, false);
    eng::SetActive(centreActiveEventHolder, true);
    eng::SetActive(centreMainHolder, true);
    // The number is made from the current hour and the engine's random source, so it could differ
    // at each call. The cooldown keeps the text steady when the card is uncovered again soon
    // after.
    if (onlinePlayerCountCooldown <= 0.0f && world && world->engine) {
        const int hour = world->engine->GetClock().Now().Hour();
        eng::ui::SetText(playersOnlineText,
                         eng::culture::FormatThousands(OnlinePlayerCount(hour, world->engine->random)));
        onlinePlayerCountCooldown = kOnlineCountCooldown;
    }
}

void MenuEventHub::PlaceCentreCard(float scale, float tilt, eng::Vec2 position) {
    eng::ui::RectTransform* card = centreCardTransform.Get();
    if (!card)
        return;
    card->anchoredPosition = position;
    eng::Object& object = card->GetObject();
    object.SetLocalScale(eng::Vec3(scale, scale, 1.0f));
    object.SetLocalEulerAngles(eng::Vec3(0.0f, 0.0f, tilt));
}

// Puts out the old dot before the index moves, because the dots are found by scrollIndex. An index
// with no dot is passed over, as the number of dots comes from the event types and not from
// eventDataList.
void MenuEventHub::StepScrollIndex(int direction) {
    const int count = static_cast<int>(eventDataList.size());
    auto dot = [this](int index) -> EventHubNavDots* {
        if (index < 0 || index >= static_cast<int>(navDotsList.size()))
            return nullptr;
        return navDotsList[static_cast<size_t>(index)].Get();
    };
    if (EventHubNavDots* old = dot(scrollIndex))
        old->SetDotActive(false);
    scrollIndex = WrapEventIndex(scrollIndex + direction, count);
    if (EventHubNavDots* now = dot(scrollIndex))
        now->SetDotActive(true);
    SetCards();
}

void MenuEventHub::StartScroll(int direction) {
    // The first visit's hint holds the carousel on the skydiving card: its Play would do nothing
    // on any other. The darkening only shades the arrows, so they are held here.
    if (animating || TutorialShowing())
        return;
    StartRoutine(Scroll(eng::Ref<MenuEventHub>(*this), direction));
}

void MenuEventHub::NavigateRightOnClick() {
    StartScroll(+1);
}

void MenuEventHub::NavigateLeftOnClick() {
    StartScroll(-1);
}

// Swipes come from the shared input manager, also while this panel is not showing, hence the first
// test. The cards follow the finger: a swipe to the right brings in the previous event from the
// left.
void MenuEventHub::OnSwipe(InputManager& /*sender*/, Swipe::SwipeDirection direction) {
    if (!IsPanelShowing() || animating || TutorialShowing())
        return;
    if (direction == Swipe::SwipeDirection::Right)
        NavigateLeftOnClick();
    else if (direction == Swipe::SwipeDirection::Left)
        NavigateRightOnClick();
}

void MenuEventHub::OnUpdate() {
    const float dt = Time().deltaTime;
    if (onlinePlayerCountCooldown > 0.0f)
        onlinePlayerCountCooldown -= dt;
    // The countdown runs only while the leaderboard is open.
    if (Shown(centreLeaderboardsHolder)) {
        if (leaderboardsUpdateTimer > 0.0f) {
            leaderboardsUpdateTimer -= dt;
        } else {
            // The timer is set again after the call, not before: UpdateEndTimer returns at once
            // while time is left on it.
            UpdateEndTimer();
            leaderboardsUpdateTimer = kLeaderboardTick;
        }
    }
    IMenu::OnUpdate();
}

// Writes the time left in the event and, once it has ended, fetches the new events. The difference
// may be negative: an end at 5000 ms seen at 7000 ms gives -2000 ms.
void MenuEventHub::UpdateEndTimer() {
    if (!Shown(centreLeaderboardsHolder) || leaderboardsUpdateTimer > 0.0f)
        return;
    const eng::DateTime now = world && world->engine ? world->engine->GetClock().Now() : eng::DateTime{};
    const eng::TimeSpan left{eventEndDate.milliseconds - now.milliseconds};
    eng::ui::SetText(leaderboardsEndTimerText, EventEndsInText(left));
    if (!EventHasEnded(left))
        return;
    // Set before the reload so that, if the callback runs at once, its own call to UpdateEndTimer
    // returns early and does not start another reload.
    leaderboardsUpdateTimer = kLeaderboardTick;
    eng::Ref<MenuEventHub> self(*this);
    VelmontManager::Instance()->ReloadEvents([self] {
        // The reload may answer after the hub is gone, so the callback holds a reference and
        // checks it instead of capturing `this`.
        MenuEventHub* hub = self.Get();
        if (!hub)
            return;
        eng::Log::Info("Velmont events reloaded");
        if (const EventDataBase* centre = hub->CentreEvent())
            hub->eventEndDate = VelmontManager::Instance()->GetEventEndDate(centre->eventType);
        hub->UpdateEndTimer();
        // The rows showing are the week's that ended: the new week's board replaces them.
        if (Shown(hub->centreLeaderboardsHolder) && !hub->animating)
            hub->LeaderboardsOnClick();
    });
}

void MenuEventHub::PrizesOnClick() {
    if (animating)
        return;
    // The main panel gives way to the prize table, and the header background goes with it. The
    // leaderboard uses the same header, so each closing handler must switch it off again.
    eng::SetActive(centrePrizesHolder, true);
    eng::SetActive(centreHeaderBackground, true);
    eng::SetActive(centreMainHolder, false);
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("EventHubSkyDivingPrizes");
}

void MenuEventHub::ClosePrizesOnClick() {
    if (animating)
        return;
    eng::SetActive(centrePrizesHolder, false);
    eng::SetActive(centreHeaderBackground, false);
    eng::SetActive(centreMainHolder, true);
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("EventHub");
}

// Opens the panel in its loading state and locks the hub with `animating`. The lock is released in
// PopulateLeaderboardList, reached either by the backend's answer or by the give-up routine.
void MenuEventHub::LeaderboardsOnClick() {
    if (animating)
        return;
    EventDataBase* centre = CentreEvent();
    if (!centre)
        return;
    eng::ui::SetText(leaderboardsEndTimerText, "Loading");
    eng::SetActive(centreLeaderboardsHolder, true);
    eng::SetActive(centreHeaderBackground, true);
    eng::SetActive(centreMainHolder, false);
    eng::SetActive(leaderboardScrollHolder, false);
    eng::SetActive(leaderboardEmptyObject, false);
    eng::SetActive(leaderboardLoadingObject, true);
    animating = true;

    VelmontManager* backend = VelmontManager::Instance();
    eventEndDate = backend->GetEventEndDate(centre->eventType);
    // Gives the countdown at least one full tick, during which the "Loading" text stays up.
    if (leaderboardsUpdateTimer < kLeaderboardTick)
        leaderboardsUpdateTimer = kLeaderboardTick;

    // A request that never answers must not hold the hub: after a while the rows are given up
    // and the panel shows empty; a late answer of that request is then dropped.
    const uint64_t request = ++leaderboardRequest_;
    // Stops the wait of an earlier request, so that only the newest one has a give-up routine
    // running.
    if (giveUp_)
        StopRoutine(giveUp_);
    // Started before the request is sent: should the answer come at once, PopulateLeaderboardList
    // must already find the routine in giveUp_ to stop it.
    giveUp_ = StartRoutine(GiveUpLeaderboard(eng::Ref<MenuEventHub>(*this), request));
    eng::Ref<MenuEventHub> self(*this);
    backend->LoadEventLeaderboard(centre->eventType,
                                  [self, request](const std::vector<LeaderboardEntryResource>& rows) {
                                      MenuEventHub* hub = self.Get();
                                      if (!hub || hub->leaderboardRequest_ != request)
                                          return;
                                      hub->PopulateLeaderboardList(rows);
                                  });
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("EventHubSkyDivingLeaderboard");
}

// Acts only if this request is still the current one and the panel is still waiting; an empty list
// then takes the ordinary path, which also releases the lock.
void MenuEventHub::LeaderboardGivenUp(uint64_t request) {
    if (request != leaderboardRequest_ || !animating)
        return;
    eng::Log::Warning("MenuEventHub: the leaderboard did not arrive; shown empty");
    PopulateLeaderboardList({});
}

// Takes the rows by value because it sorts them in place. An empty list shows the empty notice and
// leaves the scroll area hidden.
void MenuEventHub::PopulateLeaderboardList(std::vector<LeaderboardEntryResource> rows) {
    ++leaderboardRequest_; // answered: nothing older or later of this request counts
    if (giveUp_) {
        StopRoutine(giveUp_);
        giveUp_ = {};
    }
    for (const auto& row : pooledLeaderboardItems)
        if (EventLeaderboardItem* item = row.Get()) {
            // Hidden before it is destroyed, so an old row cannot show beside the new ones if the
            // scene removes it later.
            item->GetObject().SetActive(false);
            GetScene().Destroy(item->GetObject());
        }
    pooledLeaderboardItems.clear();
    eng::SetActive(leaderboardEmptyObject, rows.empty());
    if (rows.empty()) {
        eng::SetActive(leaderboardLoadingObject, false);
    } else {
        // Must come before the rows are built, since a row's place is simply its position in the
        // list: rows[0] becomes place 1.
        SortLeaderboardRows(rows);
        if (EventLeaderboardItem* templ = leaderboardItemToClone.Get()) {
            eng::Object& source = templ->GetObject();
            source.SetActive(true);
            for (size_t i = 0; i < rows.size(); ++i) {
                eng::Object& copy = GetScene().Instantiate(source, source.Parent());
                EventLeaderboardItem* item = copy.GetComponent<EventLeaderboardItem>();
                if (!item)
                    continue;
                pooledLeaderboardItems.emplace_back(item);
                item->SetUp(static_cast<int>(i) + 1, EventRowColour(static_cast<int>(i)), rows[i].userId,
                            rows[i].userData, rows[i].score);
            }
            source.SetActive(false);
        }
        eng::SetActive(leaderboardLoadingObject, false);
        eng::SetActive(leaderboardScrollHolder, true);
    }
    // Reached with and without rows, and ends the lock taken in LeaderboardsOnClick.
    animating = false;
}

void MenuEventHub::CloseLeaderboardsOnClick() {
    // While the rows are loading the panel cannot be closed; the give-up time limits how long that
    // lasts.
    if (animating)
        return;
    eng::SetActive(centreLeaderboardsHolder, false);
    eng::SetActive(centreHeaderBackground, false);
    eng::SetActive(centreMainHolder, true);
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("EventHub");
}

void MenuEventHub::NotifyMeOnClick() {
    EventDataBase* centre = CentreEvent();
    if (animating || !centre || centre->HasClickedNotify())
        return;
    // The button stays under the cover of a card that is no event ("More Events Soon"), where it
    // can still be pressed: only a coming-soon event takes the choice.
    if (centre->eventType == GameData::EventTypeEnum::None ||
        centre->eventType == GameData::EventTypeEnum::SkyDiving)
        return;
    // Saved before permission is asked for, so the choice stands and the button stays hidden
    // whatever the player answers in the box below.
    centre->SetHasClickedNotify(true);
    eng::SetActive(notifyMeButton, false);
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("EventHubNotifyMe", "Action",
                                               NotifyActionName(centre->eventName));
    if (SaveData::AcceptedNotificationPermission()) {
        WFMsgBox::Show("Event Notification",
                       "You will be notified when the event " + centre->eventName + " has been released",
                       WFMsgBoxType::OK);
        return;
    }
    // The box is answered later, so the callback captures the manager and not the hub. The manager
    // must live until then.
    NMenuManager* manager = world ? world->manager : nullptr;
    WFMsgBox::Show("Next Free Crate", "Would you like to be notified when the next free crate is ready?",
                   WFMsgBoxType::YES_NO, [manager](WFMsgBoxResponse response) {
                       if (response != WFMsgBoxResponse::YES)
                           return;
                       if (manager)
                           manager->leftAppForNotifPermission = true;
                       // The desktop shows notifications without asking for leave first.
                       SaveData::SetAcceptedNotificationPermission(true);
                   });
}

void MenuEventHub::PlayOnClick() {
    const EventDataBase* centre = CentreEvent();
    if (animating || !centre || centre->eventType != GameData::EventTypeEnum::SkyDiving)
        return;
    if (world && world->game)
        world->game->EventType = GameData::EventTypeEnum::SkyDiving;
    // Read before the holder is hidden, because the steps after the lobby has opened still depend
    // on it.
    const bool tutorial = TutorialShowing();
    if (tutorial) {
        eng::SetActive(eventHubTutorialHolder, false);
        SetTutorialDarken(false);
    }
    if (world && world->manager)
        world->manager->DisplayEventsLobby();
    if (tutorial) {
        // Pressing Play under the tutorial is what completes it; from then on Show no longer
        // offers it.
        SaveData::SetCompletedEventOnboarding(true);
        if (MenuEventLobby* lobby = world && world->manager ? world->manager->eventsLobbyMenu.Get() : nullptr)
            lobby->tutorialSpeedUpLoad = true;
        SkydiveAI::isTutorialEvent = true;
    }
}

void MenuEventHub::EventShopOnClick() {
    if (world && world->manager)
        world->manager->DisplayEventsShop();
}

// Goes back one level at a time: an open prize table or leaderboard closes first, and only from
// the main panel does the hub itself close. Nothing happens during an animation or while the
// leaderboard is loading.
void MenuEventHub::OnBackButtonPressed() {
    if (animating)
        return;
    if (Shown(centrePrizesHolder)) {
        ClosePrizesOnClick();
        return;
    }
    if (Shown(centreLeaderboardsHolder)) {
        CloseLeaderboardsOnClick();
        return;
    }
    // Leaving the hub withdraws the event type that PlayOnClick may have set, so the game does not
    // go on treating skydiving as the chosen event.
    if (world && world->game)
        world->game->EventType = GameData::EventTypeEnum::None;
    if (world && world->manager)
        if (MenuMain2New* hub = world->manager->menuMain2New.Get())
            hub->lobbyInviteWaitTime = 0.0f;
    IMenu::OnBackButtonPressed();
}

} // namespace fq
