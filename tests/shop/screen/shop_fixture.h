#pragma once
// The shop built on a menus canvas in a loaded headless scene, over a fresh in-memory store, with
// the catalogues, the player's level, the remote values and a calendar the test moves.

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/msgbox/wf_msgbox_layout.h"
#include "shop/screen/menu_shop.h"
#include "shop/screen/shop_layout.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/item_hooks.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/remote_config/remote_config_source.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace fq {

inline eng::EngineConfig ShopEngineConfig() {
    eng::EngineConfig config;
    config.assetRoot = FQ_ASSETS_DIR;
    // Thursday 5 March 2026, 10:30 local time.
    config.clock = std::make_unique<eng::SimulatedClock>(eng::DateTime::FromParts(2026, 3, 5, 10, 30));
    return config;
}

struct ShopScreenTest : ::testing::Test {
    eng::MemoryKeyValueStore store;
    eng::Engine engine{ShopEngineConfig()};
    eng::ui::UiResources resources{*engine.GetRenderer()};
    ItemHooks hooks;
    GameData game;
    std::unique_ptr<CharacterData> characters;
    std::unique_ptr<HoverboardData> hoverboards;
    std::unique_ptr<ParachuteData> parachutes;
    std::unique_ptr<WeaponData> weapons;
    std::unique_ptr<XPData> xp;
    MapRemoteConfigSource remoteValues; // fetched once a test sets a value
    WFRemoteConfigData remote{&remoteValues};
    MenuWorld world;
    eng::Scene* scene = nullptr;
    eng::Object* root = nullptr;
    NMenuManager* manager = nullptr;
    MenuShop* shop = nullptr;

    void SetUp() override {
        SaveData::Init(store);
        SaveData::ResetWFSaveClasses();
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::OnboardingEnd);
        MenuShop::EnableSpecialOfferChecks = false;
        characters = std::make_unique<CharacterData>(hooks);
        hoverboards = std::make_unique<HoverboardData>(hooks);
        parachutes = std::make_unique<ParachuteData>(hooks);
        weapons = std::make_unique<WeaponData>(hooks);
        xp = std::make_unique<XPData>(*characters, *hoverboards, *weapons, nullptr, XPHooks{});
        // A returning player's first items.
        characters->GetDataForID(0)->SetUnlocked(true);
        weapons->GetDataForID(0)->SetUnlocked(true);
        hoverboards->GetDataForID(0)->SetUnlocked(true);
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        world.engine = &engine;
        world.scene = scene;
        world.random = &engine.random;
        world.game = &game;
        world.remote = &remote;
        world.xp = xp.get();
        world.characters = characters.get();
        world.hoverboards = hoverboards.get();
        world.parachutes = parachutes.get();
        world.weapons = weapons.get();
        root = &scene->CreateObject("Canvas");
        root->AddComponent<eng::ui::Canvas>(resources);
        root->AddComponent<eng::ui::RectTransform>();
        manager = &scene->CreateObject("NMenuManager").AddComponent<NMenuManager>(world);
        world.manager = manager;
        BuildMsgBox(*root);
    }
    void TearDown() override {
        SaveData::ResetWFSaveClasses();
        MenuShop::EnableSpecialOfferChecks = false;
    }

    // Builds the shop and runs its set-up, as the scene's first frame does.
    void Build() {
        shop = &BuildMenuShop(*root, world);
        manager->menuShop = shop;
        Frame();
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0f / 60.0f);
    }
    void MoveClock(double seconds) { engine.GetClock().Advance(seconds); }
    eng::DateTime Now() const { return engine.GetClock().Now(); }
    void Open() {
        manager->DisplayShopMenu(ShopNavigation::NEITHER, "Test");
        Frame();
    }
    // Switched on, whether or not the shop itself shows.
    static bool Showing(const eng::Ref<eng::Object>& o) { return o.Get() && o->ActiveSelf(); }
    template <class T> static bool Showing(const eng::Ref<T>& c) {
        return c.Get() && c->GetObject().ActiveSelf();
    }
    static std::string TextOf(const eng::Ref<eng::ui::Text>& t) { return t.Get() ? t->Value() : "<none>"; }
    static void Press(const eng::Ref<eng::ui::Button>& button) {
        ASSERT_TRUE(button.Get());
        button->onClick.Raise();
    }
};

} // namespace fq
