/*
 * Draws the day's tasks, counts progress on them, pays their rewards and keeps them in the save.
 * Initialise loads today's saved draw through LoadTasks or makes a new one with ResetTasks, and
 * CheckDay redraws when the date changes. Reports enter through AddProgress, wait in a queue and
 * reach DailyTask::SetProgress in Drain; a reached goal calls back into Complete. The flag
 * reporting_ holds back nested reports, and loading_ holds back saves while the list is half read.
 * ActiveTasks points into taskList, so rebuilding one means refilling the other.
 */
#include "progression/tasks/daily_tasks_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "progression/tasks/daily_task_panel.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/save_enums.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

namespace fq {

namespace {

// The manager that ran Initialise last, or null. Constructing a manager does not set it.
DailyTasksManager* gManager = nullptr;

// Indexed by the value of DailyTaskType, so the order must follow the enum. The names are written
// to the save, so a changed spelling makes older records unreadable and LoadTasks then redraws the
// whole day.
constexpr std::array<const char*, 41> kTypeNames = {
    "CollectCoins",
    "DestroyRobots",
    "CollectMagnets",
    "CollectJetpacks",
    "CollectShields",
    "CollectDoubleCoins",
    "CollectScoreDoublers",
    "CollectAmmo",
    "GlideTimes",
    "JumpTimes",
    "SmashDoors",
    "SmashBillboards",
    "ReloadTimes",
    "Slide",
    "ShootBullets",
    "EnterWoodlandTimes",
    "EnterSuburbTimes",
    "EnterRoofTopTimes",
    "EnterRobotBaseTimes",
    "EarnXP",
    "RunDistance",
    "DoubleJumpTimes",
    "UnlockCharacter",
    "UnlockGun",
    "UnlockHoverboard",
    "OpenLootCrates",
    "UpgradeGuns",
    "UpgradeHoverboards",
    "UpgradeCharacters",
    "CompleteUpgrades",
    "SpendGems",
    "SpendCoins",
    "CompleteChallenge",
    "DestroyBalloonEnemies",
    "LevelUpTimes",
    "EnterPortalTimes",
    "EquipCharacters",
    "EquipGuns",
    "EquipHoverboards",
    "OpenRareCrates",
    "RunTimes",
};

constexpr std::array<const char*, 4> kRewardNames = {"XP", "Keys", "RareLootCrate", "EpicLootCrate"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative char values, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A whole decimal number, nothing before or after it.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign and reports overflow as an error. So "+12"
    // and "12x" are refused while "-3" passes, and callers must check the range themselves.
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && !text.empty();
}

} // namespace

const char* DailyTaskTypeName(DailyTaskType type) {
    const auto i = static_cast<size_t>(type);
    return i < kTypeNames.size() ? kTypeNames[i] : "";
}

// The match is exact, including case. On failure type keeps the value it had.
bool DailyTaskTypeFromName(const std::string& name, DailyTaskType& type) {
    for (size_t i = 0; i < kTypeNames.size(); ++i)
        if (name == kTypeNames[i]) {
            type = static_cast<DailyTaskType>(i);
            return true;
        }
    return false;
}

const char* DailyTaskRewardTypeName(DailyTaskRewardType type) {
    const auto i = static_cast<size_t>(type);
    return i < kRewardNames.size() ? kRewardNames[i] : "";
}

bool DailyTaskRewardTypeFromName(const std::string& name, DailyTaskRewardType& type) {
    for (size_t i = 0; i < kRewardNames.size(); ++i)
        if (name == kRewardNames[i]) {
            type = static_cast<DailyTaskRewardType>(i);
            return true;
        }
    return false;
}

// --- DailyTask ---

void DailyTask::SetProgress(int value) {
    progress_ = value;
    // Below the goal the task counts as open and unpaid, so reaching the goal later pays. Without
    // a variant the value is just stored.
    if (currentTask == nullptr || value < currentTask->goal) {
        completed_ = false;
        hasRewarded = false;
        return;
    }
    completed_ = true;
    // With a goal of 10, progress 9 and a report of 4 give 13, which is stored as 10. A further
    // report lands here again and stops at hasRewarded.
    progress_ = currentTask->goal;
    if (hasRewarded)
        return;
    // Set before Complete runs, because Complete saves the tasks and the record must already say
    // that the reward was paid.
    hasRewarded = true;
    manager_->Complete(*this);
}

// Complete calls this once for each of the two rewards. The amount passed in is not read; the keys
// come from the variant's rewardTwoAmount.
void DailyTask::ClaimReward(DailyTaskRewardType rewardType, int /*amount*/) {
    switch (rewardType) {
    case DailyTaskRewardType::Keys:
        SaveData::SetDailyTaskKeys(SaveData::DailyTaskKeys() +
                                   (currentTask ? currentTask->rewardTwoAmount : 0));
        break;
    case DailyTaskRewardType::RareLootCrate:
        SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Rare, "Rare_TaskReward");
        break;
    case DailyTaskRewardType::EpicLootCrate:
        SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Epic, "Epic_TaskReward");
        break;
    case DailyTaskRewardType::XP:
        break; // paid with the completion
    }
}

