// The item screen's information panel: the variant buttons, the ability bars, the equip, unlock
// and upgrade buttons, and the badges that say an upgrade is affordable.
#include "engine/core/culture.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/item_select_scrolling.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/sprite_manager.h"
#include "menus/widgets/star_row.h"
#include "shop/store/billing_instance.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/item_ids.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/save_enums.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <initializer_list>
#include <optional>

namespace fq {

namespace {

using Stage = OnboardingTutorialStage;

// Reference pixels a selected variant button stands above the others.
constexpr float kVariantRaise = 25.0f;

// The clamp keeps a bar within its frame when the ratio runs past its ends: 60 tokens towards 50
// gives 1.2, drawn as a full bar.
void Fill(const eng::Ref<eng::ui::Image>& image, float amount) {
    if (eng::ui::Image* i = image.Get())
        i->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// A colour of 0 counts as not set and leaves the image as it was, so fully transparent black
// cannot be applied through here.
void Tint(const eng::Ref<eng::ui::Image>& image, eng::Rgba8 colour) {
    if (eng::ui::Image* i = image.Get(); i && colour != 0)
        i->color = colour;
}

// Compares as plain ints, so the enumeration the ids come from is lost. Character and hoverboard
// ids are separate enumerations, which is why the callers test the tab before they ask.
template <class Ids> bool IsAmong(int id, std::initializer_list<Ids> ids) {
    for (Ids candidate : ids)
        if (id == static_cast<int>(candidate))
            return true;
    return false;
}

// One ability bar's icon (a member holding the icon's name) and label.
struct AbilityLine {
    // A pointer to a member rather than the name itself: the table is shared and constant, while
    // the icon names belong to the screen. SetEquipText resolves it with this->* when it fills the
    // bars.
    const std::string MenuItemSelect::*icon;
    const char* name;
};

// The ability bars of each tab, in the order of the items' four abilities; parachutes have none.
const std::array<std::vector<AbilityLine>, 4> kAbilityLines{{
    {{&MenuItemSelect::doubleCoinsSprite, "Double coins"},
     {&MenuItemSelect::magnetSprite, "Magnet"},
     {&MenuItemSelect::scoreDoublerSprite, "Score doubler"},
     {&MenuItemSelect::shieldSprite, "Shield"}},
    {{&MenuItemSelect::speedboostSprite, "Speed boost"},
     {&MenuItemSelect::recoverySprite, "Recovery"},
     {&MenuItemSelect::xpSprite, "XP bonus"}},
    {{&MenuItemSelect::ammoSprite, "Ammo"},
     {&MenuItemSelect::reloadSprite, "Reload"},
     {&MenuItemSelect::xpSprite, "XP bonus"}},
    {},
}};

// By tab: where the equipped item is saved, and the banner an upgrade shows.
void (*const kEquip[])(int) = {&SaveData::SetCharacterSelected, &SaveData::SetHoverboardSelected,
                               &SaveData::SetWeaponSelected, &SaveData::SetParachuteSelected};
// Both tables are indexed by the number of the current ItemSelectType, so their entries must stay
// in the order of that enumeration.
const char* const kUpgradedBanners[] = {"Character Upgraded!", "Hoverboard Upgraded!", "Weapon Upgraded!",
                                        "Parachute Upgraded!"};

} // namespace

// Fills in an item's pictures the first time it is needed, and passes null straight through so
// that lookups can be wrapped in it. Without a sprite manager the item comes back as it is, and a
// later call tries again because its sprite is still empty.
ItemDataBase* MenuItemSelect::Pictured(ItemDataBase* item) {
    if (item && item->ItemSprite().empty())
        if (const SpriteManager* sprites = SpriteManager::Manager())
            sprites->GiveItemPictures(item->MenuType(), *item);
    return item;
}

// --- the variant buttons ---

void MenuItemSelect::Variant::OnStart(MenuItemSelect& owner, int variation) {
    owner_ = &owner;
    // The index is what a click writes to PrevVariationSelected, so it must agree with
    // SetVariantSelectedOutline: 0 for common, 1 for rare, 2 for epic.
    variationIndex = variation;
    if (eng::ui::Button* button = variantButton.Get()) {
        if (const auto* rect = button->GetObject().GetComponent<eng::ui::RectTransform>())
            origPos = eng::Vec3(rect->anchoredPosition, 0.0f);
        // The handler holds this variant's address, so the variant must stay at the same place in
        // memory for as long as the subscription lasts.
        click_ = button->onClick.Subscribe([this] { VariantOnClick(); });
    }
}

// Points the button at another item, or hides it for null. The item is stored before the checks,
// so a hidden variant also forgets its old item and VariantOnClick ignores it.
void MenuItemSelect::Variant::Setup(ItemDataBase* item) {
    itemData = item;
    eng::ui::Button* button = variantButton.Get();
    if (!button)
        return;
    button->GetObject().SetActive(item != nullptr);
    if (!item)
        return;
    ShowStars(starsFront, starsBack, item->StarRating(), item->MaxStarRating());
    if (eng::ui::Image* icon = itemIcon.Get()) {
        const std::string& picture = item->VariationSprite();
        // An item without a variation picture of its own gets the general icon of its kind, so the
        // button is not left with the previous item's picture.
        icon->SetPicture(picture.empty() ? SpriteManager::KindIcon(item->MenuType()) : picture);
    }
    // A locked variant is drawn in greys (a little dimmed), its rarity's colour included.
    const bool unlocked = item->IsUnlocked();
    for (const auto& ref : greyscaleItems)
        if (eng::ui::Image* image = ref.Get()) {
            // Both cases set the material and the colour, because the same button is reused: a
            // variant that was grey for one item must get its colours back for an unlocked one.
            image->material = unlocked ? eng::UiMaterial::Plain : eng::UiMaterial::Greyscale;
            image->color = unlocked ? eng::PackRgba(255, 255, 255) : eng::PackRgba(200, 200, 200);
        }
}

// The position is worked out from origPos and not from where the button stands now, so selecting
// twice does not raise it twice. With an origPos y of 40, selected gives 15 and deselected gives
// 40 again. OnStart must have recorded origPos first.
void MenuItemSelect::Variant::SetSelected(bool selected) {
    eng::SetActive(selectedOutline, selected);
    // Raised: the interface's y points down.
    if (eng::ui::Button* button = variantButton.Get())
        if (auto* rect = button->GetObject().GetComponent<eng::ui::RectTransform>())
            rect->anchoredPosition =
                eng::Vec2(origPos) + (selected ? eng::Vec2(0.0f, -kVariantRaise) : eng::Vec2(0.0f));
}

void MenuItemSelect::Variant::VariantOnClick() {
    MenuItemSelect* screen = Instance();
    if (!screen || !itemData)
        return;
    // The index and the item change together, before the redraw: SetEquipText takes the item from
    // the screen's itemData and the raised button from PrevVariationSelected.
    screen->PrevVariationSelected = variationIndex;
    screen->itemData = itemData;
    if (ItemSelectScreenScrolling* carousel = screen->scrollingManager.Get())
        carousel->UpdateCentreMesh();
    screen->SetEquipText(0);
    screen->SetVariantSelectedOutline();
}

// --- the ability bars ---

void MenuItemSelect::AbilityStuff::SetAbility(const std::string& icon, const std::string& name, int maximum,
                                              int next, int current) {
    // SetEquipText hides every ability holder before it fills the ones the tab uses, so each
    // filled bar has to switch its holder on again.
    eng::SetActive(abilityHolder, true);
    if (eng::ui::Image* image = abilityIcon.Get())
        image->SetSvg(icon);
    SetText(abilityName, name);
    // The three bars share one scale, which makes them comparable with each other and between
    // abilities. On a scale of 10, a maximum of 8, a next value of 5 and a current value of 4 fill
    // 0.8, 0.5 and 0.4. The cast to float avoids an integer division that would give 0 for all of
    // them.
    const float full = static_cast<float>(MaxAbilityValue);
    Fill(abilityBarMax, static_cast<float>(maximum) / full);
    Fill(abilityBarNext, static_cast<float>(next) / full);
    Fill(abilityBarCurrent, static_cast<float>(current) / full);
}

void MenuItemSelect::AbilityStuff::NextAbilityBarSetActive(bool active) {
    eng::SetActive(abilityBarNext, active);
}

void MenuItemSelect::AbilityStuff::SetActive(bool active) {
    eng::SetActive(abilityHolder, active);
}

// --- the panel ---

bool MenuItemSelect::CanAffordUpgrade() {
    // Stops at the first tab with an affordable upgrade. Parachutes are in the list for
    // completeness; the search answers false for them.
    for (ItemSelectType type : {ItemSelectType::Characters, ItemSelectType::Hoverboards,
                                ItemSelectType::Weapons, ItemSelectType::Parachutes})
        if (CanAffordUpgrade(type))
            return true;
    return false;
}

// For callers that need only the yes or no: the id that was found is dropped.
bool MenuItemSelect::CanAffordUpgrade(ItemSelectType type) {
    int id = -1;
    return CanAffordUpgrade(type, id);
}

// Finds the first item in catalogue order that is unlocked, can be upgraded and costs no more than
// the coins in hand; a price equal to the coins counts. itemId is that item's id on true and -1 on
// false, whatever it held before.
bool MenuItemSelect::CanAffordUpgrade(ItemSelectType type, int& itemId) {
    itemId = -1;
    if (type == ItemSelectType::Parachutes || !world)
        return false;
    const int coins = SaveData::Coins();
    // Generic because each tab has its own catalogue pointer in the world. A catalogue that is
    // null is treated as having nothing to upgrade.
    const auto search = [&](const auto* catalogue) {
        if (!catalogue)
            return false;
        for (const auto& record : catalogue->Records())
            if (record->CanUpgrade() && record->GetPriceToUpgrade() <= coins && record->IsUnlocked()) {
                itemId = record->ItemId();
                return true;
            }
        return false;
    };
    switch (type) {
    case ItemSelectType::Characters:
        return search(world->characters);
    case ItemSelectType::Hoverboards:
        return search(world->hoverboards);
    case ItemSelectType::Weapons:
        return search(world->weapons);
    // Parachutes have already returned above; the case keeps the switch covering the same four
    // tabs as the rest of the panel.
    case ItemSelectType::Parachutes:
        break;
    }
    return false;
}

// Goes through the equip press, so an item that is unlocked by now gets equipped and the panel is
// redrawn. It shares that method's condition too: with the panel hidden or no item selected,
// nothing happens.
void MenuItemSelect::PostPurchaseSet() {
    EquipButtonOnClick();
}

// Sets all three every time, so the button that was raised before is lowered in the same call. An
// index outside 0 to 2 leaves none of them raised.
void MenuItemSelect::SetVariantSelectedOutline() {
    commonVariant.SetSelected(PrevVariationSelected == 0);
    rareVariant.SetSelected(PrevVariationSelected == 1);
    epicVariant.SetSelected(PrevVariationSelected == 2);
}

// Redraws the whole panel from itemData, the current tab and the saved state; the argument is
// ignored. Each area is first put back to hidden or default and then shows what applies, so
// anything that changes the item, its level or the currencies has to call this afterwards. It is
// not purely a drawing step, since it can also unlock the item.
void MenuItemSelect::SetEquipText(int /*id*/) {
    ItemDataBase* item = Pictured(itemData);
    if (!item)
        return;
    const ItemSelectType tab = currentSelectType_;
    // Without XP data the level counts as 0, so an item that waits for level 1 or more stays
    // locked.
    const int xpLevel = world && world->xp ? world->xp->XPLevel() : 0;
    const int id = item->ItemId();

    // Unlock on sight: the level it waits for has been reached. Its popup is not wanted here, and
    // the queue of popups is emptied with it.
    if (tab != ItemSelectType::Parachutes && !item->IsUnlocked() &&
        xpLevel >= item->Def().levelToEnableSupplyDrop &&
        !(tab == ItemSelectType::Characters && id == static_cast<int>(CharacterIDs::RedRobotMan))) {
        // Has to come before the texts, buttons and bars below, which read IsUnlocked again, so
        // that a new unlock shows in this same pass. RedRobotMan is left out because its progress
        // is counted in exo tokens, not in levels.
        item->Unlock(false, false, true);
        if (NMenuManager* manager = NMenuManager::Manager())
            manager->itemsUnlockedQueue.clear();
    }

    SetVariantSelectedOutline();
    SetText(nameText, item->Name());
    SetText(descriptionText, item->Def().description);
    SetText(rarityText, RarityName(item->Def().rarity));
    // The empty text clears the level left by the item shown before; a locked item has no level to
    // show.
    SetText(levelText, item->IsUnlocked() ? fmt::format("Level {}", item->Level()) : std::string());
    // The box, the token frame, the spotlight and the token bar take the rarity's colours.
    const int look = item->Def().rarity == Rarity::COMMON ? 0
                     : item->Def().rarity == Rarity::RARE ? 1
                     : item->Def().rarity == Rarity::EPIC ? 2
                                                          : -1;
    // A rarity outside the three gives -1 and keeps the colours already on the images.
    if (look >= 0) {
        const std::array<std::array<eng::Rgba8, 4>, 3> looks{{
            {rarityBoxCommonSprite, commonTokenFrame, commonColour, tokenSliderCommonSprite},
            {rarityBoxRareSprite, rareTokenFrame, rareColour, tokenSliderRareSprite},
            {rarityBoxEpicSprite, epicTokenFrame, epicColour, tokenSliderEpicSprite},
        }};
        // The columns follow the four Tint calls below: box, token frame, spotlight, token bar. A
        // new column needs its own call, and a new rarity needs a row and an index in the choice
        // above.
        const std::array<eng::Rgba8, 4>& colours = looks[static_cast<size_t>(look)];
        Tint(rarityBox, colours[0]);
        Tint(tokenFrame, colours[1]);
        Tint(spotlight, colours[2]);
        Tint(tokenBarFillImage, colours[3]);
    }
    const std::array<int, 3> family = item->Def().variantIDs;
    // One id of 0 or more is enough to set up all three buttons; a member whose lookup gives null
    // has its button hidden by Setup.
    if (family[0] >= 0 || family[1] >= 0 || family[2] >= 0) {
        commonVariant.Setup(Pictured(ItemOfTab(tab, family[0])));
        rareVariant.Setup(Pictured(ItemOfTab(tab, family[1])));
        epicVariant.Setup(Pictured(ItemOfTab(tab, family[2])));
    }

    // The equip area.
    eng::SetActive(equippedTick, false);
    // This starting state shows the equip button and nothing else; the cases below only change
    // what differs from it.
    eng::SetActive(coinsGemsPurchaseNowButton, false);
    eng::SetActive(equipButton, true);
    eng::SetActive(variationLockedObject, false);
    // The order matters: equipped is tested before unlocked, so the item in use says "Equipped"
    // and is not offered again.
    if (item->IsEquipped()) {
        eng::SetActive(equippedTick, true);
        SetText(equipText, "Equipped");
    } else if (item->IsUnlocked()) {
        SetText(equipText, "Equip");
    } else if (item->Def().unlockNowPrice) {
        // Only the lock: such an item is earned (by level, tokens or an event) or bought in the
        // event shop, never bought here.
        eng::SetActive(equipButton, false);
        eng::SetActive(variationLockedObject, true);
    } else {
        // Type 3, the plain store price, is also the choice when there is no remote configuration.
        const int buyType = world && world->remote ? world->remote->InstaBuyButtonType() : 3;
        // Types 3 and 4 show the item's store price; without a store product (the store not up
        // yet) there is no price to show and the button stays hidden.
        const WFIAP* product = BillingInstance::FindProduct(item->Def().iapType);
        // Type 2 needs no product because its label is fixed. Types 3 and 4 without a product, and
        // any other type, fall through to the last case, which hides the button.
        if (buyType == 4 && product)
            SetText(equipText, product->priceNoSymbol);
        else if (buyType == 3 && product)
            SetText(equipText, product->price);
        else if (buyType == 2)
            SetText(equipText, "BUY");
        else
            eng::SetActive(equipButton, false);
    }

    // The ability bars.
    const bool unlocked = item->IsUnlocked();
    // Every holder is hidden first because tabs use different numbers of bars: going from
    // characters with four to weapons with three must not leave the fourth showing. The next-level
    // bar is for unlocked items only.
    for (AbilityStuff& ability : abilities) {
        ability.NextAbilityBarSetActive(unlocked);
        ability.SetActive(false);
    }
    // Each ability's last level's, next level's and current value, in the tab's order.
    const std::array<std::array<int, 3>, 4> stats{{
        {item->GetAbilityOneMaxStat(), item->GetAbilityOneNextStat(), item->GetAbilityOneStat()},
        {item->GetAbilityTwoMaxStat(), item->GetAbilityTwoNextStat(), item->GetAbilityTwoStat()},
        {item->GetAbilityThreeMaxStat(), item->GetAbilityThreeNextStat(), item->GetAbilityThreeStat()},
        {item->GetAbilityFourMaxStat(), item->GetAbilityFourNextStat(), item->GetAbilityFourStat()},
    }};
    const std::vector<AbilityLine>& lines = kAbilityLines[static_cast<size_t>(tab)];
    // The index ties the line, the bar and the row of stats together, so the tab's first line
    // shows ability one. The abilities container must hold at least as many entries as the longest
    // list, which is four.
    for (size_t i = 0; i < lines.size(); ++i)
        abilities[i].SetAbility(this->*lines[i].icon, lines[i].name, stats[i][0], stats[i][1], stats[i][2]);

    // The stars.
    ShowStars(abilityStarArray, abilityStarBackArray, item->StarRating(), item->MaxStarRating());
    // The tutorial has its own copy of the stars, filled only during this stage.
    // UpgradeItemOnClick relies on this by redrawing before it moves the stage on.
    if (SaveData::OnboardingStageEnum() == Stage::HoverboardSelectForceUpgrade)
        ShowStars(tutorialStarFrontArray, tutorialStarBackArray, item->StarRating(), item->MaxStarRating());

    if (eng::ui::Image* icon = itemIcon.Get()) {
        const std::string& token = item->TokenSprite();
        // Items without a token picture share the one of their tab.
        icon->SetPicture(token.empty() ? tokenSprites[static_cast<size_t>(tab)] : token);
    }

    // The progress area.
    for (const eng::Ref<eng::Object>* holder : {&tokenCharacterDataHolder, &levelLockedHolder,
                                                &getWithTokensHolder, &maxLevelHolder, &upgradeButtonShine})
        eng::SetActive(*holder, false);
    // Everything in the progress area is off from here; each case below switches on just its own
    // parts.
    eng::SetActive(tokenFrame, false);
    eng::SetActive(upgradeButton, false);
    // Parachutes have no upgrades, so they are shown as being at the maximum, and the return skips
    // the token and price logic.
    if (tab == ItemSelectType::Parachutes) {
        eng::SetActive(tokenFrame, true);
        eng::SetActive(maxLevelHolder, true);
        return;
    }
    const int tokens = item->Tokens(), needed = item->TokensToUpgradeLevel();
    // The test for 0 avoids a division by zero when no tokens are needed. With 30 of 50 tokens the
    // bar fills 0.6; with 60 of 50 it is full while the text still reads 60/50.
    Fill(getWithTokensSlider, needed != 0 ? static_cast<float>(tokens) / static_cast<float>(needed) : 0.0f);
    SetText(getWithTokensSliderText, fmt::format("{}/{}", tokens, needed));
    const auto levelLocked = [&](const char* pre, const std::string& level) {
        eng::SetActive(levelLockedHolder, true);
        SetText(levelLockedPreText, pre);
        SetText(levelLockedText, level);
    };
    const bool seasonalBoard = tab == ItemSelectType::Hoverboards &&
                               IsAmong(id, {HoverboardIDs::BananamanBoard, HoverboardIDs::FishmanBoard,
                                            HoverboardIDs::TomatomanBoard});
    const bool seasonalCharacter =
        tab == ItemSelectType::Characters &&
        IsAmong(id, {CharacterIDs::Bananaman, CharacterIDs::Fishman, CharacterIDs::Tomatoman});
    // The special cases come before the general level test, since otherwise a seasonal item whose
    // level is not reached would show the ordinary unlock level instead of its event level.
    if (!unlocked && seasonalBoard) {
        levelLocked("Season Event Level", "10");
    } else if (!unlocked && tab == ItemSelectType::Characters &&
               id == static_cast<int>(CharacterIDs::RedRobotMan)) {
        eng::SetActive(tokenCharacterDataHolder, true);
        // The goal of 100 stands both here and in the text below, and the two must agree: 37
        // tokens fill 0.37 and read 37/100.
        Fill(tokenCharacterSlider, static_cast<float>(SaveData::ExoTokens()) / 100.0f);
        SetText(tokenCharacterSliderText, fmt::format("{}/{}", SaveData::ExoTokens(), 100));
        // Overrides the equip area chosen earlier, which may have shown a price: this character is
        // collected, so only the lock remains.
        eng::SetActive(equipButton, false);
        eng::SetActive(variationLockedObject, true);
    } else if (!unlocked && seasonalCharacter) {
        levelLocked("Season Event Level", "30");
    } else if (!unlocked && xpLevel < item->Def().levelToEnableSupplyDrop) {
        levelLocked("Unlock at level", fmt::format("{}", item->Def().levelToEnableSupplyDrop));
    } else if (!unlocked) {
        eng::SetActive(getWithTokensHolder, true);
    } else {
        eng::SetActive(tokenFrame, true);
        // The onboarding's forced upgrade is paid in coins whatever the tokens, so its button
        // shows the price even when the screen's own upgrade is not offered.
        const std::string price = eng::culture::FormatThousands(item->GetPriceToUpgrade());
        SetText(tutorialUpgradeCostText, price);
        // Three cases for an unlocked item: ready to upgrade shows the price button, the last
        // level shows the maximum sign, and anything else is still short of tokens and shows their
        // progress.
        if (item->CanUpgrade()) {
            eng::SetActive(upgradeButton, true);
            SetText(upgradeButtonText, price);
            // The same comparison as in CanAffordUpgrade, so the shine and the badges agree when
            // the coins match the price exactly.
            if (SaveData::Coins() >= item->GetPriceToUpgrade())
                eng::SetActive(upgradeButtonShine, true);
        } else if (item->Level() >= item->MaxLevel()) {
            eng::SetActive(maxLevelHolder, true);
        } else {
            eng::SetActive(getWithTokensHolder, true);
        }
    }
}

// Equips an item the player has, or starts a store purchase for a locked character. Locked items
// of the other tabs only cause a redraw.
void MenuItemSelect::EquipButtonOnClick() {
    ItemDataBase* item = itemData;
    if (!IsPanelShowing() || !item)
        return;
    if (item->IsEquipped() || item->IsUnlocked()) {
        // Pressing again on the equipped item saves the same choice once more but is not logged as
        // a new equip.
        if (!item->IsEquipped())
            Log("ItemEquip", "Item_Equipped", ItemDataBase::CleanedName(item->Name(), false));
        kEquip[static_cast<size_t>(currentSelectType_)](item->ItemId());
    } else if (currentSelectType_ == ItemSelectType::Characters) {
        // A locked character is bought from the store; its grant unlocks and equips it.
        if (WFIAP* product = BillingInstance::FindProduct(item->Def().iapType))
            BillingInstance::RequestPurchase(*product);
    }
    SetEquipText(0);
}

void MenuItemSelect::UnlockNowOnClick() {
    ItemDataBase* item = itemData;
    if (!item || !item->Def().unlockNowPrice)
        return;
    // Outside the parachute tab the sign of the price names the currency: 500 costs 500 coins and
    // -250 costs 250 gems. Parachute prices are compared with the event tokens.
    const int price = *item->Def().unlockNowPrice;
    if (currentSelectType_ == ItemSelectType::Parachutes) {
        if (SaveData::EventTokens() >= price)
            item->Unlock(true, true, false);
    } else if (NMenuManager* manager = NMenuManager::Manager()) {
        const bool coins = price > 0;
        const int amount = std::abs(price);
        // The check comes before the subtraction, so the balance cannot fall below zero.
        if (manager->CanAfford(coins, amount, true)) {
            if (coins)
                SaveData::SetCoins(SaveData::Coins() - amount);
            else
                SaveData::SetGems(SaveData::Gems() - amount);
            // The price is taken: an item still short of its first step's tokens is unlocked by
            // the purchase itself rather than left locked.
            item->CompleteBuyNow(true);
        }
    }
    SetEquipText(0);
}

// Has two paths: the onboarding lesson, which skips the token and coin checks and moves the
// tutorial on, and the ordinary upgrade, which needs both.
void MenuItemSelect::UpgradeItemOnClick() {
    ItemDataBase* item = itemData;
    if (!item)
        return;
    if (currentSelectType_ == ItemSelectType::Hoverboards &&
        SaveData::OnboardingStageEnum() == Stage::HoverboardSelectForceUpgrade) {
        // The lesson's upgrade is always paid, as far as the coins go.
        SaveData::SetCoins(std::max(0, SaveData::Coins() - item->GetPriceToUpgrade()));
        // With 120 coins and a price of 500 the balance has just become 0 instead of -380, and the
        // upgrade still goes ahead, so the lesson cannot get stuck for lack of coins.
        item->Upgrade(false);
        // Must come before the stage changes: the tutorial's stars are redrawn only while the
        // stage is still HoverboardSelectForceUpgrade, and would otherwise keep the old rating.
        SetEquipText(0);
        SaveData::SetOnboardingStageEnum(Stage::ForcePlay);
        eng::SetActive(onboardingUpgradeTutorialHolder, false);
        eng::SetActive(onboardingPlayTutorialHolder, true);
        // Worked out after the payment, because the coins just spent may have been what made
        // another board affordable.
        eng::SetActive(boardsExclamation, CanAffordUpgrade(ItemSelectType::Hoverboards));
        Log("Onboarding", "value", "UpgradeButton_2");
        // Without this return the same press could go on to the ordinary path and pay for a second
        // upgrade.
        return;
    }
    // Only an item with the tokens of its next level shows the button; a press that comes
    // anyway (the driver, a double tap after the last level) changes nothing.
    if (!item->CanUpgrade())
        return;
    NMenuManager* manager = NMenuManager::Manager();
    // Read once, before the upgrade changes the level, so the amount checked is the amount taken.
    const int price = item->GetPriceToUpgrade();
    if (!manager || !manager->CanAfford(true, price, true))
        return;
    SaveData::SetCoins(SaveData::Coins() - price);
    item->Upgrade(false);
    SetEquipText(0);
    manager->ShowItemUpgradeAnim(kUpgradedBanners[static_cast<size_t>(currentSelectType_)]);
    // Comes last, since both the coins and this item's level have changed and either can decide
    // whether a badge still applies.
    RefreshBadges();
}

} // namespace fq
