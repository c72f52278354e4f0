#pragma once
// The shop built on a menus canvas in a loaded headless scene, over a fresh in-memory store, with
// the catalogues, the player's level, the remote values and a calendar the test moves.

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "menus/core/menus_canvas.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/msgbox/wf_msgbox_layout.h"
#include "shop/screen/menu_shop.h"
#include "shop/screen/shop_layout.h"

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

struct ShopScreenTest : ::testing::Test, MenusCanvas {
    MenuShop* shop = nullptr;

    ShopScreenTest() : MenusCanvas(ShopEngineConfig()) {}
    void SetUp() override {
        MenuShop::EnableSpecialOfferChecks = false;
        LoadCanvas();
        // A returning player's first items.
        characters->GetDataForID(0)->SetUnlocked(true);
        weapons->GetDataForID(0)->SetUnlocked(true);
        hoverboards->GetDataForID(0)->SetUnlocked(true);
        world.game = &game;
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
    void MoveClock(double seconds) { engine.GetClock().Advance(seconds); }
    eng::DateTime Now() const { return engine.GetClock().Now(); }
    void Open() {
        manager->DisplayShopMenu(ShopNavigation::NEITHER, "Test");
        Frame();
    }
};

} // namespace fq
