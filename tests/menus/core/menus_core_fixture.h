/*
 * Wires a save store, a simulated clock, an engine and the services into one MenuWorld, then
 * builds the real menus on it and swaps two recording screens into the manager's slots. The
 * constructor starts the saves and the engine, and SetUp fills the world before building the
 * menus, because the manager and top bar are made from it. A test then calls Begin to get past the
 * first frame, drives the stack through the manager or PressBack, and reads the shared log, the
 * screens' counters, Stack or OpenTitle.
 */
#pragma once
// The menus' canvas with its top bar, overlays and manager in a loaded scene, over an in-memory
// store, with screens that count what the stack does to them and a message box to read.

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/ui_system.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/menus_scene.h"
#include "platform/local_consent.h"
#include "platform/native_utilities.h"
#include "platform/process_launcher.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/msgbox/wf_msgbox_layout.h"
#include "services/platform/gdpr_consent.h"
#include "services/platform/wf_consent_management.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/remote_config/remote_config_source.h"
#include "state/save_data.h"

#include <bit>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fq::test {

// A screen that records the stack's calls, in one shared log: "name:call".
class CountingScreen final : public IMenu {
public:
    std::string name;
    std::vector<std::string>* log = nullptr;
    int updates = 0, coinClicks = 0, gemClicks = 0, backs = 0;
    std::vector<bool> pauses;

    // The base call runs first, so if it leads to calls on another screen, that screen's entries
    // stand before this one in the log.
    void Show(bool animate) override {
        IMenu::Show(animate);
        Note("show");
    }
    void Hide() override {
        IMenu::Hide();
        Note("hide");
    }
    void OnUpdate() override {
        IMenu::OnUpdate();
        ++updates;
    }
    // Records the flag in call order and does not pass it on to IMenu.
    void ApplicationPaused(bool paused) override { pauses.push_back(paused); }
    void CoinClick() override { ++coinClicks; }
    void GemClick() override { ++gemClicks; }
    // Counted before the base handler acts, so the press shows in the count even when the handler
    // hides this screen.
    void OnBackButtonPressed() override {
        ++backs;
        IMenu::OnBackButtonPressed();
    }
    const char* ScreenName() const override { return "CountingScreen"; }

private:
    // Without a log nothing is recorded; a screen named "hub" writes "hub:show".
    void Note(const char* call) {
        if (log)
            log->push_back(name + ":" + call);
    }
};

// Ticks the menu stack in the late step, as the run controller does.
class LateTick final : public eng::Behaviour {
public:
    NMenuManager* manager = nullptr;
    void LateUpdate() override {
        if (manager)
            manager->OnUpdate();
    }
};

// A stand-in screen in the slot of a screen class this test does not build: a reference is only
// the slot, and the stack reaches every screen as an IMenu.
template <class T> eng::Ref<T> StandIn(IMenu& screen) {
    // The cast compiles only while both reference types have the same size and are trivially
    // copyable. The object behind the result is not a T, so it may be used through IMenu alone.
    return std::bit_cast<eng::Ref<T>>(eng::Ref<IMenu>(screen));
}

struct MenusCoreTest : ::testing::Test {
    // Declared first, so it is destroyed last and outlives the members constructed from it.
    eng::MemoryKeyValueStore prefs;
    // Borrowed: the clock itself is handed to the engine's config, so this pointer is good only
    // while the engine lives.
    eng::SimulatedClock* clock = nullptr;
    std::unique_ptr<eng::Engine> engine;
    struct DeviceHooks final : GameDataHooks {
        int memory = 4096;
        int DeviceMemoryMb() override { return memory; }
    } device;
    GameData game{&device};
    MapRemoteConfigSource remoteSource;
    WFRemoteConfigData remote{&remoteSource};
    RecordingProcessLauncher launcher;
    NativeUtilities native{launcher, {}};
    LocalConsent consentPlatform{prefs, ConsentAnswer::Ask};
    GDPRConsent gdpr{prefs};
    WFConsentManagement consent{consentPlatform, gdpr};
    MenuWorld world;
    eng::Scene* scene = nullptr;
    NMenuManager* manager = nullptr;
    MenuTopBar* bar = nullptr;
    eng::Object* layer = nullptr; // the screens' layer, where the test's panels go
    std::vector<std::string> log;
    CountingScreen* hub = nullptr;
    CountingScreen* firstRun = nullptr;

