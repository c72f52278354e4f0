/*
 * Builds the upgrade banner under the given layer and connects its text and panel to the
 * ItemUpgradePanel that drives them. It also creates the scene's SpriteManager object, so each
 * call adds one more.
 */
#include "menus/items/item_upgrade_panel_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/items/item_upgrade_panel.h"
#include "menus/items/sprite_manager.h"

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

ItemUpgradePanel& BuildItemUpgradePanel(eng::Object& layer) {
    layer.GetScene().CreateObject("SpriteManager").AddComponent<SpriteManager>();
    eng::Object& holder = Node(layer, "ItemUpgradePanel");
    Stretch(holder);
    // The component sits on the holder, not on the banner it switches, so hiding the banner leaves
    // the component's own object on.
    ItemUpgradePanel& banner = holder.AddComponent<ItemUpgradePanel>();
    eng::Object& panel = Node(holder, "Banner");
    Place(panel, Vec2(0.5f, 0.32f), Vec2(0.5f), Vec2(0.0f), Vec2(460.0f, 96.0f));
    eng::ui::Image& face = panel.AddComponent<eng::ui::Image>();
    face.SetBox(ButtonBox(kPay, 22.0f));
    face.raycastTarget = false; // the screens under it stay usable while it shows
    eng::ui::Image& star = Icon(panel, "star.svg");
    Place(star.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.5f), Vec2(20.0f, -4.0f), Vec2(72.0f));
    eng::ui::Text& text = Label(panel, "", 38.0f);
    // A long message shrinks from size 38 down to 18 to fit the banner.
    text.settings.autoShrink = true;
    text.settings.minSize = 18.0f;
    Stretch(text.GetObject(), Vec4(64.0f, 6.0f, 18.0f, 14.0f));
    banner.unlockedText = &text;
    banner.panel = &panel;
    // Starts hidden; Enable switches it on.
    panel.SetActive(false);
    return banner;
}

} // namespace fq
