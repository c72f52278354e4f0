// The catalogue of daily task kinds and their texts. Saved records name a kind by its type and
// a variant by its index, so the order of the variants below is part of the saved form.
#include "progression/tasks/daily_tasks_manager.h"

#include <array>
#include <string>

namespace fq {

namespace {

using D = DailyTaskDifficulty;
using T = DailyTaskType;

// Indexed by the value of DailyTaskType, so the order must follow the enum, as kTypeNames does in
// the manager. In each text # stands for the goal and ? for the optional one-run ending.
constexpr std::array<const char*, 41> kTemplates = {
    "Collect # coins?",
    "Destroy # robots?",
    "Collect # magnets?",
    "Collect # jetpacks?",
    "Collect # shields?",
    "Collect # Double Coins?",
    "Collect # score doublers?",
    "Collect # Ammo?",
    "Glide # times?",
    "Jump # times?",
    "Smash # Doors?",
    "Smash # billboards?",
    "Reload # times?",
    "Slide # times?",
    "Shoot # bullets?",
    "Enter woodland area # times?",
    "Enter suburb area # times?",
    "Enter roof top area # times?",
    "Enter robot base # times?",
    "Earn # XP?",
    "Run # metres?",
    "Double jump # times?",
    "Unlock # characters?",
    "Unlock # guns?",
    "Unlock # Hoverboards?",
    "Open # supply drops?",
    "Upgrade # guns?",
    "Upgrade # hoverboards?",
    "Upgrade # characters?",
    "Complete # upgrades?",
    "Spend # gems?",
    "Spend # coins?",
    "Complete # challenges?",
    "Destroy # aliens?",
    "Level up # times?",
    "Enter # portals?",
    "Equip and run with a different Character # times?",
    "Equip and run with a different Weapon # times?",
    "Equip and run with a different Hoverboard # times?",
    "Open # rare supply drops?",
    "Run # times?",
};

// The same figures as the defaults in MissionXP. For an XP reward the payment and the panel both
// go through MissionXP, so changing a figure here alone does not change what the player gets.
int DefaultRewardOne(D difficulty) {
    switch (difficulty) {
    case D::EASY:
        return 100;
    case D::MEDIUM:
        return 250;
    case D::HARD:
        return 600;
    }
    // Reached just for a value outside the enum, which is treated as easy.
    return 100;
}

DailyTask::Task Variant(D difficulty, bool oneRun, int goal, int rewardOne = -1) {
    DailyTask::Task task;
    task.difficulty = difficulty;
    task.oneRun = oneRun;
    task.goal = goal;
    // A negative rewardOne asks for the difficulty's default, so 0 can still be given as a real
    // amount.
    task.rewardOneAmount = rewardOne >= 0 ? rewardOne : DefaultRewardOne(difficulty);
    // Keys follow the enum's values: 1 for easy, 2 for medium and 3 for hard.
    task.rewardTwoAmount = static_cast<int>(difficulty) + 1;
    task.rewardOneType = DailyTaskRewardType::XP;
    task.rewardTwoType = DailyTaskRewardType::Keys;
    return task;
}

// Easy, medium and hard within one run, then the same three counted over the day.
std::vector<DailyTask::Task> Six(int e1, int m1, int h1, int e, int m, int h) {
    // The position here is the saved index. For CollectCoins, index 1 is the medium one-run
    // variant with goal 800, and index 4 is the medium whole-day variant with goal 2000.
    return {Variant(D::EASY, true, e1), Variant(D::MEDIUM, true, m1), Variant(D::HARD, true, h1),
            Variant(D::EASY, false, e), Variant(D::MEDIUM, false, m), Variant(D::HARD, false, h)};
}

// These variants all count over the day. The optional last argument replaces the medium variant's
// first reward amount; easy and hard keep their defaults.
std::vector<DailyTask::Task> Three(int e, int m, int h, int mediumRewardOne = -1) {
    return {Variant(D::EASY, false, e), Variant(D::MEDIUM, false, m, mediumRewardOne),
            Variant(D::HARD, false, h)};
}

} // namespace

// Fills the table from which ResetTasks draws and in which FromJSON looks up saved kinds. Each
// kind should be added once, since FromJSON takes the first match. Goals must be at least 1: with
// a goal of 0 the SetProgress(0) of a fresh draw would complete the task and pay at once.
void DailyTasksManager::BuildTaskList() {
    // This destroys the old DailyTask objects, so pointers to them, such as those in ActiveTasks,
    // must be dropped first.
    taskList.clear();
    auto add = [this](T type, std::vector<DailyTask::Task> variants) {
        taskList.push_back(std::make_unique<DailyTask>(*this, type, std::move(variants)));
    };
    add(T::CollectCoins, Six(400, 800, 1500, 1000, 2000, 3000));
    add(T::DestroyRobots, Six(10, 25, 50, 30, 75, 100));
    add(T::CollectMagnets, Six(1, 2, 3, 3, 5, 10));
    add(T::CollectJetpacks, Six(1, 2, 3, 3, 5, 10));
    add(T::CollectShields, Six(1, 2, 3, 3, 5, 10));
    add(T::CollectDoubleCoins, Six(1, 2, 3, 3, 5, 10));
    add(T::CollectScoreDoublers, Six(1, 2, 3, 3, 5, 10));
    add(T::CollectAmmo, Six(20, 40, 75, 75, 100, 125));
    add(T::GlideTimes, Six(2, 3, 5, 3, 6, 10));
    add(T::JumpTimes, Six(20, 40, 60, 50, 100, 150));
    add(T::SmashDoors, Six(2, 4, 5, 4, 8, 12));
    add(T::Slide, Six(20, 40, 60, 50, 100, 150));
    add(T::ShootBullets, Six(20, 40, 60, 40, 80, 120));
    add(T::EnterWoodlandTimes, Three(3, 6, 10));
    add(T::EnterSuburbTimes, Three(3, 6, 10));
    add(T::EnterRobotBaseTimes, Three(4, 20, 12, 100));
    add(T::EarnXP, Six(1500, 2500, 4000, 5000, 10000, 15000));
    add(T::RunDistance, Six(1000, 2500, 6000, 5000, 10000, 30000));
    add(T::DoubleJumpTimes, Six(3, 5, 10, 15, 20, 30));
    add(T::OpenLootCrates, Three(4, 5000, 12, 100));
    // With a hard variant alone, this kind can be drawn just for the hard slot;
    // ShouldContinueTaskSearch turns it down for the others.
    add(T::UpgradeGuns, {Variant(D::HARD, false, 1)});
    add(T::UpgradeHoverboards, {Variant(D::HARD, false, 1)});
    add(T::UpgradeCharacters, {Variant(D::HARD, false, 1)});
    add(T::CompleteUpgrades, {Variant(D::HARD, false, 1)});
    add(T::SpendGems, Three(10, 20, 50));
    add(T::SpendCoins, Three(1000, 2500, 10000));
    // With no easy variant, index 0 is the medium one here, so an index has a meaning only
    // together with its kind.
    add(T::CompleteChallenge, {Variant(D::MEDIUM, false, 1), Variant(D::HARD, false, 2)});
    add(T::DestroyBalloonEnemies, Six(5, 10, 15, 15, 25, 50));
    add(T::LevelUpTimes, Three(1, 2, 3));
    add(T::EnterPortalTimes, Three(2, 3, 5));
    add(T::EquipCharacters, Three(2, 3, 4));
    add(T::EquipGuns, Three(2, 3, 4));
    add(T::EquipHoverboards, Three(2, 3, 4));
    add(T::OpenRareCrates, Three(2, 4, 6));
    add(T::RunTimes, Three(5, 10, 20));
}

// Builds the text in one pass over the template. CollectCoins with goal 400 in one run gives
// "Collect 400 coins in one run"; with goal 1000 over the day it gives "Collect 1000 coins".
std::string DailyTasksManager::GetDescriptionFromType(int type, int goal, bool oneRun) {
    // The type arrives as a plain int, so both ends are checked before it indexes the table.
    if (type < 0 || type >= static_cast<int>(kTemplates.size()))
        return "INVALID TASK. PLEASE REPORT THIS ERROR.";
    std::string text;
    const std::string number = std::to_string(goal);
    for (const char* c = kTemplates[static_cast<size_t>(type)]; *c; ++c) {
        if (*c == '#')
            text += number;
        else if (*c == '?')
            text += oneRun ? " in one run" : "";
        else
            text += *c;
    }
    return text;
}

} // namespace fq
