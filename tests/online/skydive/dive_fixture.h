#pragma once
// A sky dive over a headless engine: the dive's scene built as the game builds it (plain shapes in
// place of the built models), over a bare main scene to hand back to, with an in-memory save,
// a simulated clock, and the backend, the network and the no-internet popup in the test's hands.
// Frames are 30 a second unless a test says otherwise.

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "online/skydive/skydive_ai.h"
#include "online/skydive/skydive_coins.h"
#include "online/skydive/skydive_manager.h"
#include "online/skydive/skydive_node_manager.h"
#include "online/skydive/skydive_scene.h"
#include "online/skydive/skydive_world.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fq::divetest {

inline constexpr float kFrame = 1.0f / 30.0f;

struct DiveFixture : ::testing::Test {
    eng::MemoryKeyValueStore store;
    GameData game;
    SkydiveWorld world;
    std::unique_ptr<eng::Engine> engine;
    std::vector<AIDataGenerator::EventPlayerData> roster;
    std::vector<float> submitted;
    std::vector<std::string> popups;
    bool online = true;
    SkydiveManager* dive = nullptr;

    DiveFixture() {
        SaveData::Init(store);
        SaveData::ResetWFSaveClasses();
        for (int i = 0; i < 24; ++i)
            roster.push_back({"Racer" + std::to_string(i), 5 + i, i % 14, i % 11});
    }
    ~DiveFixture() override {
        engine.reset();
        SaveData::ResetWFSaveClasses();
        save::SetStore(nullptr);
    }

    // Builds the dive in the given mode; `clockMs` moves the simulated clock's start (the course
    // reseeds from it).
    SkydiveManager& Start(bool race, uint64_t seed = 1, int64_t clockMs = 0) {
        eng::EngineConfig config;
        config.seed = seed;
        config.clock = std::make_unique<eng::SimulatedClock>(
            eng::DateTime{eng::DateTime::FromParts(2026, 3, 5, 10, 30).milliseconds + clockMs});
        engine = std::make_unique<eng::Engine>(std::move(config));
        game.EventType = race ? GameData::EventTypeEnum::SkyDiving : GameData::EventTypeEnum::None;
        world.engine = engine.get();
        world.random = &engine->random;
        world.game = &game;
        world.isOnline = [this] { return online; };
        world.submitScore = [this](float seconds) { submitted.push_back(seconds); };
        world.connectionLost = [this](const std::string& message) { popups.push_back(message); };
        world.roster = [this]() -> const std::vector<AIDataGenerator::EventPlayerData>& { return roster; };
        engine->Scenes().Register("main", [](eng::Scene&) {});
        engine->Scenes().Register(kSkydiveSceneName, [this](eng::Scene& s) { BuildSkydiveScene(s, world); });
        engine->Scenes().LoadNow("main");
        engine->Scenes().LoadNow(kSkydiveSceneName, eng::LoadMode::Additive);
        dive = SkydiveManager::Instance();
        // Started without the main scene's catalogues, the dive takes its mode from the override.
        dive->eventTypeOverride = game.EventType;
        game.IsInSkyDiving = true;
        return *dive;
    }

    // Every node of the course empty but the finish: the effects under test alone act.
    void EmptyCourse() {
        for (SkydiveNodeManager::Node& node : SkydiveNodeManager::Instance()->Nodes())
            if (node.type != SkydiveNodeManager::NodeType::EndNode)
                node.type = SkydiveNodeManager::NodeType::None;
    }

    void Frame(float dt = kFrame) { engine->Frame(dt); }
    void Run(float seconds, float dt = kFrame) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n && !Exited(); ++i)
            Frame(dt);
    }
    bool Exited() const { return !SkydiveManager::Instance() || SkydiveManager::Instance()->exited; }
    // A key pressed for one frame and released in the next.
    void Press(const char* key) {
        engine->GetInput().OnKey(key, true);
        Frame();
        engine->GetInput().OnKey(key, false);
        Frame();
    }
};

} // namespace fq::divetest
