// The editor's power-up, coin, coin set and coin curve objects in a live editor scene drawn by
// no renderer: the coin models they lay out, what waits for the parent's model, the keys that
// move them, their rows' names and what they tell their records and parents.
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/instances/re_coin_curve_instance.h"
#include "editor/instances/re_coin_instance.h"
#include "editor/instances/re_coin_model.h"
#include "editor/instances/re_coin_set_instance.h"
#include "editor/instances/re_content_keys.h"
#include "editor/instances/re_powerup_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_coin_curve_data.h"
#include "editor/model/re_coin_data.h"
#include "editor/model/re_coin_set_data.h"
#include "editor/model/re_level_documents.h"
#include "editor/model/re_powerup_data.h"
#include "editor/model/re_tile_data.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/assets/asset_store.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/imgui/gui_items.h"
#include "run/assets/powerup_prefabs.h"
#include "run/run_world.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fq {
namespace {

// A tile or obstacle as the coin sets see it: a model that may come later, and what its
// children asked of it.
struct FakeParent final : REBaseInstance {
    eng::Object* model = nullptr;
    int removed = 0, dirty = 0, postRenders = 0, duplicates = 0;
    eng::Object* GetCurrentTransform() override { return model; }
    void RemoveChild(REBaseInstance&) override { ++removed; }
    void DoSetDirty() override { ++dirty; }
    void DoOnPostRender() override { ++postRenders; }
    void Duplicate(const RECoinSetData&) override { ++duplicates; }
    void Duplicate(const RECoinCurveData&) override { ++duplicates; }
    // The model arrives: what waited for it runs.
    void Load(eng::Object& object) {
        model = &object;
        InvokeDelayedActions();
    }
};

// The built models, so that the coin and the pick-ups load as in the editor.
eng::EngineConfig BuiltAssets() {
    eng::EngineConfig config;
    config.assetRoot = FQ_ASSETS_DIR;
    return config;
}

struct CoinFixture : ::testing::Test {
    eng::Engine engine{BuiltAssets()};
    std::filesystem::path folder;
    REMain* editor = nullptr;
    eng::Scene* scene = nullptr;
    std::shared_ptr<FakeParent> parent = std::make_shared<FakeParent>();

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("re_coin_test_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "tempeditorfile_tiles.json") << BuildTileDocument({});
        std::ofstream(folder / "tempeditorfile_segments.json") << BuildSegmentDocument({});
        engine.Scenes().Register("Editor", [this](eng::Scene& s) {
            s.SetUsesImmediateGui(true);
            s.CreateObject("Main Camera").AddComponent<eng::Camera>();
            s.CreateObject("Editor").AddComponent<REMain>().dataFolder = folder.string();
        });
        engine.SetFrameSize(1280, 800);
        scene = engine.Scenes().LoadNow("Editor");
        engine.Frame(1.0f / 60.0f);
        editor = scene->FindComponent<REMain>();
        ASSERT_EQ(REMain::Instance, editor);
    }
    void TearDown() override {
        RESettings::CoinNumberPerSpawn = 4;
        std::filesystem::remove_all(folder);
    }

