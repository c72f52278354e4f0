// The daily draw, progress and rewards, the saved records and the day check.
#include "progression/tasks/daily_tasks_manager.h"
#include "tasks_fixture.h"

#include <algorithm>
#include <set>

namespace fq::test {
namespace {

using Type = DailyTaskType;
using Difficulty = DailyTaskDifficulty;
using Reward = DailyTaskRewardType;

// Starts a daily tasks manager on a fresh or prepared save, reports progress to it and compares
// the five tasks in memory with their saved slots, the keys, the crates and the XP paid. Most
// tests write slots and a last-open time with Saved, then call Start, which either restores that
// set or draws a new one; the fixture's now decides which day it is. This helper counts the active
// tasks whose first reward is not XP, which is how a crate task is told apart. It reads
// currentTask, so each active task must have one.
int CrateCount(const DailyTasksManager& m) {
    return static_cast<int>(std::count_if(m.ActiveTasks.begin(), m.ActiveTasks.end(), [](const DailyTask* t) {
        return t->currentTask->rewardOneType != Reward::XP;
    }));
}

TEST_F(TasksFixture, FirstStartDrawsTwoEasyTwoMediumOneHardOfFiveKindsWithOneCrate) {
    // Kinds that may be drawn in the hard slot but not in an easy or medium one.
    const std::set<Type> hardOnly = {Type::UpgradeGuns, Type::UpgradeHoverboards, Type::UpgradeCharacters,
                                     Type::CompleteUpgrades};
    // The draw depends on the seed, so its rules are checked over sixty of them and not on one
    // lucky set.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // An empty first slot makes Start draw again; otherwise the set of the previous seed would
        // be restored from the save.
        SaveData::SetDailyTaskOne("NONE");
        DailyTasksManager& m = Start(seed);
        ASSERT_EQ(m.ActiveTasks.size(), 5u);
        // The slots are ordered by difficulty, so the position alone tells what to expect.
        const Difficulty expected[] = {Difficulty::EASY, Difficulty::EASY, Difficulty::MEDIUM,
                                       Difficulty::MEDIUM, Difficulty::HARD};
        std::set<Type> types;
        for (size_t i = 0; i < 5; ++i) {
            const DailyTask& t = *m.ActiveTasks[i];
            EXPECT_EQ(t.currentTask->difficulty, expected[i]);
            EXPECT_EQ(t.Progress(), 0);
            types.insert(t.type);
            if (expected[i] != Difficulty::HARD) {
                EXPECT_FALSE(hardOnly.contains(t.type));
            }
            if (expected[i] == Difficulty::EASY) {
                EXPECT_NE(t.type, Type::CompleteChallenge);
            }
        }
        // A set drops duplicates, so five entries prove that no kind was drawn twice.
        EXPECT_EQ(types.size(), 5u);
        ASSERT_EQ(CrateCount(m), 1);
        for (const DailyTask* t : m.ActiveTasks)
            if (t->currentTask->rewardOneType != Reward::XP) {
                EXPECT_EQ(t->currentTask->rewardOneAmount, 1);
                // The crate's rarity follows the difficulty of the task that carries it: Epic on
                // the hard one, Rare on an easy or medium one.
                EXPECT_EQ(t->currentTask->rewardOneType, t->currentTask->difficulty == Difficulty::HARD
                                                             ? Reward::EpicLootCrate
                                                             : Reward::RareLootCrate);
            }
        EXPECT_NE(SaveData::DailyTaskOne(), "NONE");
        EXPECT_NE(SaveData::DailyTaskFive(), "NONE");
        EXPECT_EQ(SaveData::DailyTaskLastOpen(), now);
    }
}

TEST_F(TasksFixture, ATaskPaysItsRewardsOnceAndStopsAtItsGoal) {
    Saved(Typical(), now);
    DailyTasksManager& m = Start();
    // The goal is 1000, so 500 of the 1500 are cut off. Completion pays within this same call: 100
    // XP, one key and the note.
    m.AddProgress(Type::CollectCoins, 1500);
    const DailyTask& coins = *m.ActiveTasks[0];
    EXPECT_EQ(coins.Progress(), 1000);
    EXPECT_TRUE(coins.Completed());
    EXPECT_EQ(SaveData::DailyTaskKeys(), 1);
    ASSERT_EQ(xpPaid.size(), 1u);
    EXPECT_EQ(xpPaid[0], (std::pair<int, std::string>{100, "Completed Daily Task"}));
    EXPECT_EQ(notes, std::vector<std::string>{"Daily Task Completed: Collect 1000 coins"});
    EXPECT_EQ(SaveData::DailyTasksCompleted(), 1);
    // The finished record is saved at once, with numbers and flags written as strings. HasRewarded
    // is what keeps a restart from paying again.
    EXPECT_NE(SaveData::DailyTaskOne().find("\"Progress\":\"1000\""), std::string::npos);
    EXPECT_NE(SaveData::DailyTaskOne().find("\"HasRewarded\":\"True\""), std::string::npos);

    m.AddProgress(Type::CollectCoins, 500);
    EXPECT_EQ(xpPaid.size(), 1u);
    EXPECT_EQ(SaveData::DailyTaskKeys(), 1);

    // The crate task pays one Rare crate and its keys; a report for a kind not drawn is ignored.
    m.AddProgress(Type::DestroyRobots, 75);
    EXPECT_EQ(SaveData::UnopenedCrateCount(SupplyDropCrateRarity::Rare), 1);
    // One key from the coins and two from this task make 3.
    EXPECT_EQ(SaveData::DailyTaskKeys(), 3);
    m.AddProgress(Type::JumpTimes, 1000);
    EXPECT_EQ(SaveData::DailyTasksCompleted(), 2);
}

TEST_F(TasksFixture, XpPaidByACompletionCountsAfterItOnce) {
    std::vector<std::string> slots = Typical();
    // 50 short of its goal of 5000, so the 100 XP paid by the coins task is enough to complete it.
    slots[1] = Record(Type::EarnXP, 3, 4950);
    Saved(slots, now);
    DailyTasksManager& m = Start();
    // Coins complete and pay 100 XP, which completes the XP task, whose 100 XP counts nowhere.
    m.AddProgress(Type::CollectCoins, 1000);
    EXPECT_TRUE(m.ActiveTasks[0]->Completed());
    EXPECT_TRUE(m.ActiveTasks[1]->Completed());
    // 4950 plus 100 would be 5050, but progress stops at the goal. The task is complete by the
    // time its own 100 XP is reported, so the chain of payments ends after two.
    EXPECT_EQ(m.ActiveTasks[1]->Progress(), 5000);
    EXPECT_EQ(xpPaid.size(), 2u);
    EXPECT_EQ(SaveData::DailyTasksCompleted(), 2);
    EXPECT_EQ(SaveData::DailyTaskKeys(), 2);
    EXPECT_NE(SaveData::DailyTaskTwo().find("\"HasRewarded\":\"True\""), std::string::npos);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(TasksFixture, OneRunTasksShortOfTheirGoalStartAgainEachRun) {
    Saved(Typical(), now);
    DailyTasksManager& m = Start();
    // Slide must reach 40 within one run, so its 30 are lost at the reset. The robots task adds up
    // over several runs and keeps its 30.
    m.AddProgress(Type::Slide, 30);
    m.AddProgress(Type::DestroyRobots, 30);
    m.ResetOneRunTasks();
    EXPECT_EQ(m.ActiveTasks[2]->Progress(), 0);
    EXPECT_EQ(m.ActiveTasks[3]->Progress(), 30);
    m.AddProgress(Type::Slide, 40);
    // A one-run task that has reached its goal is left alone by the reset and stays completed.
    m.ResetOneRunTasks();
    EXPECT_EQ(m.ActiveTasks[2]->Progress(), 40);
    EXPECT_TRUE(m.ActiveTasks[2]->Completed());
}

TEST_F(TasksFixture, SavedTasksLastUntilTheCalendarDayChanges) {
    const eng::DateTime saved = eng::MakeCalendarTime(2026, 3, 5, 10, 0);
    struct Case {
        const char* what;
        eng::DateTime at;
        bool kept;
    };
    // The whole date has to match. Comparing just the day of the month would wrongly keep the
    // cases one month and one year later, and an earlier date draws a new set too.
    const Case cases[] = {
        {"later the same day", eng::MakeCalendarTime(2026, 3, 5, 23, 59, 59), true},
        {"just after midnight", eng::MakeCalendarTime(2026, 3, 6, 0, 0, 1), false},
        {"the same day of the next month", eng::MakeCalendarTime(2026, 4, 5, 10, 0), false},
        {"the same day of the next year", eng::MakeCalendarTime(2027, 3, 5, 10, 0), false},
        {"an earlier day", eng::MakeCalendarTime(2026, 3, 4, 10, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved(Typical(), saved);
        now = c.at;
        DailyTasksManager& m = Start();
        const std::vector<std::string> slots = {SaveData::DailyTaskOne(), SaveData::DailyTaskTwo(),
                                                SaveData::DailyTaskThree(), SaveData::DailyTaskFour(),
                                                SaveData::DailyTaskFive()};
        // Compares the raw slot texts, so a kept set must come through the start unchanged in each
        // character.
        EXPECT_EQ(slots == Typical(), c.kept);
        // Restoring leaves the last-open time as it was; drawing sets it to the current time.
        EXPECT_EQ(SaveData::DailyTaskLastOpen(), c.kept ? saved : c.at);
        EXPECT_EQ(m.ActiveTasks.size(), 5u);
    }
}

TEST_F(TasksFixture, TheDayCheckDrawsAfterMidnightAndAMonthLater) {
    Saved(Typical(), now);
    DailyTasksManager& m = Start();
    // Still the day of the saved set, so the check must change nothing.
    m.CheckDay();
    EXPECT_EQ(SaveData::DailyTaskOne(), Typical()[0]);
    // The second date falls on the 6th again, one month after the first, so a check that looks at
    // the day number alone would miss it.
    for (eng::DateTime next :
         {eng::MakeCalendarTime(2026, 3, 6, 0, 0, 5), eng::MakeCalendarTime(2026, 4, 6, 0, 0, 5)}) {
        // Gives the old set some progress, so that the zeros below show a new set.
        m.AddProgress(m.ActiveTasks[0]->type, 1);
        now = next;
        m.CheckDay();
        EXPECT_EQ(SaveData::DailyTaskLastOpen(), next);
        for (const DailyTask* t : m.ActiveTasks)
            EXPECT_EQ(t->Progress(), 0);
        EXPECT_EQ(CrateCount(m), 1); // yesterday's crate stays with yesterday
    }
}

TEST_F(TasksFixture, ADamagedSlotDrawsANewSet) {
    // Each of these replaces the third slot of an otherwise good set. One unusable record discards
    // the whole set, since a single replacement could break the rules on difficulty, distinct
    // kinds and the one crate.
    const std::string damaged[] = {
        "{not json",
        R"({"Type":"FlyToTheMoon","TaskIndex":"0","Progress":"0","RewardOneType":"XP","RewardOneAmount":"100","HasRewarded":"False"})",
        Record(Type::EnterRoofTopTimes, 0, 0), // a kind with no table entry
        Record(Type::CollectCoins, 6, 0),      // a variant past the kind's
        Record(Type::CollectCoins, -1, 0),
        R"({"Type":"CollectCoins","TaskIndex":"3","Progress":"lots","RewardOneType":"XP","RewardOneAmount":"100","HasRewarded":"False"})",
        R"({"Type":"CollectCoins","TaskIndex":"3","Progress":"5"})",
        R"({"Type":"CollectCoins","TaskIndex":"3","Progress":"5","RewardOneType":"Gold","RewardOneAmount":"100","HasRewarded":"False"})",
        Record(Type::EarnXP, 3, 0), // the same kind twice
        "[]",
    };
    for (const std::string& bad : damaged) {
        SCOPED_TRACE(bad);
        std::vector<std::string> slots = Typical();
        slots[2] = bad;
        // The saved time differs from now, so finding now as the last-open time afterwards shows
        // that a set was drawn and not restored.
        const eng::DateTime earlier = now.AddHours(-2);
        Saved(slots, earlier);
        DailyTasksManager& m = Start();
        ASSERT_EQ(m.ActiveTasks.size(), 5u);
        // Fatal because CrateCount below reads through this pointer.
        for (const DailyTask* t : m.ActiveTasks)
            ASSERT_NE(t->currentTask, nullptr);
        EXPECT_EQ(SaveData::DailyTaskLastOpen(), now);
        EXPECT_NE(SaveData::DailyTaskThree(), bad);
        EXPECT_EQ(CrateCount(m), 1);
    }
}

TEST_F(TasksFixture, ARecordRestoresItsVariantAndACompletedTaskDoesNotPayAgain) {
    std::vector<std::string> slots = Typical();
    // Variant 3 of the coins kind at its goal of 1000, carrying one Epic crate and already marked
    // as paid.
    slots[0] = Record(Type::CollectCoins, 3, 1000, Reward::EpicLootCrate, 1, true);
    Saved(slots, now);
    DailyTasksManager& m = Start();
    const DailyTask& coins = *m.ActiveTasks[0];
    EXPECT_EQ(coins.currentTaskIndex, 3);
    EXPECT_EQ(coins.currentTask->goal, 1000);
    EXPECT_FALSE(coins.currentTask->oneRun);
    // The reward comes from the record, so a crate given to a task at the draw survives a restart.
    EXPECT_EQ(coins.currentTask->rewardOneType, Reward::EpicLootCrate);
    EXPECT_TRUE(coins.Completed());
    EXPECT_TRUE(xpPaid.empty());
    // The goal is met, but the saved flag holds back the payment: no crate and no XP.
    EXPECT_EQ(SaveData::UnopenedCrateCount(SupplyDropCrateRarity::Epic), 0);
    EXPECT_EQ(m.ActiveTasks[2]->taskDescription, "Slide 40 times in one run");
}

TEST_F(TasksFixture, ARecordAtItsGoalNotYetPaidPaysOnceAndKeepsTheOtherSlots) {
    std::vector<std::string> slots = Typical();
    // The same progress without the paid flag, as if the game had stopped between reaching the
    // goal and paying. Start itself makes up for it: one key and one XP payment, and the record is
    // then marked.
    slots[0] = Record(Type::CollectCoins, 3, 1000);
    Saved(slots, now);
    DailyTasksManager& m = Start();
    ASSERT_EQ(m.ActiveTasks.size(), 5u);
    EXPECT_TRUE(m.ActiveTasks[0]->Completed());
    EXPECT_EQ(SaveData::DailyTaskKeys(), 1);
    ASSERT_EQ(xpPaid.size(), 1u);
    EXPECT_EQ(xpPaid[0].second, "Completed Daily Task");
    EXPECT_NE(SaveData::DailyTaskOne().find("\"HasRewarded\":\"True\""), std::string::npos);
    // The late payment must not cause a new draw; the untouched slots still hold their exact saved
    // text.
    EXPECT_EQ(SaveData::DailyTaskTwo(), slots[1]);
    EXPECT_EQ(SaveData::DailyTaskFive(), slots[4]);
}

TEST_F(TasksFixture, ProgressIsSavedWhenTheGameLosesFocusOrQuits) {
    Saved(Typical(), now);
    DailyTasksManager& m = Start();
    m.AddProgress(Type::RunDistance, 1234);
    EXPECT_EQ(SaveData::DailyTaskFive(), Typical()[4]); // in memory only so far
    // The two calls have opposite senses: false here means that focus was lost, while true below
    // means that the game is paused. Both write the progress out.
    m.OnApplicationFocus(false);
    EXPECT_NE(SaveData::DailyTaskFive().find("\"Progress\":\"1234\""), std::string::npos);
    // One more metre makes the second save differ from the first, 1235 against 1234, so the pause
    // must have written it.
    m.AddProgress(Type::RunDistance, 1);
    m.OnApplicationPause(true);
    EXPECT_NE(SaveData::DailyTaskFive().find("\"Progress\":\"1235\""), std::string::npos);
}

TEST_F(TasksFixture, TheClosestTaskIsTheFurthestAlongNotYetDone) {
    Saved(Typical(), now);
    DailyTasksManager& m = Start();
    m.AddProgress(Type::CollectCoins, 500); // 0.5
    m.AddProgress(Type::EarnXP, 2500);      // 0.5, later slot: the earlier wins
    // Equal shares do not replace the one found first, so the lower slot wins at 500 of 1000
    // against 2500 of 5000.
    EXPECT_EQ(m.GetClosestTask(), m.ActiveTasks[0]);
    m.AddProgress(Type::Slide, 30); // 0.75
    EXPECT_EQ(m.GetClosestTask(), m.ActiveTasks[2]);
    // Each of the five reports is at least as large as its task's goal, so none is left open and
    // the result is null, which a caller must expect.
    m.AddProgress(Type::CollectCoins, 1000);
    m.AddProgress(Type::EarnXP, 5000);
    m.AddProgress(Type::Slide, 40);
    m.AddProgress(Type::DestroyRobots, 75);
    m.AddProgress(Type::RunDistance, 30000);
    EXPECT_EQ(m.GetClosestTask(), nullptr);
}

TEST(DailyTaskTexts, DescriptionsFillTheGoalAndTheRunClause) {
    struct Case {
        // A plain number and not the enum, so that values outside the kinds, such as 41 and -1,
        // can be passed. They give the error text without a goal or a run clause.
        int type, goal;
        bool oneRun;
        const char* text;
    };
    const Case cases[] = {
        {0, 400, true, "Collect 400 coins in one run"},
        {20, 30000, false, "Run 30000 metres"},
        {36, 2, false, "Equip and run with a different Character 2 times"},
        {5, 3, true, "Collect 3 Double Coins in one run"},
        {41, 5, false, "INVALID TASK. PLEASE REPORT THIS ERROR."},
        {-1, 5, true, "INVALID TASK. PLEASE REPORT THIS ERROR."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyTasksManager::GetDescriptionFromType(c.type, c.goal, c.oneRun), c.text);
}

TEST(DailyTaskTable, TableHoldsThirtyFiveKindsInSavedOrder) {
    // The constructor alone fills the table, so neither a save nor a Start is needed.
    DailyTasksManager m;
    ASSERT_EQ(m.taskList.size(), 35u);
    const DailyTask& coins = *m.taskList[0];
    EXPECT_EQ(coins.type, Type::CollectCoins);
    ASSERT_EQ(coins.tasks.size(), 6u);
    // Saved records hold the variant as an index into this list, so 3 must go on meaning 1000
    // coins over several runs; moving entries would change tasks already saved.
    EXPECT_EQ(coins.tasks[3].goal, 1000);
    EXPECT_EQ(coins.tasks[3].difficulty, Difficulty::EASY);
    EXPECT_FALSE(coins.tasks[3].oneRun);
    EXPECT_EQ(m.taskList[15]->type, Type::EnterRobotBaseTimes);
    EXPECT_EQ(m.taskList[15]->tasks[1].goal, 20);
    EXPECT_EQ(m.taskList[15]->tasks[1].rewardOneAmount, 100);
    EXPECT_EQ(m.taskList[19]->tasks[1].goal, 5000);
    EXPECT_EQ(m.taskList[34]->type, Type::RunTimes);
    // The second reward grows with the difficulty: the number of the difficulty plus one, so an
    // EASY variant gives 1.
    for (const auto& kind : m.taskList)
        for (const DailyTask::Task& v : kind->tasks)
            EXPECT_EQ(v.rewardTwoAmount, static_cast<int>(v.difficulty) + 1);
}

} // namespace
} // namespace fq::test
