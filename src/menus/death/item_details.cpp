/*
 * Fills an item's panel from its ItemDataBase and buys its next level with coins. Setup draws
 * everything from the item and keeps the pointer in thisData; UpgradeOnClick later spends coins on
 * that same item and runs Setup again to show the result. Start wires the two buttons to their
 * handlers, which do nothing until world is set and has a manager.
 */
#include "menus/death/item_details.h"

#include "engine/core/culture.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/sprite_manager.h"
#include "menus/widgets/star_row.h"
#include "state/items/item_data_base.h"
#include "state/save_data.h"

#include <fmt/format.h>

namespace fq {

void ItemDetails::Start() {
    if (eng::ui::Button* b = upgradeButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { UpgradeOnClick(); }));
    if (eng::ui::Button* b = supplyDropButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { SupplyDropOnClick(); }));
}

void ItemDetails::Setup(ItemDataBase* data) {
    thisData = data;
    if (!data)
        return;
    // An empty item picture is taken to mean that the item's pictures are not set yet, so they are
    // asked for before the token picture is read below.
    if (data->ItemSprite().empty())
        if (const SpriteManager* sprites = SpriteManager::Manager())
            sprites->GiveItemPictures(data->MenuType(), *data);
    if (eng::ui::Image* i = iconImage.Get())
        if (!data->TokenSprite().empty())
            i->SetPicture(data->TokenSprite());
    if (eng::ui::Text* t = nameText.Get())
        t->SetLiteral(data->Name());

    // A rarity outside these three leaves the pointer null, and the colours and text then keep
    // what they had before.
    const char* rarity = nullptr;
    eng::Rgba8 colour = 0;
    switch (data->Def().rarity) {
    case Rarity::EPIC:
        rarity = "Epic", colour = epicColour;
        break;
    case Rarity::RARE:
        rarity = "Rare", colour = rareColour;
        break;
    case Rarity::COMMON:
        rarity = "Common", colour = commonColour;
        break;
    default:
        break;
    }
    if (rarity) {
        for (const eng::Ref<eng::ui::Image>& image : {rarityLabel, iconHolder, tokenSliderFill})
            if (eng::ui::Image* i = image.Get())
                i->color = colour;
        if (eng::ui::Text* t = rarityText.Get())
            t->SetText(rarity);
    }

    ShowStars(starsFront, starsBack, data->StarRating(), data->MaxStarRating());

    const int tokens = data->Tokens(), needed = data->TokensToUpgradeLevel();
    // With nothing needed the bar is full, which also avoids dividing by zero; otherwise 5 tokens
    // of 20 fill 0.25 of it.
    if (eng::ui::Slider* slider = tokenSlider.Get())
        slider->SetValue(needed > 0 ? static_cast<float>(tokens) / static_cast<float>(needed) : 1.0f, false);
    if (eng::ui::Text* t = tokenSliderText.Get())
        t->SetText(fmt::format("{0}/{1}", tokens, needed));

    // The button takes the place of the token bar, so only one of the two is switched on at a
    // time.
    const bool canUpgrade = data->CanUpgrade();
    if (eng::ui::Button* b = upgradeButton.Get())
        b->GetObject().SetActive(canUpgrade);
    if (eng::ui::Slider* slider = tokenSlider.Get())
        slider->GetObject().SetActive(!canUpgrade);
    if (canUpgrade)
        if (eng::ui::Text* t = upgradeCostText.Get())
            t->SetText(eng::culture::FormatThousands(data->GetPriceToUpgrade()));
}

void ItemDetails::UpgradeOnClick() {
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!thisData || !manager)
        return;
    // The price is read once, before Upgrade can change it, so the sum checked is the sum taken.
    const int price = thisData->GetPriceToUpgrade();
    if (!manager->CanAfford(true, price, true))
        return;
    SaveData::SetCoins(SaveData::Coins() - price);
    thisData->Upgrade(false);
    Setup(thisData);
    manager->ShowItemUpgradeAnim("Character Upgraded");
}

void ItemDetails::SupplyDropOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->DisplaySupplyDropMenu();
}

} // namespace fq
