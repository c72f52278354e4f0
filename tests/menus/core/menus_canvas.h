#pragma once
// A menus canvas with the menu stack in a loaded headless scene, over a fresh in-memory store of
// a player past the onboarding, with the four catalogues, the player's level and the remote
// values a test sets, all in one MenuWorld: what a screen's own test builds its screen on.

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
#include <utility>

namespace fq {

struct MenusCanvas {
    eng::MemoryKeyValueStore store;
    eng::Engine engine;
    eng::ui::UiResources resources{*engine.GetRenderer()};
    ItemHooks hooks;
    GameData game; // for a screen that reads it: the world has it once the test sets world.game
    std::unique_ptr<CharacterData> characters;
    std::unique_ptr<HoverboardData> hoverboards;
    std::unique_ptr<ParachuteData> parachutes;
    std::unique_ptr<WeaponData> weapons;
    std::unique_ptr<XPData> xp;
    MapRemoteConfigSource remoteValues; // fetched once a test sets a value
    WFRemoteConfigData remote{&remoteValues};
    MenuWorld world;
    eng::Scene* scene = nullptr;
    eng::Object* root = nullptr; // the canvas
    NMenuManager* manager = nullptr;

    explicit MenusCanvas(eng::EngineConfig config) : engine(std::move(config)) {}

    void LoadCanvas() {
        SaveData::Init(store);
        SaveData::ResetWFSaveClasses();
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::OnboardingEnd);
        characters = std::make_unique<CharacterData>(hooks);
        hoverboards = std::make_unique<HoverboardData>(hooks);
        parachutes = std::make_unique<ParachuteData>(hooks);
        weapons = std::make_unique<WeaponData>(hooks);
        xp = std::make_unique<XPData>(*characters, *hoverboards, *weapons, nullptr, XPHooks{});
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        world.engine = &engine;
        world.scene = scene;
        world.random = &engine.random;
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
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0f / 60.0f);
    }
    // Switched on, whether or not its screen shows.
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