    eng::Object& ParentModel(eng::Vec3 at = eng::Vec3(0.0f)) {
        eng::Object& model = scene->CreateObject("Parent Model");
        model.SetPosition(at);
        return model;
    }
    template <class Instance> static std::vector<eng::Vec3> CoinPlaces(const Instance& instance) {
        std::vector<eng::Vec3> places;
        if (instance.Meshes())
            for (const auto& coin : *instance.Meshes())
                places.push_back(coin ? coin->LocalPosition() : eng::Vec3(-99.0f));
        return places;
    }
};

void ExpectNear(eng::Vec3 actual, eng::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CoinFixture, CoinSetModelsFollowTheLayoutAndCount) {
    eng::Object& model = ParentModel();
    parent->Load(model);
    auto data = std::make_shared<RECoinSetData>();
    auto set = std::make_shared<RECoinSetInstance>(*parent, data, false);
    set->DoAddToScene(nullptr, eng::Vec3(0.0f));

    std::vector<eng::Vec3> places = CoinPlaces(*set);
    ASSERT_EQ(places.size(), 4u);
    const float z[] = {0.0f, 2.6667f, 5.3333f, 8.0f};
    for (size_t i = 0; i < 4; ++i) {
        ExpectNear(places[i], {0.0f, 0.5f, z[i]});
        EXPECT_EQ((*set->Meshes())[i]->Parent(), &model);
    }

    data->SetCurved(true);
    places = CoinPlaces(*set);
    ASSERT_EQ(places.size(), 4u);
    ExpectNear(places[1], {0.0f, 1.0333f, 2.643f});
    ExpectNear(places[2], {0.0f, 1.0333f, 5.3037f});
    data->SetCurved(false);

    data->SetXOffset(1.5f);
    places = CoinPlaces(*set);
    ExpectNear(places[1], {0.5f, 0.5f, 2.6667f});
    ExpectNear(places[3], {1.5f, 0.5f, 8.0f});
    data->SetXOffset(0.0f);

    // The number of models follows the count offset; one that would leave no coin is stored as 0.
    struct Case {
        int offset;
        size_t coins;
    };
    for (const Case c : {Case{2, 6}, Case{-3, 1}, Case{-4, 4}, Case{-100, 4}}) {
        data->SetCoinNumOffset(c.offset);
        EXPECT_EQ(CoinPlaces(*set).size(), c.coins) << "offset " << c.offset;
    }
    EXPECT_EQ(data->CoinNumOffset(), 0);
    data->SetCoinNumOffset(-3);
    ExpectNear(CoinPlaces(*set).front(), data->Position());

    // Out of the scene the models go; the record still reaches the instance.
    set->DoRemoveFromScene();
    EXPECT_FALSE(set->Meshes());
    EXPECT_EQ(set->m_PolyCount, 0);
    EXPECT_TRUE(data->SubscribedEditorCoinSets.Contains(set.get()));
    const int dirtyBefore = parent->dirty;
    data->SetPosition({1.0f, 0.5f, 0.0f});
    EXPECT_GT(parent->dirty, dirtyBefore);
    EXPECT_FALSE(set->Meshes());
}

TEST_F(CoinFixture, GlobalCoinSettingsRebuildPlacedSetsAndCurves) {
    parent->Load(ParentModel());
    auto setData = std::make_shared<RECoinSetData>();
    auto set = std::make_shared<RECoinSetInstance>(*parent, setData, false);
    set->DoAddToScene(nullptr, eng::Vec3(0.0f));
    auto idle = std::make_shared<RECoinSetInstance>(*parent, std::make_shared<RECoinSetData>(), false);
    // A curve on a tile of its own, so that what its tile is told can be told apart.
    auto curveTile = std::make_shared<FakeParent>();
    curveTile->Load(ParentModel());
    auto curve =
        std::make_shared<RECoinCurveInstance>(*curveTile, std::make_shared<RECoinCurveData>(), false);
    curve->DoAddToScene(nullptr, eng::Vec3(0.0f));
    const std::vector<eng::Ref<eng::Object>> curveCoins = *curve->Meshes();

    RESettings::CoinNumberPerSpawn = 6;
    RESettings::OnCoinSettingsChanged().Raise();
    EXPECT_EQ(CoinPlaces(*set).size(), 6u);
    ExpectNear(CoinPlaces(*set).back(), {0.0f, 0.5f, 8.0f});
    // One that is not in the scene stays out of it.
    EXPECT_FALSE(idle->Meshes());
    // The curve's models are made anew and its tile is told of the change, as for a set's.
    ASSERT_TRUE(curve->Meshes());
    EXPECT_EQ(curve->Meshes()->size(), curveCoins.size());
    EXPECT_NE(curve->Meshes()->front(), curveCoins.front());
    EXPECT_EQ(curveTile->dirty, 1);
}

TEST_F(CoinFixture, PlacementWaitsForTheParentModelAndIsDroppedWhenStale) {
    // Waits, then places once the model arrives.
    auto waiting = std::make_shared<RECoinSetInstance>(*parent, std::make_shared<RECoinSetData>(), false);
    waiting->DoAddToScene(nullptr, eng::Vec3(0.0f));
    EXPECT_FALSE(waiting->Meshes());
    ExpectNear(waiting->DoGetWorldPosition(), eng::Vec3(0.0f));

    // Taken out of the scene before the model came: nothing is placed for it.
    auto removed = std::make_shared<RECoinSetInstance>(*parent, std::make_shared<RECoinSetData>(), false);
    removed->DoAddToScene(nullptr, eng::Vec3(0.0f));
    removed->DoRemoveFromScene();

    // Gone before the model came: its waiting placement finds nobody.
    auto curveData = std::make_shared<RECoinCurveData>();
    auto gone = std::make_shared<RECoinCurveInstance>(*parent, curveData, false);
    gone->DoAddToScene(nullptr, eng::Vec3(0.0f));
    gone.reset();
    EXPECT_TRUE(curveData->SubscribedEditorCoinSets.Empty());

    // Placed twice while waiting: one row, not two.
    auto twice = std::make_shared<RECoinSetInstance>(*parent, std::make_shared<RECoinSetData>(), false);
    twice->DoAddToScene(nullptr, eng::Vec3(0.0f));
    twice->DoAddToScene(nullptr, eng::Vec3(0.0f));

    const size_t before = scene->ObjectCount();
    parent->Load(ParentModel({10.0f, 0.0f, 20.0f}));
    EXPECT_EQ(CoinPlaces(*waiting).size(), 4u);
    EXPECT_FALSE(removed->Meshes());
    EXPECT_EQ(CoinPlaces(*twice).size(), 4u);
    EXPECT_EQ(scene->ObjectCount(), before + 1 + 8); // the model and two rows of four
    // The camera looks at the middle of the row.
    ExpectNear(waiting->DoGetWorldPosition(), {10.0f, 0.5f, 24.0f});
}

TEST_F(CoinFixture, CoinCurveModelsFollowTheArc) {
    parent->Load(ParentModel());
    auto data = std::make_shared<RECoinCurveData>();
    auto curve = std::make_shared<RECoinCurveInstance>(*parent, data, false);
    curve->DoAddToScene(nullptr, eng::Vec3(0.0f));

    std::vector<eng::Vec3> places = CoinPlaces(*curve);
    ASSERT_EQ(places.size(), 6u);
    const float y[] = {0.5f, 1.1f, 1.4f, 1.4f, 1.1f, 0.5f};
    const float z[] = {0.0f, 1.9808f, 3.9664f, 5.9616f, 7.9712f, 10.0f};
    for (size_t i = 0; i < 6; ++i)
        ExpectNear(places[i], {0.0f, y[i], z[i]});

    data->SetFromCenter(true);
    places = CoinPlaces(*curve);
    EXPECT_NEAR(places.front().z, -5.0f, 1e-3f);
    EXPECT_NEAR(places.back().z, 5.0f, 1e-3f);
    data->SetFromCenter(false);

    data->SetCurrentSpeed(0.8f);
    EXPECT_EQ(CoinPlaces(*curve).size(), 12u);
    EXPECT_NEAR(CoinPlaces(*curve).back().z, 20.0f, 1e-3f);

    data->SetMinCoins(1);
    data->SetMaxCoins(1);
    places = CoinPlaces(*curve);
    ASSERT_EQ(places.size(), 1u);
    ExpectNear(places[0], data->Position());

    // Every change of the record replaces the models: a move too.
    const eng::Ref<eng::Object> first = (*curve->Meshes())[0];
    data->SetPosition({0.0f, 0.5f, 3.0f});
    EXPECT_TRUE(!first || first->PendingDestroy());
    EXPECT_NE((*curve->Meshes())[0], first);
    ExpectNear(CoinPlaces(*curve)[0], {0.0f, 0.5f, 3.0f});
}

TEST_F(CoinFixture, ReParentKeepsTheCoinsWhereTheyAre) {
    eng::Object& first = ParentModel({0.0f, 0.0f, 5.0f});
    parent->Load(first);
    auto set = std::make_shared<RECoinSetInstance>(*parent, std::make_shared<RECoinSetData>(), false);
    set->DoAddToScene(nullptr, eng::Vec3(0.0f));
    eng::Object& second = ParentModel({3.0f, 0.0f, 0.0f});
    set->ReParent(&second);
    EXPECT_EQ((*set->Meshes())[3]->Parent(), &second);
    ExpectNear((*set->Meshes())[3]->Position(), {0.0f, 0.5f, 13.0f});
}

TEST_F(CoinFixture, RowsAreNamedAfterTheirPositions) {
    auto tileData = std::make_shared<RETileData>();
    auto tile = std::make_shared<RETileInstance>(tileData, false);
    auto coinData = std::make_shared<RECoinData>(eng::Vec3(0.0f, 0.5f, 12.0f));
    auto powerupData = std::make_shared<REPowerupData>();
    powerupData->SetPowType(PowerUpType::Magnet);
    auto curveData = std::make_shared<RECoinCurveData>();
    curveData->SetPosition({-1.5f, 0.125f, 2.0f});

    EXPECT_EQ(RECoinInstance(*tile, coinData, false).DoGetHeirarchyName(), "Coin (0.00, 0.50, 12.00)");
    EXPECT_EQ(REPowerupInstance(*tile, powerupData, false).DoGetHeirarchyName(), "Powerup: Magnet");
    EXPECT_EQ(RECoinSetInstance(*parent, std::make_shared<RECoinSetData>(), false).DoGetHeirarchyName(),
              "Coin Set (0.00, 0.50, 0.00)");
    EXPECT_EQ(RECoinCurveInstance(*parent, curveData, false).DoGetHeirarchyName(),
              "Coin Curve (-1.50, 0.13, 2.00)");
    EXPECT_EQ(REPowerupInstance::PowerupTypeNames().size(), 16u);
    EXPECT_EQ(REPowerupInstance::PowerupTypeNames().back(), "LegendaryLootCrate");
    EXPECT_EQ(RECoinCurveInstance::JumpTypeNames(), (std::vector<std::string>{"STANDARD", "SPRING", "RAMP"}));
}

// Keys fed to an input of our own: each call is one frame.
struct Keys {
    eng::Input input;
    float time = 0.0f;
    void Down(std::initializer_list<const char*> keys) { Frame(keys, true); }
    void Up(std::initializer_list<const char*> keys) { Frame(keys, false); }
    void Frame(std::initializer_list<const char*> keys, bool down) {
        for (const char* key : keys)
            input.OnKey(key, down);
        input.BeginFrame(time += 1.0f);
    }
};

TEST(REContentKeysTest, MovesLanesAndDuplicates) {
    eng::Vec3 position(1.5f, 0.5f, 0.0f);
    int duplicates = 0, writes = 0;
    REContentKeys keys;
    keys.position = [&] { return position; };
    keys.setPosition = [&](eng::Vec3 p) {
        position = p;
        ++writes;
    };
    keys.duplicate = [&] { ++duplicates; };

    Keys k;
    // "[" three times from x = 1.5: 0, then one lane left, where it stays.
    for (float expected : {0.0f, -1.5f, -1.5f}) {
        k.Down({"["});
        keys.Apply(k.input, 0.0f);
        k.Up({"["});
        EXPECT_FLOAT_EQ(position.x, expected);
    }
    position.x = -0.2f;
    k.Down({"]"});
    keys.Apply(k.input, 0.0f);
    k.Up({"]"});
    EXPECT_FLOAT_EQ(position.x, 0.0f);

    // Held keys, per second.
    struct Case {
        const char* key;
        eng::Vec3 by;
    };
    for (const Case c : {Case{"w", {0, 0, 8}}, Case{"s", {0, 0, -8}}, Case{"a", {-4, 0, 0}},
                         Case{"d", {4, 0, 0}}, Case{"r", {0, 2, 0}}, Case{"f", {0, -2, 0}}}) {
        const eng::Vec3 before = position;
        k.Down({c.key});
        keys.Apply(k.input, 1.0f);
        EXPECT_EQ(position - before, c.by) << c.key;
        k.Up({c.key});
    }

    // Control+D copies and does not also move right.
    const eng::Vec3 before = position;
    k.Down({"left ctrl", "d"});
    keys.Apply(k.input, 1.0f);
    EXPECT_EQ(duplicates, 1);
    EXPECT_EQ(position, before);
    k.Down({}); // held on: pressed only once
    keys.Apply(k.input, 1.0f);
    EXPECT_EQ(duplicates, 1);
    k.Up({"left ctrl", "d"});

    // Keys the interface has taken move nothing.
    k.Down({"w"});
    k.input.ClaimKeys();
    writes = 0;
    keys.Apply(k.input, 1.0f);
    EXPECT_EQ(writes, 0);
}

TEST_F(CoinFixture, TileContentTellsItsTileAndLeavesItsRecord) {
    auto tileData = std::make_shared<RETileData>();
    auto tile = std::make_shared<RETileInstance>(tileData, false);
    std::shared_ptr<REPowerupData> powerupData =
        tileData->Powerups.emplace_back(std::make_shared<REPowerupData>());
    auto powerup = std::make_shared<REPowerupInstance>(*tile, powerupData, false);
    EXPECT_EQ(powerup->SpawnChanceText(), "100");

    // Every change of the record marks the tile changed, placed or not.
    tileData->SetIsDirty(false);
    powerupData->SetSpawnChance(250.0f);
    EXPECT_TRUE(tileData->IsDirty());
    tileData->SetIsDirty(false);
    powerupData->SetPosition({1.5f, 0.0f, 4.0f});
    EXPECT_TRUE(tileData->IsDirty());
    // Placed, the fields follow the record.
    powerup->DoAddToScene(nullptr, eng::Vec3(0.0f));
    powerupData->SetSpawnChance(250.0f);
    powerupData->SetSpawnChance(12.5f);
    EXPECT_EQ(powerup->SpawnChanceText(), "12.5");

    auto coinData = std::make_shared<RECoinData>();
    auto coin = std::make_shared<RECoinInstance>(*tile, coinData, false);
    tileData->SetIsDirty(false);
    coinData->SetPosition({0.0f, 0.5f, 3.0f});
    EXPECT_FALSE(tileData->IsDirty()); // a single coin does not mark its tile

    // A copied record leaves the views of its source behind.
    auto copy = std::make_shared<REPowerupData>(*powerupData);
    copy->SubscribedPowerups.Add(powerup.get());
    auto copyView = std::make_shared<REPowerupInstance>(*tile, copy, true);
    EXPECT_EQ(copy->SubscribedPowerups.Count(), 1u);
    EXPECT_TRUE(copy->SubscribedPowerups.Contains(copyView.get()));

    // Gone views are gone from their records.
    powerup.reset();
    coin.reset();
    EXPECT_TRUE(powerupData->SubscribedPowerups.Empty());
    EXPECT_TRUE(coinData->SubscribedEditorCoins.Empty());
}

TEST_F(CoinFixture, ACoinPickedInTheSceneShowsItsPosition) {
    auto tile = std::make_shared<RETileInstance>(std::make_shared<RETileData>(), false);
    auto coin = std::make_shared<RECoinInstance>(
        *tile, std::make_shared<RECoinData>(eng::Vec3(-1.5f, 0.75f, 12.0f)), false);
    // Selected as a click on its model selects it, without its hierarchy row.
    editor->SetSelectedHeirarchyObject(coin);
    engine.Frame(1.0f / 60.0f);
    const std::vector<std::string>& texts = eng::gui::TextsLastFrame();
    const auto shows = [&](const std::string& text) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(shows("Coin Inspector"));
    EXPECT_TRUE(shows("-1.5")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(shows("0.75"));
    EXPECT_TRUE(shows("12"));
    editor->UnselectAllObjects();
}

TEST_F(CoinFixture, PowerupModelsAreGivenBackWhenRemovedReplacedOrNoLongerWanted) {
    RunWorld world;
    world.engine = &engine;
    world.scene = scene;
    world.random = &engine.random;
    PowerupPrefabs& prefabs = scene->CreateObject("Model Tables").AddComponent<PowerupPrefabs>(world);
    ASSERT_TRUE(prefabs.LoadFromAssets(FQ_ASSETS_DIR).empty());
    editor->powerupPrefabs = &prefabs;
    eng::AssetStore& assets = engine.Assets();
    const auto frames = [&] {
        for (int i = 0; i < 3; ++i)
            engine.Frame(1.0f / 60.0f);
    };

    auto tile = std::make_shared<RETileInstance>(std::make_shared<RETileData>(), false);
    auto data = std::make_shared<REPowerupData>();
    data->SetPowType(PowerUpType::Magnet);
    auto powerup = std::make_shared<REPowerupInstance>(*tile, data, false);
    powerup->DoAddToScene(nullptr, eng::Vec3(0.0f));
    frames();
    EXPECT_EQ(assets.RefCount(*prefabs.magnet), 1);
    EXPECT_GT(powerup->m_PolyCount, 0);
    powerup->DoRemoveFromScene();
    EXPECT_EQ(assets.RefCount(*prefabs.magnet), 0);
    EXPECT_EQ(powerup->m_PolyCount, 0);

    // A new type while the first model is on its way: only the new one stays.
    powerup->DoAddToScene(nullptr, eng::Vec3(0.0f));
    data->SetPowType(PowerUpType::Shield);
    frames();
    EXPECT_EQ(assets.RefCount(*prefabs.magnet), 0);
    EXPECT_EQ(assets.RefCount(*prefabs.shield), 1);

    // A type without a model leaves none; changed back while placed, the model comes.
    data->SetPowType(PowerUpType::SpecialItem);
    frames();
    EXPECT_EQ(assets.RefCount(*prefabs.shield), 0);
    EXPECT_EQ(powerup->m_PolyCount, 0);
    data->SetPowType(PowerUpType::Magnet);
    frames();
    EXPECT_EQ(assets.RefCount(*prefabs.magnet), 1);
    powerup->DoRemoveFromScene();

    // Gone before its model arrived: the model is given back, not placed.
    powerup->DoAddToScene(nullptr, eng::Vec3(0.0f));
    powerup.reset();
    frames();
    EXPECT_EQ(assets.RefCount(*prefabs.magnet), 0);
}

TEST_F(CoinFixture, SetsCountFourTimesOneCoin) {
    ASSERT_TRUE(RECoinModel::RegisterResources(engine.Assets()));
    parent->Load(ParentModel());
    auto data = std::make_shared<RECoinSetData>();
    auto set = std::make_shared<RECoinSetInstance>(*parent, data, false);
    set->DoAddToScene(nullptr, eng::Vec3(0.0f));
    const int fourCoins = set->m_PolyCount;
    EXPECT_GT(fourCoins, 0);
    data->SetCoinNumOffset(4); // eight coins, booked as four
    EXPECT_EQ(CoinPlaces(*set).size(), 8u);
    EXPECT_EQ(set->m_PolyCount, fourCoins);
}

TEST_F(CoinFixture, SelectedSetsMoveByTheEditorsKeysAndCopyThroughTheirParent) {
    auto data = std::make_shared<RECoinSetData>();
    auto set = std::make_shared<RECoinSetInstance>(*parent, data, false);
    eng::Input& input = engine.GetInput();

    input.OnKey("right gui", true);
    input.OnKey("d", true);
    engine.Frame(1.0f / 60.0f);
    set->DoUpdate(0.5f);
    EXPECT_EQ(parent->duplicates, 1);
    ExpectNear(data->Position(), {0.0f, 0.5f, 0.0f});

    input.OnKey("right gui", false);
    engine.Frame(1.0f / 60.0f);
    set->DoUpdate(0.5f);
    EXPECT_EQ(parent->duplicates, 1);
    ExpectNear(data->Position(), {2.0f, 0.5f, 0.0f});
    EXPECT_GT(parent->dirty, 0);

    // Selecting a set shows its parent's lines.
    set->DoOnPostRender();
    EXPECT_EQ(parent->postRenders, 1);
}

} // namespace
} // namespace fq