void DailyTask::ResetOneRunProgress() {
    if (currentTask && currentTask->oneRun && progress_ < currentTask->goal && !completed_)
        SetProgress(0);
}

// --- DailyTasksManager ---

DailyTasksManager::DailyTasksManager() {
    BuildTaskList();
}

DailyTasksManager::~DailyTasksManager() {
    // Another manager may have taken over the pointer since, so it is cleared just by the one it
    // names.
    if (gManager == this)
        gManager = nullptr;
}

DailyTasksManager* DailyTasksManager::Manager() {
    return gManager;
}

bool DailyTasksManager::SameDay(eng::DateTime a, eng::DateTime b) {
    return a.Date() == b.Date();
}

eng::DateTime DailyTasksManager::Now() const {
    return services.now ? services.now() : eng::DateTime::Min();
}

// The services must be set before this call. A second call does nothing.
void DailyTasksManager::Initialise() {
    if (initialised_)
        return;
    initialised_ = true;
    gManager = this;
    const eng::DateTime last = SaveData::DailyTaskLastOpen();
    // The saved draw is used if a day was stored, that day is today and slot one holds a record.
    // ClearTasks stores Min and NONE, so after it a new draw is made.
    if (last != eng::DateTime::Min() && SameDay(last, Now()) &&
        !EqualsIgnoringCase(SaveData::DailyTaskOne(), "NONE")) {
        LoadTasks();
    } else {
        SaveData::SetDailyTaskLastOpen(Now());
        ResetTasks();
    }
}

void DailyTasksManager::Update() {
    // Unscaled time lets the check go on while the game's time scale is zero.
    sinceCheck_ += Time().unscaledDeltaTime;
    if (sinceCheck_ < kDayCheckSeconds)
        return;
    sinceCheck_ = 0.0f;
    CheckDay();
}

void DailyTasksManager::CheckDay() {
    // A changed date is enough, so a clock set back a day also brings a new draw.
    if (SameDay(SaveData::DailyTaskLastOpen(), Now()))
        return;
    ResetTasks();
    SaveData::SetDailyTaskLastOpen(Now());
    // The draw destroyed the old tasks, so the rows are filled again from the new ones.
    if (DailyTaskPanel* panel = taskPanel.Get())
        panel->UpdateTabs();
}

void DailyTasksManager::OnApplicationFocus(bool focused) {
    if (!focused)
        SaveTasks();
}

void DailyTasksManager::OnApplicationPause(bool paused) {
    if (paused)
        SaveTasks();
}

// Complete pays this figure and the task panel shows it, which keeps the two equal. By default
// easy gives 100, medium 250 and hard 600; a remote list with just two entries gives 0 for hard.
int DailyTasksManager::MissionXP(DailyTaskDifficulty difficulty) const {
    static const std::vector<int> kDefaults = {100, 250, 600};
    const std::vector<int>& list = services.remote ? services.remote->MissionXPRewards() : kDefaults;
    const auto i = static_cast<size_t>(difficulty);
    return i < list.size() ? list[i] : 0;
}

// The report is handled at once unless a drain, payment, draw or load is under way. In that case
// it waits in the queue, which is drained when the outermost of them ends.
void DailyTasksManager::AddProgress(DailyTaskType type, int amount) {
    pending_.emplace_back(type, amount);
    if (!reporting_)
        Drain();
}

