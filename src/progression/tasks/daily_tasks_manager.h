#pragma once
// The day's five daily tasks: drawn from the table once a day (two easy, two medium, one hard,
// one of them paying a supply crate), saved as five records in the preference store, and fed by
// every report of play through AddProgress. A task reaching its goal pays its keys or crate and
// XP at once, says so in a notification and saves.
//
// Reports may arrive while a completion is being paid (its XP is itself a report): they are
// queued and counted, in order, once the report before has been dealt with.

#include "engine/core/date_time.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "progression/tasks/daily_task.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace fq {

class DailyTaskPanel;
class WFRemoteConfigData;

// What the tasks reach outside themselves; an empty entry does nothing.
struct DailyTaskServices {
    eng::Random* random = nullptr;
    const WFRemoteConfigData* remote = nullptr; // null: the default XP rewards
    std::function<eng::DateTime()> now;
    std::function<void(int amount, const std::string& reason)> addXP;
    std::function<void(const std::string& title, const std::string& text)> notify;
    std::function<void(int completed)> logCompleted; // the analytics event of a completion
    std::function<void()> playCompleteSound;
};

class DailyTasksManager final : public eng::Behaviour {
public:
    static constexpr int maxTasksAmount = 5;
    static constexpr float kDayCheckSeconds = 10.0f;

    DailyTasksManager();
    ~DailyTasksManager() override;

    // The manager of the main scene; null while there is none.
    static DailyTasksManager* Manager();

    // Set with the scene, before the first frame.
    DailyTaskServices services;
    eng::Ref<DailyTaskPanel> taskPanel;

    std::vector<DailyTask*> ActiveTasks;
    int easyTasks = 0, mediumTasks = 0;
    std::vector<std::unique_ptr<DailyTask>> taskList;

    // Becomes the manager, then loads today's saved tasks or draws new ones (once the services
    // are set, before the first frame).
    void Initialise();
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void AddProgress(DailyTaskType type, int amount);
    void SetProgress(DailyTaskType type, int value);
    void ResetOneRunTasks();
    void ResetTasks();
    void SaveTasks();
    void LoadTasks();
    void ClearTasks();
    DailyTask* GetClosestTask();
    bool ShouldContinueTaskSearch(const DailyTask* selection, DailyTaskDifficulty difficulty) const;
    // The ten-second check: a new calendar day draws a new set.
    void CheckDay();

    static std::string ToJSON(DailyTaskType type, int taskIndex, int progress,
                              DailyTaskRewardType rewardOneType, int rewardOneAmount, bool hasRewarded);
    DailyTask* FromJSON(const std::string& text);
    static std::string GetDescriptionFromType(int type, int goal, bool oneRun);
    // The XP a completed task of that difficulty pays (remote, "MissionXP").
    int MissionXP(DailyTaskDifficulty difficulty) const;

    // Whether two moments fall on the same calendar day.
    static bool SameDay(eng::DateTime a, eng::DateTime b);

private:
    friend class DailyTask;
    void BuildTaskList();
    void Complete(DailyTask& task);
    // Counts the waiting reports, in order.
    void Drain();
    eng::DateTime Now() const;

    std::deque<std::pair<DailyTaskType, int>> pending_;
    bool reporting_ = false;
    // While the slots are read, a save would write the tasks read so far and "NONE" for the
    // rest: it waits until the whole set is back.
    bool loading_ = false;
    bool saveWaiting_ = false;
    bool initialised_ = false;
    float sinceCheck_ = 0.0f;
};

} // namespace fq
