/*
 * Builds the row of supply-drop slots, once under each holder it is given, and hands the parts of
 * every slot to a SupplyDropRowManager on an object of its own. A slot is one button with a stack
 * of full-size state objects on it: empty, crate, unlock, speed-up and open. BuildSlot makes them
 * all up front and leaves only the empty state active, so a change of state needs nothing but
 * switching objects and setting texts.
 */
#include "shop/supply/supply_drop_row_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "shop/supply/supply_drop_row_manager.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

constexpr float kGap = 10.0f; // between slots, reference pixels

// Without wrapping, a long time such as a two-part countdown shrinks to stay on one line. The
// insets are left, top, right, bottom.
eng::ui::Text& SlotLabel(eng::Object& parent, const std::string& text, float size, Vec4 insets) {
    eng::ui::Text& label = Label(parent, text, size);
    label.settings.autoShrink = true;
    label.settings.wrap = false;
    Stretch(label.GetObject(), insets);
    return label;
}

// A picture stretched over the slot with the given insets (left, top, right, bottom).
eng::ui::Image& SlotPicture(eng::Object& parent, const char* svg, Vec4 insets) {
    eng::ui::Image& image = Icon(parent, svg);
    image.raycastTarget = false;
    image.preserveAspect = true;
    Stretch(image.GetObject(), insets);
    return image;
}

// A face in a button's look: colour, ink outline and lip.
eng::Object& Face(eng::Object& parent, const char* name, eng::Rgba8 color) {
    eng::Object& face = Node(parent, name);
    Stretch(face);
    eng::ui::Image& image = face.AddComponent<eng::ui::Image>();
    image.SetBox(ButtonBox(color, 14.0f));
    image.raycastTarget = false;
    return face;
}

// The anchors give each slot an equal share of the holder's width, and the negative sizeDelta
// takes kGap off it, half at each side. If there were 4 slots in a 400 pixel holder, slot 0 would
// cover 5 to 95 and slot 1 105 to 195.
SupplyDropRowManager::SupplyDropItem BuildSlot(eng::Object& holder, int index) {
    SupplyDropRowManager::SupplyDropItem view;
    eng::Object& slot = Node(holder, "itemButton");
    eng::ui::RectTransform& rect = *slot.GetComponent<eng::ui::RectTransform>();
    const float n = SupplyDropRowManager::TotalAllowedSupplyDrops;
    rect.anchorMin = Vec2(static_cast<float>(index) / n, 0.0f);
    rect.anchorMax = Vec2(static_cast<float>(index + 1) / n, 1.0f);
    rect.pivot = Vec2(0.5f);
    rect.sizeDelta = Vec2(-kGap, 0.0f);
    rect.anchoredPosition = Vec2(0.0f);
    // The empty slot: a translucent ink box that still takes the press.
    eng::ui::Image& back = slot.AddComponent<eng::ui::Image>();
    back.SetBox(SlotBox(14.0f));
    // The one button of the slot, whatever its state: the faces and pictures above it ignore
    // presses, so these reach it.
    eng::ui::Button& button = slot.AddComponent<eng::ui::Button>();
    button.fieldName = "itemButton";
    view.itemButton = button;

    eng::Object& add = Node(slot, "addChestObject");
    Stretch(add);
    SlotPicture(add, "crate_slot_add.svg", Vec4(12.0f, 10.0f, 12.0f, 14.0f));
    view.addChestObject = add;

    // A crate: a blue face with the crate on it, the face turning green once it can be opened.
    eng::Object& crate = Node(slot, "crateObject");
    Stretch(crate);
    Face(crate, "Face", kNavigate);
    SlotPicture(crate, "crate_epic.svg", Vec4(12.0f, 18.0f, 12.0f, 28.0f));
    view.crateObject = crate;

    eng::Object& rarity = Node(slot, "rarityLabel");
    Place(rarity, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 5.0f), Vec2(60.0f, 20.0f));
    rarity.AddComponent<eng::ui::Image>().SetBox(PillBox(20.0f));
    eng::ui::Text& rarityText = Label(rarity, "Epic", 15.0f);
    rarityText.color = kPay;
    Stretch(rarityText.GetObject());
    view.rarityLabel = rarity;

    // Holds just a text and no face, so the crate object beneath has to stay active for the crate
    // to be seen. The speed-up object relies on it in the same way.
    eng::Object& unlock = Node(slot, "unlockNowObject");
    Stretch(unlock);
    view.tapUnlockTimerText = SlotLabel(unlock, "3H 00M", 19.0f, Vec4(4.0f, 0.0f, 4.0f, 10.0f));
    if (eng::ui::Text* t = view.tapUnlockTimerText.Get())
        t->settings.vAlign = eng::ui::VAlign::Bottom;

    eng::Object& speed = Node(slot, "speedUpObject");
    Stretch(speed);
    view.speedUpTimerText = SlotLabel(speed, "0M 0s", 17.0f, Vec4(4.0f, 0.0f, 4.0f, 12.0f));
    if (eng::ui::Text* t = view.speedUpTimerText.Get())
        t->settings.vAlign = eng::ui::VAlign::Bottom;
    eng::Object& gems = Pill(speed, "gem.svg", "1");
    // The pill hangs on the slot's bottom edge, and the positive 4 lowers it, so 4 of its 24
    // pixels stick out below.
    Place(gems, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 4.0f), Vec2(70.0f, 24.0f));
    view.speedUpGemsText = *gems.GetComponentInChildren<eng::ui::Text>(true);
    view.speedUpObject = speed;
    view.unlockNowObject = unlock;

    // Brings its own green face and a crate with the same insets as the blue one, so it covers the
    // crate object exactly and nothing has to be recoloured.
    eng::Object& open = Node(slot, "openObject");
    Stretch(open);
    Face(open, "Face", kGo);
    SlotPicture(open, "crate_epic.svg", Vec4(12.0f, 18.0f, 12.0f, 28.0f));
    SlotLabel(open, "Open", 22.0f, Vec4(4.0f, 0.0f, 4.0f, 10.0f)).settings.vAlign = eng::ui::VAlign::Bottom;
    Badge(open, "!");
    view.openObject = open;
    rarity.SetAsLastSibling(); // over the crate's face, whichever it is

    // Only addChestObject stays active, so a new slot reads as empty until its state is set.
    open.SetActive(false);
    speed.SetActive(false);
    unlock.SetActive(false);
    rarity.SetActive(false);
    crate.SetActive(false);
    return view;
}

} // namespace

SupplyDropRowManager& BuildSupplyDropRow(eng::Scene& scene, MenuWorld& world, eng::Object* hubHolder,
                                         eng::Object* endOfRunHolder) {
    // Not a screen: its own object, always active, so that its routine runs while a row shows.
    eng::Object& object = scene.CreateObject("SupplyDropRowManager");
    SupplyDropRowManager& row = object.AddComponent<SupplyDropRowManager>();
    row.world = &world;
    for (int i = 0; i < SupplyDropRowManager::TotalAllowedSupplyDrops; ++i) {
        // Either holder may be null; its array then keeps its default views. Where both are given,
        // index i means the same position in both rows.
        if (hubHolder)
            row.supplyDropItems[static_cast<size_t>(i)] = BuildSlot(*hubHolder, i);
        if (endOfRunHolder)
            row.supplyDropItemsDeathMenu[static_cast<size_t>(i)] = BuildSlot(*endOfRunHolder, i);
    }
    return row;
}

} // namespace fq
