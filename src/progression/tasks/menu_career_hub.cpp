/*
 * Fills a page of progress figures from the world's XP data and the static SaveData counters, and
 * turns its button clicks into calls on the menu manager. Start subscribes the buttons, and Show
 * rewrites the labels, bars and badges each time it runs, so nothing displayed is kept as state
 * here. The rewards go through RewardLabel and RewardIcon, which choose the text and the fallback
 * picture. Widgets, world and its manager, XP and analytics are tested for null before use, so a
 * page with parts missing still shows the rest.
 */
#include "progression/tasks/menu_career_hub.h"

#include "engine/core/culture.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "progression/rewards/reward_items.h"
#include "progression/tasks/challenge_manager.h"
#include "progression/tasks/menu_daily_tasks.h"
#include "services/platform/wf_firebase.h"
#include "state/items/item_data_base.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

void SetLabel(const eng::Ref<eng::ui::Text>& ref, const std::string& text) {
    if (eng::ui::Text* t = ref.Get())
        t->SetText(text);
}

// Rounds to the nearest whole number, halves away from zero, before grouping: 1234.5 is formatted
// as 1235.
std::string N0(double value) {
    return eng::culture::FormatThousands(static_cast<int64_t>(std::llround(value)));
}

// The clamp keeps the bar within its ends when the share passes 1, as 130 tokens of 100 (1.3)
// would.
void Fill(const eng::Ref<eng::ui::Image>& ref, float share) {
    if (eng::ui::Image* bar = ref.Get())
        bar->fillAmount = std::clamp(share, 0.0f, 1.0f);
}

} // namespace

