#pragma once
// The hub's two video gifts. The free gift follows a daily rotation (two keys, then coins, then a
// rare crate or a mystery box); a coin gift can be doubled by a second video. The XP gift pays a
// share of the level's XP span, a few times a day, can be doubled once, and its panel counts the
// XP into the bar with a flourish when the bar overflows.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "progression/gifts/gift_rules.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Animator;
class ClipPlayer;
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

struct MenuWorld;

class VideoRewardDecider final : public eng::Behaviour {
public:
    using RewardType = VideoGiftType;

    std::string doubleKeysSprite = "hub_key.svg", coinsSprite = "coin.svg", rareCrateSprite = "hub_crate.svg",
                mysteryBoxSprite = "chest.svg", xpSprite = "xp.svg";
    eng::Ref<eng::Object> rewardPanel, rewardBonusTextObject, mainHolder, xpPostHolder;
    eng::Ref<eng::ui::Image> rewardPanelRewardIcon, xpPanelXpFill;
    eng::Ref<eng::ui::Text> rewardAmountText, xpPanelXpAmountText, xpPanelLevelText, xpPanelTitleText;
    eng::Ref<eng::ui::Button> rewardBonusButton, rewardContinueButton, xpPanelContinueButton,
        xpPanelClaimButton, xpPanelDoubleUpButton, xpPanelContinueGreenButton;
    // The flourishes: sparkles while the bar fills, a burst and a pulse of the level star.
    eng::Ref<eng::Object> xpPanelParticles, xpPanelLevelParticles, xpPanelLevelStar;
    // The level-up burst round the star: its clip "LevelUp" switches its object off at the end.
    eng::Ref<eng::ClipPlayer> xpPanelLevelUpAnimation;

    int rewardIndex = 0;
    int roundedXpReward = 0;
    int preXpAmount = 0, preXpMaxAmount = 0, preXpLevel = 0;
    float currentXpAdded = 0.0f;
    bool IsActive = false, isXpReward = false, isFirstXpLoop = false;
    RewardType currentRewardType = RewardType::None;
    std::function<void()> finishedXpRewardAction;
    MenuWorld* world = nullptr;

    // The scene's gift panels; null while none exists.
    static VideoRewardDecider* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetUpGift(eng::ui::Image* image);
    void GetRewardOnClick();
    bool CanGetXpReward();
    void GetXpGiftOnClick(std::function<void()> finishAction);

    void GetRewardVideoWatched();
    void GetRewardVideoFailed();
    void BonusButtonOnClick();
    void BonusButtonVideoWatched();
    void ContinueButtonOnClick();
    void GetXPGiftVideoWatched();
    void SetXpData();
    void XpGiftClaimOnClick();
    void XpGiftDoubleUpOnClick();
    void XpDoubleUpWatched();
    void XpDoubleUpFailed();
    void ContinueXPPanelOnClick();

private:
    bool VideoReady() const;
    // The questionnaire when due, else the rewarded video of `slot`.
    void ShowVideo(const std::string& slot, std::function<void()> watched, std::function<void()> failed);
    void ShowPanel();
    void HidePanel();
    void ShowHub();
    static eng::Routine RevealSounds(VideoRewardDecider* self, bool bonus);
    static eng::Routine ShowContinueLater(VideoRewardDecider* self);
    static eng::Routine FillXpBar(VideoRewardDecider* self);
    static eng::Routine LevelUpFlourish(VideoRewardDecider* self);

    eng::RoutineHandle barRoutine_;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
