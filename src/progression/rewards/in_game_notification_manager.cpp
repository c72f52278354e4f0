/*
 * Plays two queues of messages, each with its own routine. A Show call appends to a queue and
 * starts the routine only when that queue's flag says none is running; a running routine picks up
 * the new entry when its loop comes round. The flag is raised as the routine begins and lowered as
 * it ends, so queue, routine and flag have to change together, as they do when everything is
 * dropped at once. While the banner is up, its strip is placed again every frame to suit the
 * screen behind it.
 */
#include "progression/rewards/in_game_notification_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hud/menu_play.h"
#include "menus/items/sprite_manager.h"
#include "progression/rewards/reward_items.h"
#include "run/run_hooks.h"
#include "services/audio/game_audio_controller.h"
#include "services/tweens/wf_ienum_utility.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

eng::Ref<InGameNotificationManager> gInstance;

constexpr float kSlideSeconds = 0.2f;
constexpr float kBannerStaySeconds = 3.0f;

} // namespace

const std::string& InGameNotificationManager::NotifSprites::GetSprite(NotifSpriteType type) const {
    switch (type) {
    case NotifSpriteType::RedExoToken:
        return redExoTokenSprite;
    case NotifSpriteType::DailyTask:
        return dailyTaskSprite;
    case NotifSpriteType::Inbox:
        return inboxSprite;
    default:
        return awardSprite;
    }
}

// Null until an Awake has run and again after the registered object is destroyed, so callers have
// to check it.
InGameNotificationManager* InGameNotificationManager::Instance() {
    return gInstance.Get();
}

void InGameNotificationManager::Awake() {
    gInstance = *this;
}

void InGameNotificationManager::OnDestroy() {
    // Only the registered instance clears the handle: if a second manager has taken over in Awake,
    // destroying the older one must not unregister it.
    if (gInstance.Get() == this)
        gInstance.Reset();
}

float InGameNotificationManager::SafeAreaTop() const {
    return world && world->game ? world->game->SafeAreaTopAmount() : 0.0f;
}

void InGameNotificationManager::Start() {
    if (eng::ui::RectTransform* arrow = levelUpArrowHolder.Get())
        levelUpArrowHolderOrigPos = arrow->anchoredPosition;
    // The box stands below the display's cut-out (the amount is 0 or negative; y grows downwards).
    if (eng::Object* box = levelUpMessageBox.Get())
        if (auto* rect = box->GetComponent<eng::ui::RectTransform>())
            rect->anchoredPosition.y -= SafeAreaTop();
}

namespace {

// The banner's strip, in reference pixels from the canvas's top edge (left, top, width; a
// negative left counts from the right edge). In the menus it hangs under the top bar, narrow
// enough to pass between the buttons down the screens' sides; during a run it hangs right of the
// power-up timers, under the score, the counters, the pause button and a portal's medal times.
struct Lane {
    float left, top, width;
};
constexpr Lane kMenuLane{0.0f, 58.0f, 340.0f};
constexpr Lane kRunLane{-14.0f, 262.0f, 336.0f};
constexpr float kLaneHeight = 132.0f;

} // namespace

void InGameNotificationManager::LateUpdate() {
    // Placed again each frame because a run can start or end under a banner that is already up,
    // and the two lanes differ.
    if (const eng::Object* banner = notificationObject.Get(); banner && banner->ActiveSelf())
        PlaceLane();
}

