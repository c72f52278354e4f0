#pragma once
// Messages over whatever screen is up, in the menus and during a run: the drop-down banner (a
// title, a description and an icon sliding down from the top, one at a time from a first-in
// first-out queue) and the level-up box of a level reached in a run (the new level, an arrow
// and the level's three rewards, one level at a time). The two queues play independently; the
// end of a run drops both.
//
// NotificationManager is the hook for the platform's own notifications: it records the
// permission as granted and schedules nothing.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

#include <deque>
#include <functional>
#include <string>

namespace eng {
class Object;
namespace ui {
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

struct MenuWorld;
enum class NotifSpriteType;

class InGameNotificationManager final : public eng::Behaviour {
public:
    struct Notification {
        std::string title;
        std::string description;
        std::string icon;
    };

    struct NotifSprites {
        std::string awardSprite = "trophy.svg";
        std::string redExoTokenSprite = "hud_red_token.svg";
        std::string dailyTaskSprite = "check.svg";
        std::string inboxSprite = "mail.svg";
        const std::string& GetSprite(NotifSpriteType type) const;
    };

    static InGameNotificationManager* Instance();

    MenuWorld* world = nullptr;

    // --- set with the scene ---
    eng::Ref<eng::Object> notificationObject;
    eng::Ref<eng::Object> levelUpMessageBox;
    eng::Ref<eng::ui::Text> notificationTitle, notificationDescription;
    eng::Ref<eng::ui::Text> levelUpReward1Amount, levelUpReward2Amount, levelUpReward3Amount;
    eng::Ref<eng::ui::Text> levelUpLevelText;
    eng::Ref<eng::ui::RectTransform> notificationRect;
    // The strip the banner drops into, clipping it while it slides: below the top bar in the
    // menus, below the score, counters and pause button during a run.
    eng::Ref<eng::ui::RectTransform> notificationLane;
    eng::Ref<eng::ui::RectTransform> levelUpArrowHolder;
    eng::Ref<eng::ui::Image> notificationImage;
    eng::Ref<eng::ui::Image> levelUpReward1Icon, levelUpReward2Icon, levelUpReward3Icon;
    NotifSprites notifSprite;

    // --- state ---
    std::deque<Notification> notificationQueue;
    std::deque<int> levelUpQueue;
    static constexpr eng::Vec3 notificationDropDownPos{0.0f, 0.0f, 0.0f};
    static constexpr eng::Vec3 origNotificationPos{0.0f, 140.0f, 0.0f};
    eng::Vec2 levelUpArrowHolderOrigPos{0.0f};
    bool currentlyShowingNotification = false;
    bool currentlyShowingLevelUpNotification = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void ShowNotification(const std::string& title, const std::string& description, NotifSpriteType type);
    // `level` is the new level index (0-based); the player sees level + 1.
    void ShowLevelUpNotification(int level);
    void ForceHideLevelUpNotification();

private:
    eng::Routine DropDownRoutine();
    eng::Routine LevelUpRoutine();
    bool Blocked() const;
    // The banner's position when down: below the display cut-out.
    eng::Vec2 DownPosition() const;
    float SafeAreaTop() const;
    void PlaceLane();

    eng::RoutineHandle dropDown_;
    eng::RoutineHandle levelUp_;
};

class NotificationManager final : public eng::Behaviour {
public:
    // The kinds of the platform's notifications (none is scheduled).
    enum class NotifID {
        FreeCrateReady = 0,
        CrateUnlockedAndReady = 1,
        NextDayNotif = 2,
        SecondDayNotif = 3,
        SeventhDayNotif = 4,
        TwelveDayNotif = 5,
        EpicCrateBribeNotif = 6,
        ForgotToUnlockCrate = 7,
    };

    static bool openedFromSkydivingNotif;
    bool showEmojis = false;
    // What to open instead of the hub when the game was opened from a notification; nothing
    // sets it.
    std::function<void()> fromNotifDestination;

    void Awake() override;
};

} // namespace fq
