#pragma once
// The level rewards list, opened from the career page: the rewards of the next three levels.
// Entries past the end of the rewards list are hidden; at the top level, where no level is
// left to reach, the list says so.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "menus/core/imenu.h"
#include "state/xp/level_rewards.h"

#include <vector>

namespace eng::ui {
class Button;
class Image;
class Text;
} // namespace eng::ui

namespace fq {

class XPData;

class MenuLevelRewards final : public IMenu {
public:
    struct RewardHolder {
        eng::Ref<eng::ui::Image> rewardOneIcon, rewardTwoIcon, rewardThreeIcon;
        eng::Ref<eng::ui::Text> rewardOneAmount, rewardTwoAmount, rewardThreeAmount;
        void SetData(const XPData& xp, const LevelRewards& rewards);
    };

    // --- set with the scene ---
    eng::Ref<eng::ui::Text> nextNextTitleText, nextNextNextTitleText;
    RewardHolder nextReward, nextNextReward, nextNextNextReward;
    eng::Ref<eng::Object> nextNextHolder, nextNextNextHolder;
    eng::Ref<eng::ui::Button> closeButton;
    eng::Ref<eng::Object> nextHolder;      // the first entry
    eng::Ref<eng::Object> topLevelMessage; // shown in place of the entries at the top level

    void Start() override;
    void Show(bool animate) override;
    const char* ScreenName() const override { return "MenuLevelRewards"; }

private:
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
