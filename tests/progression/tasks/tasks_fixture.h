#pragma once
// The daily tasks over an in-memory store, with a clock, chance and the outside effects in the
// test's hands. Paid XP is reported back as EarnXP progress, as the XP data does in the game.

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/io/key_value_store.h"
#include "progression/tasks/daily_tasks_manager.h"
#include "state/save_data.h"
#include "state/save_wrappers.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fq::test {

struct TasksFixture : ::testing::Test {
    TasksFixture() {
        SaveData::Init(store);
        SaveData::ResetWFSaveClasses();
    }
    ~TasksFixture() override {
        manager.reset();
        SaveData::ResetWFSaveClasses();
        save::SetStore(nullptr);
    }

    // A manager created as the main scene creates it, at `now`.
    DailyTasksManager& Start(uint64_t seed = 7) {
        random = eng::Random(seed);
        manager = std::make_unique<DailyTasksManager>();
        DailyTaskServices& s = manager->services;
        s.random = &random;
        s.now = [this] { return now; };
        s.addXP = [this](int amount, const std::string& reason) {
            xpPaid.emplace_back(amount, reason);
            if (DailyTasksManager* m = DailyTasksManager::Manager())
                m->AddProgress(DailyTaskType::EarnXP, amount);
        };
        s.notify = [this](const std::string& title, const std::string& text) {
            notes.push_back(title + ": " + text);
        };
        manager->Initialise();
        return *manager;
    }

    // Saves five records as the given slots, dated `when`.
    void Saved(const std::vector<std::string>& slots, eng::DateTime when) {
        SaveData::SetDailyTaskLastOpen(when);
        SaveData::SetDailyTaskOne(slots.at(0));
        SaveData::SetDailyTaskTwo(slots.at(1));
        SaveData::SetDailyTaskThree(slots.at(2));
        SaveData::SetDailyTaskFour(slots.at(3));
        SaveData::SetDailyTaskFive(slots.at(4));
    }

    static std::string Record(DailyTaskType type, int index, int progress,
                              DailyTaskRewardType rewardOne = DailyTaskRewardType::XP, int amount = 100,
                              bool rewarded = false) {
        return DailyTasksManager::ToJSON(type, index, progress, rewardOne, amount, rewarded);
    }

    // Five sound records: slot 1 CollectCoins EASY cumulative 1000, slot 2 EarnXP EASY cumulative
    // 5000, slot 3 Slide MEDIUM one-run 40, slot 4 DestroyRobots MEDIUM cumulative 75, slot 5
    // RunDistance HARD cumulative 30000.
    static std::vector<std::string> Typical() {
        return {Record(DailyTaskType::CollectCoins, 3, 0), Record(DailyTaskType::EarnXP, 3, 0),
                Record(DailyTaskType::Slide, 1, 0, DailyTaskRewardType::XP, 250),
                Record(DailyTaskType::DestroyRobots, 4, 0, DailyTaskRewardType::RareLootCrate, 1),
                Record(DailyTaskType::RunDistance, 5, 0, DailyTaskRewardType::XP, 600)};
    }

    eng::MemoryKeyValueStore store;
    eng::Random random;
    eng::DateTime now = eng::MakeCalendarTime(2026, 3, 5, 10, 30);
    std::unique_ptr<DailyTasksManager> manager;
    std::vector<std::pair<int, std::string>> xpPaid;
    std::vector<std::string> notes;
};

} // namespace fq::test
