// A run's runner made from a character the content build makes: the animator with the
// characters' controller, the jetpack from its resource, the board and the gun on their bones.

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "player/animation/player_animation.h"
#include "player/combat/weapon.h"
#include "player/combat/weapon_controller.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/equipment/jetpack_controller.h"
#include "player/runner/game_player.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/wf_tile.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"
#include "state/items/item_hooks.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"
#include "state/save_wrappers.h"

#include <gtest/gtest.h>
#include <memory>

namespace fq::test {
namespace {

eng::EngineConfig BuiltAssets() {
    eng::EngineConfig config;
    config.assetRoot = FQ_ASSETS_DIR;
    return config;
}

// The order of the members matters: they are destroyed from the last to the first, so the cell and
// the engine go before the world, and the world before the state it points to. The store comes
// first and therefore outlives the rest.
struct BuiltCharacterRun : ::testing::Test {
    eng::MemoryKeyValueStore store;
    GameData game;
    LevelStreamState stream;
    RunHooks hooks;
    eng::Random random{5};
    ItemHooks itemHooks;
    WeaponData weapons{itemHooks};
    RunWorld world;
    eng::Engine engine{BuiltAssets()};
    eng::Scene* scene = nullptr;
    GamePlayer* player = nullptr;
    eng::Object* character = nullptr;
    std::unique_ptr<stCell> cell;

    BuiltCharacterRun() {
        // The save classes need a store before they can be reset or written.
        SaveData::Init(store);
        SaveData::ResetWFSaveClasses();
        // With the tutorial complete, the lesson rules do not slow this runner or refuse its
        // swipes.
        SaveData::SetCompletedTutorial(true);
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        world.engine = &engine;
        world.scene = scene;
        world.random = &random;
        world.game = &game;
        world.stream = &stream;
        world.hooks = &hooks;
        world.weapons = &weapons;
        // If the asset cannot be loaded, character stays null. The constructor still finishes, and
        // each test then stops at its own assertion.
        if (eng::ModelAsset* asset = engine.Assets().Load({"models/characters/chad.glb", ""})) {
            character = &engine.Assets().Instantiate(*asset, *scene);
            // This instance is just the template the player's models are made from, so it stays
            // switched off.
            character->SetActive(false);
            engine.Assets().Release(asset);
        }
        // The world has to be filled in before this, since the runner is built on it.
        player = &scene->CreateObject("Runner").AddComponent<GamePlayer>(world);
        if (character)
            player->templates.characters = {character};
        engine.Frame(1.0f / 60.0f);
        // The cell is made last because it takes the finished world.
        cell = std::make_unique<stCell>(world, eng::Vec3(0.0f), enCellDir::North, enCellType::Run, nullptr,
                                        std::make_shared<WFTile>());
        game.GameState = GameState::Playing;
    }
    ~BuiltCharacterRun() override {
        SaveData::ResetWFSaveClasses();
        // Detaches the save data from the store, which is a member and is destroyed right after
        // this body.
        save::SetStore(nullptr);
    }
};

TEST_F(BuiltCharacterRun, TheRunsCharacterIsAnimatedAndCarriesItsEquipmentOnItsBones) {
    ASSERT_NE(character, nullptr) << "build the assets first";
    player->CreatePlayer();
    game.PlayerCurrentCell = cell.get();
    eng::Object& model = *player->playerObject;
    eng::Animator* animator = model.GetComponentInChildren<eng::Animator>(true);
    ASSERT_NE(animator, nullptr);
    engine.Frame(1.0f / 60.0f);
    // The state name is read after another frame, because the animator takes up the request when
    // it is updated.
    player->playerAnim->PlayRun(true);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");

    const JetpackController* jetpack = model.GetComponentInChildren<JetpackController>(true);
    ASSERT_NE(jetpack, nullptr);
    // Checked before the next line reads its parent; the board and the gun below follow the same
    // pattern.
    ASSERT_TRUE(jetpack->jetpackObject) << "the jetpack is made from its resource";
    EXPECT_EQ(jetpack->jetpackObject->Parent(), model.FindDeep(JetpackController::BoneName));

    const HoverboardController* board = model.GetComponentInChildren<HoverboardController>(true);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->hoverboard);
    EXPECT_EQ(board->hoverboard->Parent(), model.FindDeep(HoverboardController::BoneName));

    const WeaponController* gun = model.GetComponentInChildren<WeaponController>(true);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->GetWeaponPrefab(), nullptr);
    EXPECT_EQ(gun->GetWeaponPrefab()->GetObject().Parent(), model.FindDeep("Attach.Gun"));
}

TEST_F(BuiltCharacterRun, TheMenusCharacterStandsIdleFacingTheCamera) {
    ASSERT_NE(character, nullptr) << "build the assets first";
    // The argument asks for the menu's model, which is made without CreatePlayer and starts in
    // Idle without a request from the test.
    player->CreateCharacterModel(true);
    ASSERT_TRUE(player->playerObject);
    engine.Frame(1.0f / 60.0f);
    const eng::Animator* animator = player->playerObject->GetComponentInChildren<eng::Animator>(true);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(player->playerObject->EulerAngles().y, 156.0f, 1e-3f);
    // The same search finds a weapon controller on the run's model in the test above, so a null
    // here shows a real difference between the two.
    EXPECT_EQ(player->playerObject->GetComponentInChildren<WeaponController>(true), nullptr)
        << "the menu's model carries no gun";
}

} // namespace
} // namespace fq::test