// Each call adds subscriptions without dropping earlier ones, so running it twice would make one
// click call its handler twice. The callbacks hold this page's pointer, and the subscriptions are
// kept in bindings_ with the page.
void MenuCareerHub::Start() {
    auto bind = [this](const eng::Ref<eng::ui::Button>& ref, void (MenuCareerHub::*handler)()) {
        if (eng::ui::Button* b = ref.Get())
            bindings_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(dailyTaskButton, &MenuCareerHub::DailyTaskOnClick);
    bind(challengesButton, &MenuCareerHub::ChallengesOnClick);
    bind(collectionsButton, &MenuCareerHub::CollectionsOnClick);
    bind(playButton, &MenuCareerHub::PlayOnClick);
    bind(viewRewardsButton, &MenuCareerHub::ViewRewardsOnClick);
    bind(viewCharacterCollectionButton, &MenuCareerHub::ViewCharacterCollectionOnClick);
    bind(closeButton, &MenuCareerHub::OnBackButtonPressed);
}

// The fq:: prefix is needed: inside the class the bare name finds this method, which would then
// call itself without end. A type with no icon of its own gets the star.
std::string MenuCareerHub::RewardIcon(LevelRewardType type) {
    std::string icon = fq::RewardIcon(type);
    return icon.empty() ? "star.svg" : icon;
}

// For an item reward the amount serves to look the item up and is not printed. An item that is not
// found or still locked reads "Unlock"; an unlocked one shows the first entry of its upgrade
// steps, so steps of 20 and 50 give 20. Other rewards print the amount itself.
std::string MenuCareerHub::RewardLabel(LevelRewardType type, int amount) const {
    if (IsItemReward(type)) {
        ItemDataBase* item = world && world->xp ? world->xp->RewardedItem(type, amount) : nullptr;
        if (item == nullptr || !item->IsUnlocked())
            return "Unlock";
        // An item with no upgrade steps shows 0, since front() on an empty list is undefined.
        const auto& steps = item->Def().tokensToUpgrade;
        return fmt::format("x<size=150%>{}", steps.empty() ? 0 : steps.front());
    }
    return fmt::format("x<size=150%>{}", amount);
}

// Without XP data the whole level section keeps its earlier contents, while the tokens, statistics
// and badges are still refreshed.
void MenuCareerHub::Show(bool /*animate*/) {
    IMenu::Show(false);
    XPData* xp = world ? world->xp : nullptr;
    if (xp) {
        SetLabel(levelNumberText, fmt::format("<size=50%>X</size>{}", xp->XPLevelUser()));
        const auto& list = xp->Rewards().DataList;
        // The level is used directly as a zero-based index, so level 3 reads the fourth entry. A
        // level outside the list falls back to three rewards of 1000 coins.
        const int i = xp->XPLevel();
        LevelRewards next;
        if (i >= 0 && i < static_cast<int>(list.size()))
            next = list[static_cast<size_t>(i)];
        else
            next = {LevelRewardType::Coins, 1000, LevelRewardType::Coins, 1000, LevelRewardType::Coins, 1000};
        // The three arrays run in parallel: position k must mean the same reward slot in all of
        // them, or a label would describe its neighbour's icon.
        const std::pair<LevelRewardType, int> rewards[] = {{next.rewardType1, next.rewardAmount1},
                                                           {next.rewardType2, next.rewardAmount2},
                                                           {next.rewardType3, next.rewardAmount3}};
        const eng::Ref<eng::ui::Text>* labels[] = {&levelRewardOneAmount, &levelRewardTwoAmount,
                                                   &levelRewardThreeAmount};
        const eng::Ref<eng::ui::Image>* icons[] = {&levelRewardOneIcon, &levelRewardTwoIcon,
                                                   &levelRewardThreeIcon};
        for (size_t k = 0; k < 3; ++k) {
            SetLabel(*labels[k], RewardLabel(rewards[k].first, rewards[k].second));
            if (eng::ui::Image* icon = icons[k]->Get()) {
                // The specific picture of the reward wins; only when it is empty does the icon of
                // the type stand in.
                const std::string picture =
                    RewardPicture(*xp, LevelReward{rewards[k].first, rewards[k].second});
                icon->SetPicture(picture.empty() ? RewardIcon(rewards[k].first) : picture);
            }
        }
        // The cast comes before the division, as whole numbers would give 0 until the level is
        // full: 150 of 200 fills 0.75. A need of zero or less skips the division and shows a full
        // bar.
        const int have = xp->CurrentXPForLevel(), need = xp->MaxXPForLevel();
        SetLabel(levelSliderText, fmt::format("{}/{}", have, need));
        Fill(levelSlider, need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f);
    }
    // Only the bar is limited to 100; the label prints the real count, so 130 tokens read
    // "130/100" beside a full bar.
    const int tokens = SaveData::ExoTokens();
    SetLabel(collectableSliderText, fmt::format("{}/{}", tokens, 100));
    Fill(collectableSlider, static_cast<float>(tokens) / 100.0f);

    SetLabel(statBestScore, N0(SaveData::BestScore()));
    SetLabel(statCoinsCollected, N0(SaveData::TotalCoinsEverCollected()));
    SetLabel(statBestDistance, N0(SaveData::BestDistance()));
    SetLabel(statTotalDistance, N0(SaveData::TotalDistanceEverRan()));
    SetLabel(statPowerupsCollected, N0(SaveData::TotalPowerupsCollected()));
    SetLabel(statRunsCompleted, N0(SaveData::RunsStarted()));
    SetLabel(statSupplyDropsOpened, N0(SaveData::TotalSupplyDropsOpened()));
    SetLabel(statTimesGlided, N0(SaveData::TotalTimesGlided()));

    // The badge is set both ways on each opening, so it goes out again once the keys fall below
    // the crate's price.
    if (eng::Object* badge = dailyTasksExclamation.Get())
        badge->SetActive(SaveData::DailyTaskKeys() >= MenuDailyTasks::KeysForLegendaryCrate(world));
    if (eng::Object* badge = challengesExclamation.Get())
        badge->SetActive(ChallengeManager::Instance().ChallengeReadyToCollect());
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Career_Hub_Menu");
}

// This and the handlers below open their menu without popping this page first, and do nothing when
// there is no world or manager.
void MenuCareerHub::DailyTaskOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->DisplayDailyTasksMenu();
}

void MenuCareerHub::ChallengesOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->DisplayChallengesMenu();
}

void MenuCareerHub::CollectionsOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->DisplayCollectionsMenu();
}

void MenuCareerHub::PlayOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->ClearToMainMenu(true, true);
}

void MenuCareerHub::ViewRewardsOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->DisplayLevelRewardsMenu();
}

void MenuCareerHub::ViewCharacterCollectionOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->DisplayCharacterSelect(5);
}

} // namespace fq
