/*
 * Fills up to three entries with the rewards of the coming levels, starting from the player's
 * current level index. Show looks up three consecutive rows of the rewards list, hides the entries
 * that have no row, and lets each RewardHolder turn its row into three pictures and labels.
 */
#include "progression/rewards/menu_level_rewards.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/items/sprite_manager.h"
#include "progression/rewards/reward_items.h"
#include "services/platform/wf_firebase.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>

namespace fq {

void MenuLevelRewards::RewardHolder::SetData(const XPData& xp, const LevelRewards& rewards) {
    // The three icons, labels and rewards are matched by position, so the arrays must keep the
    // same order; a missing widget is skipped on its own.
    const eng::Ref<eng::ui::Image> icons[3] = {rewardOneIcon, rewardTwoIcon, rewardThreeIcon};
    const eng::Ref<eng::ui::Text> labels[3] = {rewardOneAmount, rewardTwoAmount, rewardThreeAmount};
    const std::array<LevelReward, 3> all = RewardsOf(rewards);
    for (size_t i = 0; i < all.size(); ++i) {
        if (eng::ui::Image* icon = icons[i].Get())
            ShowSlotPicture(*icon, RewardPicture(xp, all[i]));
        if (eng::ui::Text* label = labels[i].Get())
            label->SetText(RewardLabel(xp, all[i], "Unlock", "x<size=150%>"));
    }
}

void MenuLevelRewards::Start() {
    if (eng::ui::Button* button = closeButton.Get())
        subscriptions_.push_back(button->onClick.Subscribe([this] { OnBackButtonPressed(); }));
}

void MenuLevelRewards::Show(bool animate) {
    IMenu::Show(animate);
    // A previous showing may have hidden these two, so they are switched on again before the rows
    // are checked.
    eng::SetActive(nextNextHolder, true);
    eng::SetActive(nextNextNextHolder, true);
    XPData* xp = world ? world->xp : nullptr;
    const int i = xp ? xp->XPLevel() : 0;
    // Without XP data the list refers to this local, which therefore has to live as long as the
    // row pointers below.
    const LevelRewardsData empty;
    const LevelRewardsData& list = xp ? xp->Rewards() : empty;
    // Each entry is read only where the list has it: at the top level there is no next level.
    const LevelRewards* next = RewardsRowAt(list, i);
    const LevelRewards* nextNext = RewardsRowAt(list, i + 1);
    const LevelRewards* nextNextNext = RewardsRowAt(list, i + 2);
    eng::SetActive(nextHolder, next != nullptr);
    eng::SetActive(topLevelMessage, next == nullptr);
    if (next && xp)
        nextReward.SetData(*xp, *next);
    // With six rows and level index 4, rows 4 and 5 exist and row 6 does not, so only the third
    // entry is hidden. At index 5 the second goes too.
    if (nextNext && xp) {
        nextNextReward.SetData(*xp, *nextNext);
    } else {
        eng::SetActive(nextNextHolder, false);
        eng::SetActive(nextNextNextHolder, false);
    }
    if (nextNextNext && xp)
        nextNextNextReward.SetData(*xp, *nextNextNext);
    else
        eng::SetActive(nextNextNextHolder, false);
    // The index counts from 0, so index 4 is level 5: the next entry is level 6 and these two read
    // "Level 7" and "Level 8".
    if (eng::ui::Text* title = nextNextTitleText.Get())
        title->SetText(fmt::format("Level {0}", i + 3));
    if (eng::ui::Text* title = nextNextNextTitleText.Get())
        title->SetText(fmt::format("Level {0}", i + 4));
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Level_Rewards_Menu");
}

} // namespace fq
