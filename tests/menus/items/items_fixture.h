#pragma once
// The item screen built on a menus canvas in a loaded headless scene, over a fresh in-memory
// store, with the four catalogues, the player's level and the remote values it reads.

#include "menus/core/menus_canvas.h"
#include "menus/items/item_select_scrolling.h"
#include "menus/items/item_upgrade_panel.h"
#include "menus/items/item_upgrade_panel_layout.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/menu_item_select_layout.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/msgbox/wf_msgbox_layout.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace fq {

inline eng::EngineConfig ItemsBuiltAssets() {
    eng::EngineConfig config;
    config.assetRoot = FQ_ASSETS_DIR;
    return config;
}

struct ItemScreenTest : ::testing::Test, MenusCanvas {
    MenuItemSelect* screen = nullptr;
    ItemSelectScreenScrolling* carousel = nullptr;
    ItemUpgradePanel* banner = nullptr;
    WFMsgBox* box = nullptr;

    ItemScreenTest() : MenusCanvas(ItemsBuiltAssets()) {}
    void SetUp() override {
        LoadCanvas();
        screen = &BuildMenuItemSelect(*root, world);
        banner = &BuildItemUpgradePanel(*root);
        manager->menuItemSelect = screen;
        manager->itemUpgradePanel = banner;
        carousel = screen->scrollingManager.Get();
        box = &BuildMsgBox(*root);
        Frame();
    }
    void TearDown() override { SaveData::ResetWFSaveClasses(); }

    // The player's zero-based level.
    void SetLevel(int level) {
        xp->SetXP(xp->LevelCumulativeMaxXPList()[static_cast<size_t>(level)]);
        ASSERT_EQ(xp->XPLevel(), level);
    }
    // Opens the screen on a tab as the openers do, without the jump to an affordable upgrade.
    void Open(ItemSelectType tab) {
        screen->SetCurrentSelectType(tab);
        screen->canSelectItemForUpgrade = false;
        manager->PushMenu(screen);
        Frame();
    }
};

} // namespace fq
