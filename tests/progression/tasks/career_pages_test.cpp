// The career pages in the whole game, headless: their ways between each other and back, the
// legendary crate's claim and the collections' counts.
#include "app/application.h"
#include "app/headless_game.h"
#include "app/services/game_services.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/imenu.h"
#include "menus/core/nmenu_manager.h"
#include "platform/temp_folder.h"
#include "progression/tasks/menu_career_hub.h"
#include "progression/tasks/menu_challenges.h"
#include "progression/tasks/menu_collections.h"
#include "progression/tasks/menu_daily_tasks.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct CareerPagesTest : ::testing::Test, apptest::HeadlessGame {
    void SetUp() override {
        const std::string prefs = R"({"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1,
                                      "NumberOfRuns": 1, "DailyTaskKeys": 49})";
        ASSERT_NO_FATAL_FAILURE(StartGame(apptest::HeadlessOptions(folder.path, prefs)));
        for (int i = 0; i < 900 && Top() != AsMenu(menus->menuMain2New); ++i)
            app->Frame(kFrame);
        ASSERT_EQ(Top(), AsMenu(menus->menuMain2New));
    }
    IMenu* Top() const {
        return menus && !menus->MenuStack.empty() ? menus->MenuStack.back().Get() : nullptr;
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& ref : menus->MenuStack)
            if (IMenu* m = ref.Get())
                names.emplace_back(m->ScreenName());
        return names;
    }
    static void Press(const eng::Ref<eng::ui::Button>& button) {
        ASSERT_TRUE(button.Get());
        button->onClick.Raise();
    }
};

using Names = std::vector<std::string>;

TEST_F(CareerPagesTest, ThePagesLeadToEachOtherAndBack) {
    menus->DisplayCareerHubMenu();
    Step(0.2f);
    MenuCareerHub& career = *menus->menuCareer.Get();
    Press(career.collectionsButton);
    Step(0.2f);
    EXPECT_EQ(Stack(), (Names{"MenuMain2New", "MenuCareerHub", "MenuCollections"}));
    // Collections to the tasks and back: the page below the collections comes back.
    Press(menus->menuCollections->dailyTasksButton);
    Step(0.2f);
    EXPECT_EQ(Stack(), (Names{"MenuMain2New", "MenuCareerHub", "MenuDailyTasks"}));
    menus->menuDailyTasks->OnBackButtonPressed();
    Step(0.2f);
    EXPECT_EQ(Stack(), (Names{"MenuMain2New", "MenuCareerHub"}));
    EXPECT_TRUE(career.IsPanelShowing());
    // The tasks to the career hub: it becomes the only page, and closing it shows the hub.
    menus->DisplayDailyTasksMenu();
    Step(0.2f);
    Press(menus->menuDailyTasks->careerHubButton);
    Step(0.2f);
    EXPECT_EQ(Stack(), (Names{"MenuCareerHub"}));
    Press(career.closeButton);
    Step(0.2f);
    EXPECT_TRUE(AsMenu(menus->menuMain2New)->IsPanelShowing());
    EXPECT_FALSE(career.IsPanelShowing());
    // Closing the awards clears to the hub.
    menus->DisplayChallengesMenu();
    Step(0.2f);
    Press(menus->menuChallenges->closeButton);
    Step(0.2f);
    EXPECT_EQ(Stack().back(), "MenuMain2New");
    EXPECT_FALSE(menus->menuChallenges->IsPanelShowing());
    EXPECT_TRUE(AsMenu(menus->menuMain2New)->IsPanelShowing());
}

// The level bar's label is the two plain numbers, without thousands separators.
TEST_F(CareerPagesTest, TheLevelBarReadsTheXPWithinTheLevelOverWhatItNeeds) {
    XPData& xp = app->Services().XP();
    // A total with four figures both ways: what the level has and what it needs.
    for (int total = 0; total < 10000000 && xp.CurrentXPForLevel() < 1000; total += 997)
        xp.SetXP(total);
    menus->DisplayCareerHubMenu();
    Step(0.2f);
    const int have = xp.CurrentXPForLevel(), need = xp.MaxXPForLevel();
    ASSERT_GE(have, 1000);
    EXPECT_EQ(menus->menuCareer->levelSliderText->Value(), std::to_string(have) + "/" + std::to_string(need));
}

// Past the rewards list the next level pays three times 1000 coins, shown as a plain number.
TEST_F(CareerPagesTest, TheNextLevelsRewardsReadPlainAmounts) {
    app->Services().XP().SetXP(2000000000);
    menus->DisplayCareerHubMenu();
    Step(0.2f);
    MenuCareerHub& career = *menus->menuCareer.Get();
    for (const auto* label :
         {&career.levelRewardOneAmount, &career.levelRewardTwoAmount, &career.levelRewardThreeAmount})
        EXPECT_EQ((*label)->Value(), "x<size=150%>1000");
}

TEST_F(CareerPagesTest, TheCrateIsClaimedOnlyWithAFullSetOfKeys) {
    menus->DisplayDailyTasksMenu();
    Step(0.2f);
    MenuDailyTasks& tasks = *menus->menuDailyTasks.Get();
    EXPECT_FALSE(tasks.claimLegendaryCrateButton->GetObject().ActiveSelf());
    EXPECT_EQ(tasks.legendaryCrateProgressText->Value(), "49/50");
    tasks.ClaimLegendaryCrateOnClick(); // a stale press
    EXPECT_EQ(SaveData::DailyTaskKeys(), 49);
    EXPECT_EQ(SaveData::UnopenedCrateCount(SupplyDropCrateRarity::Legendary), 0);

    // A task paying its key while the page is away: the next showing offers the crate.
    SaveData::SetDailyTaskKeys(120);
    tasks.Show(false);
    EXPECT_EQ(tasks.legendaryCrateProgressText->Value(), "120/50");
    EXPECT_TRUE(tasks.claimLegendaryCrateButton->GetObject().ActiveSelf());
    Press(tasks.claimLegendaryCrateButton);
    EXPECT_EQ(SaveData::DailyTaskKeys(), 70);
    EXPECT_EQ(SaveData::QueuedLegendaryCrates(), 1) << "the crate is owed until its rewards are paid";
    EXPECT_STREQ(menus->Top()->ScreenName(), "MenuSupplyDropOpening");
}

TEST_F(CareerPagesTest, TheCollectionsCountWhatIsOwnedAndFold) {
    menus->DisplayCollectionsMenu();
    Step(0.2f);
    MenuCollections& collections = *menus->menuCollections.Get();
    ASSERT_FALSE(collections.characterPanels.empty());
    EXPECT_EQ(collections.charactersCollectionText->Value(),
              "1/" + std::to_string(collections.characterPanels.size()));
    EXPECT_FALSE(collections.characterPanels[0]->lockedHolder->ActiveSelf());
    EXPECT_TRUE(collections.characterPanels[1]->lockedHolder->ActiveSelf());
    Press(collections.gunsShowHideButton);
    EXPECT_FALSE(collections.gunsHolder->ActiveSelf());
    EXPECT_EQ(collections.gunsShowHideText->Value(), "Show");
    Press(collections.gunsShowHideButton);
    EXPECT_TRUE(collections.gunsHolder->ActiveSelf());
    EXPECT_EQ(collections.gunsShowHideText->Value(), "Hide");
}

} // namespace
} // namespace fq
