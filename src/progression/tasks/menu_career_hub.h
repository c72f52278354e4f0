#pragma once
// The player's progress page: the level with its XP bar and the next level's rewards, the red
// robot's token collection, lifetime statistics, and the ways to the tasks, the challenges, the
// collections, the level rewards and the character collection.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "menus/core/imenu.h"
#include "state/xp/level_rewards.h"

#include <string>
#include <vector>

namespace eng::ui {
class Button;
class Image;
class Text;
} // namespace eng::ui

namespace fq {

class MenuCareerHub final : public IMenu {
public:
    eng::Ref<eng::ui::Button> dailyTaskButton, challengesButton, collectionsButton, playButton,
        viewRewardsButton, viewCharacterCollectionButton, closeButton;
    eng::Ref<eng::ui::Image> levelRewardOneIcon, levelRewardTwoIcon, levelRewardThreeIcon;
    eng::Ref<eng::ui::Text> levelNumberText, levelRewardOneAmount, levelRewardTwoAmount,
        levelRewardThreeAmount, levelSliderText, collectableSliderText, statBestScore, statCoinsCollected,
        statBestDistance, statTotalDistance, statTotalScore, statPowerupsCollected, statRunsCompleted,
        statSupplyDropsOpened, statTimesGlided;
    eng::Ref<eng::ui::Image> levelSlider, collectableSlider;
    eng::Ref<eng::Object> dailyTasksExclamation, challengesExclamation;

    void Start() override;
    void Show(bool animate) override;
    const char* ScreenName() const override { return "MenuCareerHub"; }

    void DailyTaskOnClick();
    void ChallengesOnClick();
    void CollectionsOnClick();
    void PlayOnClick();
    void ViewRewardsOnClick();
    void ViewCharacterCollectionOnClick();

    // A reward's label and icon as the page shows them.
    std::string RewardLabel(LevelRewardType type, int amount) const;
    static std::string RewardIcon(LevelRewardType type);

private:
    std::vector<eng::Subscription> bindings_;
};

} // namespace fq