    MenusCoreTest() {
        SaveData::Init(prefs);
        eng::EngineConfig config;
        // A fixed start time gives calendar logic the same day on each run. The raw pointer is
        // taken before the move, which leaves the unique_ptr empty.
        auto simulated = std::make_unique<eng::SimulatedClock>(eng::MakeCalendarTime(2026, 3, 1, 12));
        clock = simulated.get();
        config.clock = std::move(simulated);
        engine = std::make_unique<eng::Engine>(std::move(config));
    }
    // The body runs before the members go, so the store behind SaveData still exists while its
    // data is deleted.
    ~MenusCoreTest() override { SaveData::DeleteAllData(); }

    void SetUp() override {
        engine->Scenes().Register("main", [](eng::Scene&) {});
        scene = engine->Scenes().LoadNow("main");
        engine->Scenes().SetActive(*scene);
        eng::Object& boxCanvas = scene->CreateObject("MessageBoxCanvas");
        boxCanvas.AddComponent<eng::ui::Canvas>(engine->Ui().Resources()).sortOrder = 50;
        boxCanvas.AddComponent<eng::ui::RectTransform>();
        BuildMsgBox(boxCanvas);

        world.engine = engine.get();
        world.random = &engine->random;
        world.game = &game;
        world.remote = &remote;
        world.native = &native;
        world.consent = &consent;
        manager = &BuildMenus(*scene, world);
        // Read after BuildMenus, which puts the top bar into the world.
        bar = world.topBar;
        scene->CreateObject("LateTick").AddComponent<LateTick>().manager = manager;
        // Depends on the hierarchy BuildMenus makes: two levels up from the preloader, then the
        // first child. Changing that nesting or child order moves the test panels elsewhere.
        layer = manager->preloaderObject->Parent()->Parent()->Child(0);
        hub = &Screen("hub");
        firstRun = &Screen("firstRun");
        // Replaced before any frame runs, so the manager's first look at these slots already finds
        // the recording screens.
        manager->menuMain = StandIn<MenuMain>(*firstRun);
        manager->menuMain2New = StandIn<MenuMain2New>(*hub);
    }

    // Makes a screen with its panel switched off and outside the stack; "hub" gives a panel "hub"
    // and an object "hubMenu".
    CountingScreen& Screen(const std::string& name, bool showTopBar = false) {
        eng::Object& panel = eng::ui::theme::Panel(*layer, name.c_str());
        panel.SetActive(false);
        CountingScreen& screen = scene->CreateObject(name + "Menu").AddComponent<CountingScreen>();
        screen.name = name;
        screen.log = &log;
        screen.world = &world;
        screen.topBar = bar;
        screen.showTopBar = showTopBar;
        screen.Panel = panel;
        return screen;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine->Frame(1.0f / 60.0f);
    }
    // The first frame: the manager loads the data and shows the first-run menu.
    void Begin() {
        Frame();
        // Drops the start-up entries, so a test's expected log starts from its own first action.
        log.clear();
    }
    // Press and release get a frame each, so the key goes down and up in separate input steps; two
    // frames pass per call.
    void PressBack(const char* key = "escape") {
        engine->GetInput().OnKey(key, true);
        Frame();
        engine->GetInput().OnKey(key, false);
        Frame();
    }
    std::vector<IMenu*> Stack() const {
        std::vector<IMenu*> out;
        for (const auto& entry : manager->MenuStack)
            out.push_back(entry.Get());
        return out;
    }
    static std::string OpenTitle() {
        WFMsgBox* box = WFMsgBox::Instance();
        return box && box->CurrentMessage() ? box->CurrentMessage()->Title : std::string("<none>");
    }
};

} // namespace fq::test