void DailyTasksManager::Drain() {
    reporting_ = true;
    while (!pending_.empty()) {
        // The entry is copied before the pop destroys it, and SetProgress below may append new
        // reports to the same queue.
        const auto [type, amount] = pending_.front();
        pending_.pop_front();
        // The active kinds are distinct, so the first match is enough. A report for a kind not
        // drawn today is dropped.
        for (DailyTask* task : ActiveTasks)
            if (task->type == type) {
                task->SetProgress(task->Progress() + amount);
                break;
            }
    }
    reporting_ = false;
}

// Sets an absolute value and bypasses the queue, unlike AddProgress.
void DailyTasksManager::SetProgress(DailyTaskType type, int value) {
    for (DailyTask* task : ActiveTasks)
        if (task->type == type) {
            task->SetProgress(value);
            return;
        }
}

void DailyTasksManager::Complete(DailyTask& task) {
    // Reports made while paying (the XP) wait until the completion is saved.
    const bool wasReporting = reporting_;
    reporting_ = true;
    if (services.playCompleteSound)
        services.playCompleteSound();
    // An XP reward does nothing in ClaimReward, as XP is paid just below whatever the reward types
    // are. The task with the crate therefore gives the crate, its keys and XP.
    task.ClaimReward(task.currentTask->rewardOneType, task.currentTask->rewardOneAmount);
    task.ClaimReward(task.currentTask->rewardTwoType, task.currentTask->rewardTwoAmount);
    if (services.addXP)
        services.addXP(MissionXP(task.currentTask->difficulty), "Completed Daily Task");
    if (services.notify)
        services.notify("Daily Task Completed", task.taskDescription);
    // By now the rewards are handed over and hasRewarded is true, so loading this record does not
    // pay again.
    SaveTasks();
    SaveData::SetDailyTasksCompleted(SaveData::DailyTasksCompleted() + 1);
    if (services.logCompleted)
        services.logCompleted(SaveData::DailyTasksCompleted());
    reporting_ = wasReporting;
    // Inside Drain the outer loop goes on with the waiting reports. When SetProgress was called
    // directly no loop is running, so one starts here.
    if (!wasReporting)
        Drain();
}

// Walks the whole table; kinds not drawn have no current variant and are left alone.
void DailyTasksManager::ResetOneRunTasks() {
    for (auto& task : taskList)
        task->ResetOneRunProgress();
}

// True means draw again. Once it gives false, the kind is new to the day and has a variant of the
// wanted difficulty, without which the variant loop in ResetTasks would not end.
bool DailyTasksManager::ShouldContinueTaskSearch(const DailyTask* selection,
                                                 DailyTaskDifficulty difficulty) const {
    if (selection == nullptr)
        return true;
    for (const DailyTask* active : ActiveTasks)
        if (active->type == selection->type)
            return true;
    return std::none_of(selection->tasks.begin(), selection->tasks.end(),
                        [difficulty](const DailyTask::Task& t) { return t.difficulty == difficulty; });
}

void DailyTasksManager::ResetTasks() {
    // Cleared first, since BuildTaskList destroys the objects these pointers refer to.
    ActiveTasks.clear();
    // Each draw starts from the table's own rewards: yesterday's crate stays with yesterday.
    BuildTaskList();
    easyTasks = mediumTasks = 0;
    eng::Random fallback;
    eng::Random& random = services.random ? *services.random : fallback;
    const bool wasReporting = reporting_;
    reporting_ = true;
    for (int slot = 0; slot < maxTasksAmount; ++slot) {
        // The counters give the order easy, easy, medium, medium, and hard for what is left.
        const DailyTaskDifficulty wanted = easyTasks < 2     ? DailyTaskDifficulty::EASY
                                           : mediumTasks < 2 ? DailyTaskDifficulty::MEDIUM
                                                             : DailyTaskDifficulty::HARD;
        DailyTask* selection = nullptr;
        // The loop draws until a kind fits, so the table must hold enough different kinds of each
        // difficulty or it would not end.
        while (ShouldContinueTaskSearch(selection, wanted))
            selection =
                taskList[static_cast<size_t>(random.Range(0, static_cast<int>(taskList.size())))].get();
        selection->currentTask = nullptr;
        int index = 0;
        do {
            // The size is passed as the upper bound, so the index relies on Range leaving that
            // bound out.
            index = random.Range(0, static_cast<int>(selection->tasks.size()));
        } while (selection->tasks[static_cast<size_t>(index)].difficulty != wanted);
        selection->currentTaskIndex = index;
        selection->currentTask = &selection->tasks[static_cast<size_t>(index)];
        // The goals in the table are at least 1, so this clears the old state and pays nothing.
        selection->SetProgress(0);
        selection->taskDescription = GetDescriptionFromType(
            static_cast<int>(selection->type), selection->currentTask->goal, selection->currentTask->oneRun);
        if (wanted == DailyTaskDifficulty::EASY)
            ++easyTasks;
        else if (wanted == DailyTaskDifficulty::MEDIUM)
            ++mediumTasks;
        ActiveTasks.push_back(selection);
    }
    DailyTask* crate =
        ActiveTasks[static_cast<size_t>(random.Range(0, static_cast<int>(ActiveTasks.size())))];
    // One task of the day trades its first reward for a crate: epic if it is the hard task, rare
    // if it is easy or medium.
    crate->currentTask->rewardOneType = crate->currentTask->difficulty == DailyTaskDifficulty::HARD
                                            ? DailyTaskRewardType::EpicLootCrate
                                            : DailyTaskRewardType::RareLootCrate;
    crate->currentTask->rewardOneAmount = 1;
    reporting_ = wasReporting;
    SaveTasks();
    if (!wasReporting)
        Drain();
}

