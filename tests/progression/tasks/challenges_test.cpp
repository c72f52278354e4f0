// The characters' challenge chains: counting for the selected character, the alert once per
// level, collecting and the description texts.
#include "progression/tasks/challenge_manager.h"
#include "tasks_fixture.h"

namespace fq::test {
namespace {

using C = ChallengeTypes;

// Feeds progress reports to the one shared ChallengeManager and watches what comes out through its
// three hooks: alerts, XP payments and the report to the daily tasks. The constructor sets the
// chains up and installs the hooks, which write into the fixture's own members. The destructor
// must clear them again, because the manager outlives each test and the hooks capture this.
// Reports reach the chain of the character selected in SaveData, so a test selects one first.
struct ChallengesTest : TasksFixture {
    ChallengesTest() {
        ChallengeManager& m = ChallengeManager::Instance();
        m.SetupChallenges(ChallengeDefinitions::Challenges());
        m.notify = [this](const std::string& title, const std::string& text) {
            alerts.push_back(title + " " + text);
        };
        m.addXP = [this](int amount, const std::string& reason) { paid.emplace_back(amount, reason); };
        m.completeChallengeTask = [this] { ++tasksReported; };
    }
    ~ChallengesTest() override {
        ChallengeManager& m = ChallengeManager::Instance();
        m.notify = nullptr;
        m.addXP = nullptr;
        m.completeChallengeTask = nullptr;
    }
    // The id is used directly as an index without a range check; the list holds 11 chains, so 0 to
    // 10 are valid. It returns a reference to the shared chain, not a copy.
    Challenge& Chain(int id) { return ChallengeDefinitions::Challenges()[static_cast<size_t>(id)]; }

    std::vector<std::string> alerts;
    std::vector<std::pair<int, std::string>> paid;
    int tasksReported = 0;
};

TEST_F(ChallengesTest, OnlyTheSelectedCharactersChainsCount) {
    ChallengeManager& m = ChallengeManager::Instance();
    SaveData::SetCharacterSelected(3);
    // Character 3's current level counts slides, so this adds 1, while the coins reported next are
    // of another kind and leave it at 1.
    m.AddProgressToAwards(C::SlideTimes, 1.0f);
    m.AddProgressToAwards(C::CollectCoins, 12.9f);
    EXPECT_EQ(Chain(3).Progress(), 1);
    EXPECT_EQ(Chain(9).Progress(), 0); // the same kind, but not selected
    EXPECT_EQ(Chain(0).Progress(), 0);
    SaveData::SetCharacterSelected(0);
    m.AddProgressToAwards(C::CollectCoins, 12.9f); // truncated
    EXPECT_EQ(Chain(0).Progress(), 12);
}

TEST_F(ChallengesTest, AGoalAlertsOnceAndCollectingMovesTheChainOn) {
    ChallengeManager& m = ChallengeManager::Instance();
    SaveData::SetCharacterSelected(0);
    Challenge& chain = Chain(0);
    // Levels count from 0, so this is the second of three. Two reports starting from 249 cross its
    // goal, yet one alert is raised.
    chain.SetLevel(1);
    chain.SetProgress(249);
    m.AddProgressToAwards(C::DestroyBalloonEnemies, 1.0f);
    m.AddProgressToAwards(C::DestroyBalloonEnemies, 1.0f);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], "Award Completed! Item0_Challenge");
    EXPECT_TRUE(m.ChallengeReadyToCollect());

    // Collecting pays the level's XP, reports one finished challenge, clears the progress and
    // moves to level 2. That progress of 0 is why the second call finds nothing.
    m.Collect(chain, nullptr);
    m.Collect(chain, nullptr); // a second press finds nothing to collect
    EXPECT_EQ(paid, (std::vector<std::pair<int, std::string>>{{500, "Completed Challenge"}}));
    EXPECT_EQ(tasksReported, 1);
    EXPECT_EQ(chain.Progress(), 0);
    EXPECT_EQ(chain.Level(), 2);

    // One large report is enough to reach the last level's goal. Collecting it has no further
    // level to move to, so the chain counts as fully complete.
    m.AddProgressToAwards(C::RunDistanceMetres, 20000.0f);
    EXPECT_EQ(alerts.size(), 2u);
    m.Collect(chain, nullptr);
    EXPECT_TRUE(chain.FullyComplete());
    EXPECT_EQ(m.ChallengesFullyComplete(), 1);
    // A finished chain keeps counting against its last level, with no further alert or reward.
    m.AddProgressToAwards(C::RunDistanceMetres, 50000.0f);
    EXPECT_EQ(alerts.size(), 2u);
    m.Collect(chain, nullptr);
    EXPECT_EQ(paid.size(), 2u);
}

TEST_F(ChallengesTest, LevelsAndProgressAreSavedPerCharacter) {
    Chain(4).SetLevel(2);
    Chain(4).SetProgress(17);
    SaveData::ResetWFSaveClasses();
    EXPECT_EQ(Chain(4).Level(), 2);
    EXPECT_EQ(Chain(4).Progress(), 17);
    // The default of -1 tells a missing key from a saved level. The restored level 2 also selects
    // the condition, here SmashDoors.
    EXPECT_EQ(store.GetInt("Item4_Challenge_level", -1), 2);
    EXPECT_EQ(Chain(4).CurrentChallenge().type, C::SmashDoors);
}

TEST(ChallengeTexts, TemplatesByKind) {
    EXPECT_EQ(ChallengeDefinitions::GetChallengeDescription(C::DestroyBalloonEnemies), "Destroy # Aliens");
    EXPECT_EQ(ChallengeDefinitions::GetChallengeDescription(C::RunDistanceMetres), "Run # Metres");
    // 99 is outside the listed kinds and gets the fallback text, which still carries the # that
    // marks where the number goes.
    EXPECT_EQ(ChallengeDefinitions::GetChallengeDescription(static_cast<C>(99)), "Unknown Challenge. #");
    ASSERT_EQ(ChallengeDefinitions::Challenges().size(), 11u);
    for (Challenge& chain : ChallengeDefinitions::Challenges()) {
        // Must be fatal, as the next line reads index 2.
        ASSERT_EQ(chain.conditionsAndRewards.size(), 3u);
        EXPECT_EQ(chain.conditionsAndRewards[2].xpRewardAmount, 1000);
    }
}

} // namespace
} // namespace fq::test