void InGameNotificationManager::PlaceLane() {
    eng::ui::RectTransform* lane = notificationLane.Get();
    if (!lane)
        return;
    const MenuPlay* hud = world && world->manager ? world->manager->menuPlay.Get() : nullptr;
    const Lane& place = hud && hud->IsPanelShowing() ? kRunLane : kMenuLane;
    // The sign of `left` picks the edge. The menu lane's 0 gives 0.5, centred; the run lane's -14
    // gives 1, so the strip's right edge stands 14 in from the canvas's right edge. Anchor and
    // pivot take the same value, which makes `left` the distance between matching edges.
    const float side = place.left < 0.0f ? 1.0f : place.left > 0.0f ? 0.0f : 0.5f;
    lane->anchorMin = lane->anchorMax = eng::Vec2(side, 0.0f);
    lane->pivot = eng::Vec2(side, 0.0f);
    lane->anchoredPosition = eng::Vec2(place.left, place.top);
    // With a cut-out amount of -40 the strip is 172 high, which leaves room for the 40 that
    // DownPosition lowers the banner by.
    lane->sizeDelta = eng::Vec2(place.width, kLaneHeight + std::fabs(SafeAreaTop()));
}

bool InGameNotificationManager::Blocked() const {
    const NMenuManager* manager = world ? world->manager : nullptr;
    // Without a manager nothing counts as blocking, so the banner routine does not wait for one.
    return manager && manager->IsLoadingOrBlockerActive();
}

eng::Vec2 InGameNotificationManager::DownPosition() const {
    return eng::Vec2(notificationDropDownPos.x, notificationDropDownPos.y + std::fabs(SafeAreaTop()));
}

void InGameNotificationManager::ShowNotification(const std::string& title, const std::string& description,
                                                 NotifSpriteType type) {
    notificationQueue.push_back(Notification{title, description, notifSprite.GetSprite(type)});
    if (!currentlyShowingNotification)
        dropDown_ = StartRoutine(DropDownRoutine());
}

void InGameNotificationManager::ShowLevelUpNotification(int level) {
    levelUpQueue.push_back(level);
    if (!currentlyShowingLevelUpNotification)
        levelUp_ = StartRoutine(LevelUpRoutine());
}

void InGameNotificationManager::ForceHideLevelUpNotification() {
    notificationQueue.clear();
    levelUpQueue.clear();
    StopAllRoutines();
    dropDown_ = {};
    levelUp_ = {};
    if (eng::Object* box = levelUpMessageBox.Get())
        box->SetActive(false);
    if (eng::Object* banner = notificationObject.Get())
        banner->SetActive(false);
    // The stopped routines never reach their last lines, which lower these flags. Left true, they
    // would make the Show methods queue messages that no routine plays.
    currentlyShowingNotification = false;
    currentlyShowingLevelUpNotification = false;
}

eng::Routine InGameNotificationManager::DropDownRoutine() {
    currentlyShowingNotification = true;
    // Holds the first message back while a loading screen or blocker is up, so its time does not
    // run out unseen; messages can still join the queue meanwhile.
    while (Blocked())
        co_await eng::NextFrame{};
    while (!notificationQueue.empty()) {
        // A copy, since pop_front destroys the queue's own element.
        const Notification next = notificationQueue.front();
        notificationQueue.pop_front();
        SetText(notificationDescription, next.description);
        SetText(notificationTitle, next.title);
        if (eng::ui::Image* icon = notificationImage.Get())
            icon->SetSvg(next.icon);
        // LateUpdate skips an inactive banner, so the strip is placed here first; otherwise the
        // banner could appear in the lane of an earlier message.
        PlaceLane();
        if (eng::Object* banner = notificationObject.Get())
            banner->SetActive(true);
        // Looked up again after the waits below, as the refs are, because the scene's objects may
        // have gone by the time the routine resumes.
        WFIEnumUtility* tweens = WFIEnumUtility::Instance(GetEngine().Scenes());
        if (eng::ui::RectTransform* rect = notificationRect.Get(); rect && tweens)
            tweens->TweenPositionAnchored(*rect, kSlideSeconds, DownPosition());
        GameAudioController::PlayMenuNotification();
        // The stay comes in two halves of 3 seconds with a check between them. If a blocker is up
        // after the first half, the second starts only once it has gone, so the player still gets
        // 3 seconds to read; with no blocker the banner stays 6 seconds, slide down included.
        co_await eng::WaitSeconds{kBannerStaySeconds};
        while (Blocked())
            co_await eng::NextFrame{};
        co_await eng::WaitSeconds{kBannerStaySeconds};
        // Up above the top edge again (y grows downwards).
        tweens = WFIEnumUtility::Instance(GetEngine().Scenes());
        if (eng::ui::RectTransform* rect = notificationRect.Get(); rect && tweens)
            tweens->TweenPositionAnchored(*rect, kSlideSeconds,
                                          eng::Vec2(origNotificationPos.x, -origNotificationPos.y));
        // As long as the slide itself, so the banner is not switched off halfway up.
        co_await eng::WaitSeconds{kSlideSeconds};
        if (eng::Object* banner = notificationObject.Get())
            banner->SetActive(false);
    }
    currentlyShowingNotification = false;
}