std::string DailyTasksManager::ToJSON(DailyTaskType type, int taskIndex, int progress,
                                      DailyTaskRewardType rewardOneType, int rewardOneAmount,
                                      bool hasRewarded) {
    // Numbers and the flag are written as strings because FromJSON accepts string members alone.
    // The second reward is not saved; loading takes it from the table.
    nlohmann::ordered_json record;
    record["Type"] = DailyTaskTypeName(type);
    record["TaskIndex"] = std::to_string(taskIndex);
    record["Progress"] = std::to_string(progress);
    record["RewardOneType"] = DailyTaskRewardTypeName(rewardOneType);
    record["RewardOneAmount"] = std::to_string(rewardOneAmount);
    record["HasRewarded"] = hasRewarded ? "True" : "False";
    return record.dump();
}

void DailyTasksManager::SaveTasks() {
    // During a load ActiveTasks holds just the tasks read so far, and saving them would overwrite
    // the remaining slots with NONE. The request is noted and LoadTasks carries it out at the end.
    if (loading_) {
        saveWaiting_ = true;
        return;
    }
    std::array<std::string, maxTasksAmount> texts;
    texts.fill("NONE");
    for (size_t i = 0; i < ActiveTasks.size() && i < texts.size(); ++i) {
        const DailyTask& t = *ActiveTasks[i];
        if (t.currentTask)
            texts[i] = ToJSON(t.type, t.currentTaskIndex, t.Progress(), t.currentTask->rewardOneType,
                              t.currentTask->rewardOneAmount, t.hasRewarded);
    }
    SaveData::SetDailyTaskOne(texts[0]);
    SaveData::SetDailyTaskTwo(texts[1]);
    SaveData::SetDailyTaskThree(texts[2]);
    SaveData::SetDailyTaskFour(texts[3]);
    SaveData::SetDailyTaskFive(texts[4]);
}

