#pragma once
// A runner in an empty scene with what its companions reach through the run's world: the run
// state, a seeded random source and recording hooks. Ground and walls are boxes added by tests.

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "player/animation/player_animation.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "state/game_data.h"

#include <memory>
#include <string>
#include <vector>

namespace fq::test {

struct CompanionHooks : RunHooks {
    std::vector<DailyTaskType> tasks;
    std::vector<ChallengeTypes> challenges;
    void AddDailyTaskProgress(DailyTaskType type, int) override { tasks.push_back(type); }
    void AddChallengeProgress(ChallengeTypes type, float) override { challenges.push_back(type); }
};

struct CompanionFixture {
    static constexpr float kStep = 1.0f / 60.0f;

    eng::Engine engine;
    eng::Scene* scene = nullptr;
    eng::Random random{7};
    GameData game;
    CompanionHooks hooks;
    RunWorld world;
    GamePlayer* player = nullptr;
    eng::Object* model = nullptr;

    static eng::EngineConfig Config(std::string assetRoot) {
        eng::EngineConfig config;
        config.assetRoot = std::move(assetRoot);
        return config;
    }

    explicit CompanionFixture(std::string assetRoot = {}) : engine(Config(std::move(assetRoot))) {
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        game.PlayerRunSpeed = 0.5f;
        game.GameState = GameState::Playing;
        world.engine = &engine;
        world.scene = scene;
        world.random = &random;
        world.game = &game;
        world.hooks = &hooks;
        player = &scene->CreateObject("Player").AddComponent<GamePlayer>(world);
        world.player = player;
        model = &scene->CreateObject("Model");
        player->playerObject = model;
        player->playerMovement = std::make_unique<PlayerMovement>(*player);
        player->playerAnim =
            std::make_unique<PlayerAnimation>(*player, nullptr, nullptr, nullptr, nullptr, nullptr);
        engine.Frame(kStep); // wakes and starts what the scene holds
    }

    PlayerMovement& Movement() { return *player->playerMovement; }
    PlayerAnimation& Anim() { return *player->playerAnim; }

    // A box whose top face lies at `top`, spanning z from `fromZ` to `toZ` and 20 across.
    eng::Object& Ground(float top, float fromZ, float toZ, const std::string& tag = "Untagged") {
        eng::Object& box = scene->CreateObject("Ground");
        box.SetPosition({0.0f, top - 0.5f, (fromZ + toZ) * 0.5f});
        box.SetTag(tag);
        box.AddComponent<eng::BoxCollider>(eng::Vec3{20.0f, 1.0f, toZ - fromZ});
        return box;
    }

    // One movement sub-step at track point `z` (centre line, height 0), the model then placed
    // where the movement put the runner, as the runner does.
    void Step(float z = 0.0f, float dt = kStep) {
        player->Position = {0.0f, 0.0f, z};
        Movement().UpdatePlayerMovement(dt, *player, Anim());
        model->SetPosition(player->Position);
    }
};

} // namespace fq::test
