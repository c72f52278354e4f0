#pragma once
// The screen of online events: a carousel of event cards, the skydiving event's prize table and
// weekly leaderboard, and the way into the event lobby.

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "menus/core/imenu.h"
#include "online/backend/velmont_resources.h"
#include "player/input/swipe.h"
#include "state/game_data.h"
#include "state/save_wrappers.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class EventHubNavDots;
class EventLeaderboardItem;
class EventRewardItem;
class InputManager;

class MenuEventHub final : public IMenu {
public:
    // The prize of one finishing place.
    struct Rewards {
        int tokenRewards = 0;
        int coinRewards = 0;
        int xpRewards = 0;
    };

    // One side card of the carousel.
    struct EventObject {
        eng::Ref<eng::ui::RectTransform> eventObjectTransform;
        eng::Ref<eng::ui::Image> eventBackground;
        eng::Ref<eng::ui::Text> eventTitleText;
    };

    // One event of the carousel.
    struct EventDataBase {
        GameData::EventTypeEnum eventType = GameData::EventTypeEnum::None;
        std::string eventName;
        std::string eventBackground; // the card's picture (an SVG name)

        // Whether the player asked to hear of this event's release; kept across runs.
        bool HasClickedNotify();
        void SetHasClickedNotify(bool value);

    private:
        std::shared_ptr<save::WFSaveBool> hasClickedNotify_;
        save::WFSaveBool& NotifySlot();
    };

    static constexpr float kCardAnimTime = 0.3f; // seconds per half of a scroll and per reveal
    static constexpr float kSideCardScale = 0.9f;
    static constexpr float kSideCardTilt = 10.9f; // degrees about the view axis
    static constexpr float kOnlineCountCooldown = 10.0f;
    static constexpr float kLeaderboardTick = 1.0f;
    static constexpr float kRevealDelay = 0.5f;
    // A leaderboard that has not answered in this many seconds is given up as empty, so the
    // hub never stays locked on a silent server (the request itself times out sooner).
    static constexpr float kLeaderboardGiveUp = 20.0f;

    static MenuEventHub* Instance();

    // One entry per finishing place, place 1 first.
    const std::vector<Rewards>& GetEventRewardsList() const { return eventRewardsList; }

    // --- set with the scene ---
    eng::Ref<eng::ui::Button> closeButton, eventShopButton, playEventButton, navigateLeftButton,
        navigateRightButton, prizesOpenButton, prizesCloseButton, leaderboardsOpenButton,
        leaderboardsCloseButton, notifyMeButton, eventHubTutorialPlayButton;
    eng::Ref<eng::ui::Text> centreEventTitleText, centreEventCoverTitleText, playersOnlineText,
        leaderboardsEndTimerText;
    eng::Ref<eng::ui::Image> centreEventBackground, centreEventCoverBackground;
    EventObject offLeftEvent, leftEvent, rightEvent, offRightEvent;
    eng::Ref<eng::Object> centreFrontCover, centreActiveEventHolder, centreComingSoonEventHolder,
        centreMainHolder, centrePrizesHolder, centreLeaderboardsHolder, centreHeaderBackground,
        leaderboardScrollHolder, leaderboardLoadingObject, eventHubTutorialHolder;
    // Says so when a loaded board has no rows at all, in place of a blank card.
    eng::Ref<eng::Object> leaderboardEmptyObject;
    eng::Ref<eng::ui::RectTransform> centreCardTransform;
    eng::Ref<EventHubNavDots> navDotToClone;
    eng::Ref<EventRewardItem> rewardItemToClone, polePositionRewardItem;
    eng::Ref<EventLeaderboardItem> leaderboardItemToClone, polePositionLeaderboardItem;
    std::vector<EventDataBase> eventDataList;
    std::vector<Rewards> eventRewardsList;

    // --- state ---
    std::vector<eng::Ref<EventLeaderboardItem>> pooledLeaderboardItems;
    std::vector<eng::Ref<EventHubNavDots>> navDotsList;
    int scrollIndex = 1;
    float onlinePlayerCountCooldown = 0.0f;
    float leaderboardsUpdateTimer = 0.0f;
    bool animating = false;
    eng::Vec2 centreCardPosition{0.0f}, leftCardPosition{0.0f}, rightCardPosition{0.0f};
    eng::DateTime eventEndDate = eng::DateTime::Max();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const char* ScreenName() const override { return "MenuEventHub"; }

    void Show(bool animate) override;
    // The tutorial's hint lives above the darkening, apart from the panel: it goes with it.
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    void EventShopOnClick();
    void PlayOnClick();
    void NavigateLeftOnClick();
    void NavigateRightOnClick();
    void PrizesOnClick();
    void ClosePrizesOnClick();
    void LeaderboardsOnClick();
    void CloseLeaderboardsOnClick();
    void NotifyMeOnClick();
    void OnSwipe(InputManager& sender, Swipe::SwipeDirection direction);

    // Places the rows of a loaded leaderboard (sorted here) and ends the loading state.
    void PopulateLeaderboardList(std::vector<LeaderboardEntryResource> rows);
    void SetCards();
    void UpdateEndTimer();
    bool TutorialShowing() const;
    // The event in the carousel's centre; null while the list is empty.
    EventDataBase* CentreEvent();

    // The routines' steps.
    void ApplyRevealState();
    void SetCoverAlpha(float alpha);
    void PlaceCentreCard(float scale, float tilt, eng::Vec2 position);
    void StepScrollIndex(int direction);
    void StartReveal(bool reveal, bool delay, bool manageAnimating);
    void LeaderboardGivenUp(uint64_t request);

private:
    void StartScroll(int direction);
    bool Online() const;

    std::vector<eng::Subscription> bindings_;
    eng::Subscription swipe_;
    uint64_t leaderboardRequest_ = 0; // the answer of an older request is dropped
    eng::RoutineHandle giveUp_;
};

} // namespace fq