eng::Routine InGameNotificationManager::LevelUpRoutine() {
    currentlyShowingLevelUpNotification = true;
    while (!levelUpQueue.empty()) {
        const int level = levelUpQueue.front();
        levelUpQueue.pop_front();
        XPData* xp = world ? world->xp : nullptr;
        // The rewards of reaching level index L are row L - 1; a level the list does not cover
        // shows nothing, and the levels behind it wait for the next level-up.
        const LevelRewards* row = xp ? RewardsRowAt(xp->Rewards(), level - 1) : nullptr;
        // This level has already left the queue and is dropped. Leaving the loop still lowers the
        // flag below, so the next ShowLevelUpNotification starts a new routine for the levels that
        // remain.
        if (!row)
            break;
        const eng::Ref<eng::ui::Image> icons[3] = {levelUpReward1Icon, levelUpReward2Icon,
                                                   levelUpReward3Icon};
        const eng::Ref<eng::ui::Text> labels[3] = {levelUpReward1Amount, levelUpReward2Amount,
                                                   levelUpReward3Amount};
        const std::array<LevelReward, 3> rewards = RewardsOf(*row);
        for (size_t i = 0; i < rewards.size(); ++i) {
            if (eng::ui::Image* icon = icons[i].Get())
                ShowSlotPicture(*icon, RewardPicture(*xp, rewards[i]));
            SetText(labels[i], RewardLabel(*xp, rewards[i], "Unlocked!", "x<size=150%>", level));
        }
        // Level index 4 takes its rewards from row 3 and is shown as 5.
        SetText(levelUpLevelText, fmt::format("{0}", level + 1));
        eng::ui::RectTransform* arrow = levelUpArrowHolder.Get();
        if (arrow)
            arrow->anchoredPosition = levelUpArrowHolderOrigPos;
        if (eng::Object* box = levelUpMessageBox.Get())
            box->SetActive(true);
        GameAudioController::PlayLevelUp();
        co_await eng::WaitSeconds{0.5f};
        // Slides the arrow to zero in about one second of frame time. The last step can overshoot,
        // say to t = 1.02; the clamp makes that 1, so the arrow ends exactly at zero.
        for (float t = 0.0f; t < 1.0f;) {
            t += GetEngine().time.deltaTime;
            // Fetched anew each frame, since the arrow may be destroyed while the routine waits.
            if ((arrow = levelUpArrowHolder.Get()))
                arrow->anchoredPosition =
                    levelUpArrowHolderOrigPos +
                    (eng::Vec2(0.0f) - levelUpArrowHolderOrigPos) * std::clamp(t, 0.0f, 1.0f);
            co_await eng::NextFrame{};
        }
        co_await eng::WaitSeconds{3.0f};
        if (eng::Object* box = levelUpMessageBox.Get())
            box->SetActive(false);
        // A short gap with the box hidden, so that two levels in a row show as two separate
        // messages.
        co_await eng::WaitSeconds{0.2f};
    }
    currentlyShowingLevelUpNotification = false;
}

bool NotificationManager::openedFromSkydivingNotif = false;

void NotificationManager::Awake() {
    SaveData::SetAcceptedNotificationPermission(true);
    eng::Log::Info("NotificationManager:: Start");
    // The native utilities are made with the program's services, before the scene.
}

} // namespace fq
