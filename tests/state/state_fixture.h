/*
 * Supplies state tests with one recorder that implements all the hook interfaces, wired into the
 * item catalogues and the XP hooks. A test calls state code and then inspects the recorder's
 * vectors, which keep the calls in order, or the store. Because save wrappers cache, they are
 * reset when the fixture is built, when it is destroyed, and after a value is planted through
 * Stored.
 */
#pragma once
// A fresh in-memory store and catalogues for each test, with hooks that record what the state
// layer reports upwards.

#include "engine/io/key_value_store.h"
#include "state/analytics_sink.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/parachute_data.h"
#include "state/items/unlock_screens.h"
#include "state/items/weapon_data.h"
#include "state/progress_hooks.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq::test {

// One unlock report. The now flag tells ShowUnlockedNow from QueueUnlocked; queued entries record
// hidePlayButton as false.
struct Popup {
    ItemMenuType type;
    int id;
    bool now;
    bool hidePlayButton;
    bool operator==(const Popup&) const = default;
};

struct LoggedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    // Returns the first parameter of that name. std::get throws if the parameter holds another
    // type, so a wrong type fails the test instead of looking like a missing one.
    std::string Text(const std::string& parameter) const {
        for (const auto& p : parameters)
            if (p.name == parameter)
                return std::get<std::string>(p.value);
        return "<none>";
    }
    // The -1 for a missing parameter looks the same as a logged -1.
    int64_t Number(const std::string& parameter) const {
        for (const auto& p : parameters)
            if (p.name == parameter)
                return std::get<int64_t>(p.value);
        return -1;
    }
};

class RecordingHooks : public UnlockScreens, public ProgressHooks, public AnalyticsSink, public XPBarHooks {
public:
    void ShowUnlockedNow(ItemMenuType type, int itemId, bool hidePlayButton) override {
        popups.push_back({type, itemId, true, hidePlayButton});
    }
    void QueueUnlocked(ItemMenuType type, int itemId) override {
        popups.push_back({type, itemId, false, false});
    }
    bool HasDailyTasks() const override { return true; }
    void AddDailyTaskProgress(DailyTaskType type, int amount) override { tasks.emplace_back(type, amount); }
    void AddChallengeProgress(ChallengeTypes type, float amount) override {
        challenges.emplace_back(type, amount);
    }
    // The arguments are only views, so the name and parameters are copied to outlive the call.
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }
    void SetSliderLock(bool locked) override { sliderLocks.push_back(locked); }

    std::vector<Popup> popups;
    std::vector<std::pair<DailyTaskType, int>> tasks;
    std::vector<std::pair<ChallengeTypes, float>> challenges;
    std::vector<LoggedEvent> events;
    std::vector<bool> sliderLocks;
};

struct StateFixture : ::testing::Test {
    // This body runs after the members below are built, so the catalogues exist before Init
    // attaches the store. The reset then clears what wrappers may have cached earlier.
    StateFixture() {
        SaveData::Init(store);
        SaveData::ResetWFSaveClasses();
    }
    ~StateFixture() override { SaveData::ResetWFSaveClasses(); }

    // Writes a saved value behind the wrappers' backs, as a damaged or older store would hold it.
    void Stored(const std::string& key, int value) {
        store.SetInt(key, value);
        SaveData::ResetWFSaveClasses();
    }

    eng::MemoryKeyValueStore store;
    RecordingHooks recorder;
    // Holds the recorder's address and is passed to the catalogues, so recorder must stay declared
    // above it and the catalogues below.
    ItemHooks hooks{&recorder, &recorder, &recorder};
    XPHooks xpHooks{&recorder, &recorder};
    CharacterData characters{hooks};
    HoverboardData hoverboards{hooks};
    ParachuteData parachutes{hooks};
    WeaponData weapons{hooks};
};

} // namespace fq::test
