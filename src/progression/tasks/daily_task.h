#pragma once
// One kind of daily task with its variants (difficulty, counting and goal), and the variant drawn
// for today with its progress. The kinds are built once by the manager's table; the day's five
// tasks are the same objects.

#include "state/progress_kinds.h"

#include <string>
#include <vector>

namespace fq {

class DailyTasksManager;

enum class DailyTaskDifficulty { EASY = 0, MEDIUM = 1, HARD = 2 };

enum class DailyTaskRewardType { XP = 0, Keys = 1, RareLootCrate = 2, EpicLootCrate = 3 };

const char* DailyTaskTypeName(DailyTaskType type);
bool DailyTaskTypeFromName(const std::string& name, DailyTaskType& type);
const char* DailyTaskRewardTypeName(DailyTaskRewardType type);
bool DailyTaskRewardTypeFromName(const std::string& name, DailyTaskRewardType& type);

class DailyTask {
public:
    struct Task {
        DailyTaskDifficulty difficulty = DailyTaskDifficulty::EASY;
        bool oneRun = false;
        int goal = 1;
        int rewardOneAmount = 100;
        int rewardTwoAmount = 1;
        DailyTaskRewardType rewardOneType = DailyTaskRewardType::XP;
        DailyTaskRewardType rewardTwoType = DailyTaskRewardType::Keys;
    };

    DailyTask(DailyTasksManager& manager, DailyTaskType kind, std::vector<Task> variants)
        : type(kind), tasks(std::move(variants)), manager_(&manager) {}

    DailyTaskType type;
    std::string taskDescription;
    std::vector<Task> tasks;
    Task* currentTask = nullptr;
    int currentTaskIndex = -1;
    bool hasRewarded = false;

    int Progress() const { return progress_; }
    // Stores the progress; reaching the goal clamps it there and pays the rewards once.
    void SetProgress(int value);
    bool Completed() const { return completed_; }
    void SetCompleted(bool value) { completed_ = value; }
    int Goal() const { return currentTask ? currentTask->goal : 0; }

    void ClaimReward(DailyTaskRewardType rewardType, int amount);
    // A one-run task short of its goal starts again from nothing.
    void ResetOneRunProgress();

private:
    DailyTasksManager* manager_;
    int progress_ = 0;
    bool completed_ = false;
};

} // namespace fq