DailyTask* DailyTasksManager::FromJSON(const std::string& text) {
    // With exceptions off, text that is not JSON, such as NONE, gives a discarded value, which the
    // is_object test below refuses.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    auto member = [&record](const char* name) -> std::string {
        if (!record.is_object() || !record.contains(name) || !record[name].is_string())
            return {};
        return record[name].get<std::string>();
    };
    if (!record.is_object()) {
        eng::Log::Error("LoadDailyTask:: Task record [{}] is not readable!", text);
        return nullptr;
    }
    const std::string typeName = member("Type");
    DailyTaskType type{};
    if (!DailyTaskTypeFromName(typeName, type)) {
        eng::Log::Error("LoadDailyTask:: Task type [{}] does not exist!", typeName);
        return nullptr;
    }
    auto found =
        std::find_if(taskList.begin(), taskList.end(), [type](const auto& t) { return t->type == type; });
    if (found == taskList.end()) {
        eng::Log::Error("LoadDailyTask:: Could not find task [{}] in task list!", typeName);
        return nullptr;
    }
    DailyTask& task = **found;
    int index = 0, progress = 0, rewardOneAmount = 0;
    DailyTaskRewardType rewardOneType{};
    const std::string rewarded = member("HasRewarded");
    const bool rewardedValid = EqualsIgnoringCase(rewarded, "True") || EqualsIgnoringCase(rewarded, "False");
    // The whole record is checked before the task is touched. The index must fit the kind's own
    // list: CollectCoins has six variants, so 0 to 5 pass.
    if (!ParseInt(member("TaskIndex"), index) || index < 0 || index >= static_cast<int>(task.tasks.size()) ||
        !ParseInt(member("Progress"), progress) || progress < 0 ||
        !ParseInt(member("RewardOneAmount"), rewardOneAmount) ||
        !DailyTaskRewardTypeFromName(member("RewardOneType"), rewardOneType) || !rewardedValid) {
        eng::Log::Error("LoadDailyTask:: Task [{}] has a damaged record!", typeName);
        return nullptr;
    }
    task.currentTaskIndex = index;
    task.currentTask = &task.tasks[static_cast<size_t>(index)];
    // Must be set before SetProgress. A paid task saved at 10 of 10 would otherwise be paid again
    // on each load.
    task.hasRewarded = EqualsIgnoringCase(rewarded, "True");
    task.SetProgress(progress);
    task.currentTask->rewardOneType = rewardOneType;
    task.currentTask->rewardOneAmount = rewardOneAmount;
    task.taskDescription =
        GetDescriptionFromType(static_cast<int>(type), task.currentTask->goal, task.currentTask->oneRun);
    return &task;
}

void DailyTasksManager::LoadTasks() {
    ActiveTasks.clear();
    const std::array<std::string, maxTasksAmount> slots = {
        SaveData::DailyTaskOne(), SaveData::DailyTaskTwo(), SaveData::DailyTaskThree(),
        SaveData::DailyTaskFour(), SaveData::DailyTaskFive()};
    const bool wasReporting = reporting_;
    // Reports made while a record is restored wait until the list is full, so that they can reach
    // tasks from later slots too.
    reporting_ = true;
    loading_ = true;
    saveWaiting_ = false;
    bool failed = false;
    for (const std::string& slot : slots) {
        DailyTask* task = FromJSON(slot);
        // A kind named twice is as damaged as one that cannot be read.
        if (task == nullptr || std::find(ActiveTasks.begin(), ActiveTasks.end(), task) != ActiveTasks.end()) {
            failed = true;
            break;
        }
        ActiveTasks.push_back(task);
    }
    loading_ = false;
    if (!failed && saveWaiting_)
        SaveTasks();
    saveWaiting_ = false;
    reporting_ = wasReporting;
    if (!failed && !wasReporting)
        Drain();
    // One unreadable or repeated slot discards the whole day. Reports still waiting are left to
    // ResetTasks, which applies them to the new draw.
    if (failed) {
        eng::Log::Error("DailyTasksManager:: LoadTasks: An error occured, resetting all tasks");
        SaveData::SetDailyTaskLastOpen(Now());
        ResetTasks();
    }
}

// Changes the save and leaves ActiveTasks as it is. With the stored day at Min, the next CheckDay
// sees another date and draws anew.
void DailyTasksManager::ClearTasks() {
    SaveData::SetDailyTaskLastOpen(eng::DateTime::Min());
    SaveData::SetDailyTaskOne("NONE");
    SaveData::SetDailyTaskTwo("NONE");
    SaveData::SetDailyTaskThree("NONE");
    SaveData::SetDailyTaskFour("NONE");
    SaveData::SetDailyTaskFive("NONE");
}

// Picks the unfinished task with the highest share of its goal: 5 of 10 beats 300 of 1000. On a
// tie the earlier task stays, and null comes back when no open task is left.
DailyTask* DailyTasksManager::GetClosestTask() {
    DailyTask* closest = nullptr;
    double best = 0.0;
    for (DailyTask* task : ActiveTasks) {
        if (task->Completed() || task->Goal() <= 0)
            continue;
        const double ratio = static_cast<double>(task->Progress()) / static_cast<double>(task->Goal());
        if (closest == nullptr || ratio > best) {
            closest = task;
            best = ratio;
        }
    }
    return closest;
}

} // namespace fq
