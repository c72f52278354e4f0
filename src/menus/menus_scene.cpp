#include "menus/menus_scene.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_system.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/item_upgrade_panel.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/menu_item_select_layout.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"

namespace fq {

namespace {

MenuLayers AddLayers(eng::Object& canvas) {
    MenuLayers layers;
    layers.screens = &eng::ui::theme::Panel(canvas, "Screens");
    layers.topBar = &eng::ui::theme::Panel(canvas, "TopBar");
    layers.popups = &eng::ui::theme::Panel(canvas, "Popups");
    layers.overlays = &eng::ui::theme::Panel(canvas, "Overlays");
    return layers;
}

} // namespace

NMenuManager& BuildMenus(eng::Scene& scene, MenuWorld& world) {
    eng::Engine& engine = scene.GetEngine();
    world.scene = &scene;

    // One canvas for the screens, under the message box's.
    eng::Object& canvas = scene.CreateObject("MenusCanvas");
    canvas.AddComponent<eng::ui::Canvas>(engine.Ui().Resources()).sortOrder = 10;
    canvas.AddComponent<eng::ui::RectTransform>();
    const MenuLayers layers = AddLayers(canvas);

    NMenuManager& manager = scene.CreateObject("NMenuManager").AddComponent<NMenuManager>(world);
    world.manager = &manager;
    manager.menuItemSelect = &BuildMenuItemSelect(*layers.screens, world);
    manager.itemUpgradePanel = &BuildItemUpgradePanel(*layers.overlays);
    if (world.run)
        manager.systemControl = world.run->controller;
    return manager;
}

} // namespace fq
