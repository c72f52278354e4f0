// The shop's power-up section: four permanent upgrades of seven levels each, bought with coins
// at one shared price table, and the consumables (super boost, score multiplier, mystery box).
#include "engine/core/culture.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/widgets/expand_drop.h"
#include "services/platform/wf_firebase.h"
#include "shop/screen/menu_shop.h"
#include "state/game_constants.h"
#include "state/save_data.h"

#include <fmt/format.h>

namespace fq {

namespace {

// Gives a format pattern, not a finished name: PurchaseItem puts the new level into it, so a
// Double Jump upgrade from level 2 to 3 is logged as "DoubleJump_3". As the pattern is picked at
// run time it has to pass through fmt::runtime, and it must keep to one placeholder because one
// argument is supplied.
const char* AnalyticsName(MenuShop::ItemType type) {
    switch (type) {
    case MenuShop::ItemType::DoubleJump:
        return "DoubleJump_{}";
    case MenuShop::ItemType::XPTokens:
        return "XPToken_{}";
    case MenuShop::ItemType::LlamaRocket:
        return "LlamaRocket_{}";
    case MenuShop::ItemType::Magnet:
        return "Magnet_{}";
    }
    return "";
}

// Relies on the four kinds being numbered 0 to 3. A kind added after them needs a higher bound
// here as well as a case in each switch, or PurchaseItem turns it away.
bool KnownType(MenuShop::ItemType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 3;
}

} // namespace

// The number of upgrades already bought, so 0 means none and the same number is the index of the
// next price. An unknown type also reads as 0.
int MenuShop::UpgradeLevel(ItemType type) {
    switch (type) {
    case ItemType::DoubleJump:
        return SaveData::DoubleJumpUpgradeLevel();
    case ItemType::XPTokens:
        return SaveData::XpPickupUpgradeLevel();
    case ItemType::LlamaRocket:
        return SaveData::PinataRocketUpgradeLevel();
    case ItemType::Magnet:
        return SaveData::MagnetUpgradeLevel();
    }
    return 0;
}

// Stores the level as given; keeping it in range is up to the caller. PurchaseItem passes 1 to
// kUpgradeLevels.
void MenuShop::SetUpgradeLevel(ItemType type, int level) {
    switch (type) {
    case ItemType::DoubleJump:
        SaveData::SetDoubleJumpUpgradeLevel(level);
        break;
    case ItemType::XPTokens:
        SaveData::SetXpPickupUpgradeLevel(level);
        break;
    case ItemType::LlamaRocket:
        SaveData::SetPinataRocketUpgradeLevel(level);
        break;
    case ItemType::Magnet:
        SaveData::SetMagnetUpgradeLevel(level);
        break;
    }
}

std::string MenuShop::UpgradeEffectText(ItemType type, int level) {
    // A whole number of seconds shows no decimals: "10 s", "11.5 s".
    const auto seconds = [](float value) {
        // Rounding comes before the trim, so 11.96 turns into "12.0" and then "12". The length
        // test keeps the unsigned subtraction from wrapping on a very short text.
        std::string text = eng::culture::FormatFixed(value, 1);
        if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
            text.resize(text.size() - 2);
        return text + " s";
    };
    // The magnet's value is time added to a pick-up, hence the plus sign; the other two timed
    // kinds show a full duration.
    switch (type) {
    case ItemType::DoubleJump:
        return seconds(GameConstants::AtShopLevel(GameConstants::DoubleJumpValue, level));
    case ItemType::XPTokens:
        return eng::culture::FormatThousands(
                   GameConstants::AtShopLevel(GameConstants::XpPickupValue, level)) +
               " XP";
    case ItemType::LlamaRocket:
        return seconds(GameConstants::AtShopLevel(GameConstants::PinataRocketValue, level));
    case ItemType::Magnet:
        return "+" + seconds(GameConstants::AtShopLevel(GameConstants::MagnetValue, level));
    }
    return "";
}

// Works out price and maxLevel from the saved level and redraws the row. SetCanPurchase reads both
// fields, so this has to run first whenever the level may have changed.
void MenuShop::ShopPowerup::SetPriceAndDescription() {
    maxLevel = false;
    // An entry of unknown type has no saved level, so it shows the price it already holds with no
    // pips lit, and the accordion's faces are left alone.
    if (!KnownType(itemType)) {
        SetText(priceText, eng::culture::FormatThousands(price));
        SetText(summaryPriceText, eng::culture::FormatThousands(price));
        if (eng::ui::Image* fill = upgradeLevelFill.Get())
            fill->fillAmount = 0.0f;
        return;
    }
    // A negative saved level counts as 0 to keep the price index valid. With two levels bought,
    // index 2 gives the price of the third; once all are bought, price keeps its earlier value and
    // maxLevel tells readers to ignore it.
    const int level = std::max(0, UpgradeLevel(itemType));
    if (level < kUpgradeLevels)
        price = GameConstants::CoinPriceValue[static_cast<size_t>(level)];
    else
        maxLevel = true;
    // Level 3 of 7 gives about 0.43. The cap holds the strip at full if the saved level is above
    // the maximum.
    if (eng::ui::Image* fill = upgradeLevelFill.Get())
        fill->fillAmount = std::min(1.0f, static_cast<float>(level) / kUpgradeLevels);
    SetText(priceText, maxLevel ? "Max" : eng::culture::FormatThousands(price));

    // The accordion row's faces.
    if (PanelExpand* row = panel.Get())
        row->isFullyUpgraded = maxLevel;
    SetText(summaryPriceText, eng::culture::FormatThousands(price));
    if (eng::Object* holder = summaryPriceHolder.Get())
        holder->SetActive(!maxLevel);
    if (eng::Object* mark = maxLevelMark.Get())
        mark->SetActive(maxLevel);
    // The next level is looked up only below the maximum, so level + 1 goes no higher than
    // kUpgradeLevels.
    SetText(effectText, maxLevel ? "Fully upgraded: " + UpgradeEffectText(itemType, level)
                                 : "Now " + UpgradeEffectText(itemType, level) + "  <color=#2f8a12>Next " +
                                       UpgradeEffectText(itemType, level + 1) + "</color>");
}

// Tests maxLevel too, because price is out of date once the last level is bought.
void MenuShop::ShopPowerup::SetCanPurchase() {
    if (eng::Object* mark = exclamationMark.Get())
        mark->SetActive(price < SaveData::Coins() && !maxLevel);
}

// Raising the event reaches PurchaseItem through the subscription made in OnStartPowerups, and the
// redraw relies on the purchase being finished by then. A refused purchase just redraws the same
// values. The callbacks come last because the coins spent can put other rows out of reach.
void MenuShop::ShopPowerup::BuyButtonOnClick(MenuShop& shop) {
    purchaseItem.Raise(itemType);
    SetPriceAndDescription();
    // An empty callback is skipped, since calling an empty std::function throws.
    for (size_t i = 0; i < shop.ResetExclamationMarks.size(); ++i)
        if (shop.ResetExclamationMarks[i])
            shop.ResetExclamationMarks[i]();
}

// Meant to run once per shop: a second run would subscribe the handlers again, and one press could
// then buy two levels.
void MenuShop::OnStartPowerups() {
    Bind(superboostBuyButton, [this] { SuperBoostBuyOnClick(); });
    Bind(scoreMultiplierBuyButton, [this] { ScoreMultiplierBuyOnClick(); });
    Bind(mysteryBoxBuyButton, [this] { MysteryBoxBuyOnClick(); });
    ResetExclamationMarks.push_back([this] { SetExclamationMarks(); });
    for (ShopPowerup& entry : PowerupItems) {
        // The handler keeps this address, so PowerupItems must not be moved or resized afterwards.
        // The subscriptions are held in the entry itself.
        ShopPowerup* e = &entry;
        if (eng::ui::Button* button = entry.buyButton.Get())
            entry.subscriptions_.push_back(
                button->onClick.Subscribe([this, e] { e->BuyButtonOnClick(*this); }));
        entry.subscriptions_.push_back(
            entry.purchaseItem.Subscribe([this](ItemType type) { PurchaseItem(type); }));
        entry.SetPriceAndDescription();
    }
    SetText(superboostCostText, eng::culture::FormatThousands(kSuperBoostPrice));
    SetText(scoreMultiplierCostText, eng::culture::FormatThousands(kScoreMultiplierPrice));
    SetText(mysteryBoxCostText, eng::culture::FormatThousands(kMysteryBoxPrice));
}

// Refreshes the marks against the current coins, using the prices from the last
// SetPriceAndDescription, which OnStartPowerups ran for each entry.
void MenuShop::OnShowPowerups() {
    UpdateConsumablesAmountText();
    IMenu::Show(true);
    for (ShopPowerup& entry : PowerupItems)
        entry.SetCanPurchase();
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Upgrades_Menu");
}

// Reads the level and price afresh instead of trusting the entry's displayed ones. At level 2 it
// charges CoinPriceValue[2], stores level 3 and logs that level.
void MenuShop::PurchaseItem(ItemType type) {
    if (!KnownType(type))
        return;
    const int level = UpgradeLevel(type);
    // Has to come before the price lookup, as the level is used as an index.
    if (level >= kUpgradeLevels || level < 0)
        return;
    const int price = GameConstants::CoinPriceValue[static_cast<size_t>(level)];
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager || !manager->CanAfford(true, price, true))
        return;
    SaveData::SetCoins(SaveData::Coins() - price);
    SetUpgradeLevel(type, level + 1);
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("PickupUpgrade", "Pickup_Name_Level",
                                               fmt::format(fmt::runtime(AnalyticsName(type)), level + 1));
}

// Leaves prices as they are: a purchase changes the price of its own row only, and
// BuyButtonOnClick has redrawn that one already.
void MenuShop::SetExclamationMarks() {
    for (ShopPowerup& entry : PowerupItems)
        entry.SetCanPurchase();
}

// Works out prices first, so the answer does not depend on the shop having been opened. It stops
// at the first lit mark, which leaves the later entries unrefreshed by this call.
bool MenuShop::CanShowExclamation() {
    for (ShopPowerup& entry : PowerupItems) {
        entry.SetPriceAndDescription();
        entry.SetCanPurchase();
        if (const eng::Object* mark = entry.exclamationMark.Get(); mark && mark->ActiveSelf())
            return true;
    }
    return false;
}

// Nothing is charged or added without a manager to confirm the price. Unlike the upgrades, a
// consumable has no maximum here and its price stays the same.
void MenuShop::SuperBoostBuyOnClick() {
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager || !manager->CanAfford(true, kSuperBoostPrice, true))
        return;
    SaveData::SetCoins(SaveData::Coins() - kSuperBoostPrice);
    SaveData::SetSuperBoost(SaveData::SuperBoost() + 1);
    UpdateConsumablesAmountText();
}

void MenuShop::ScoreMultiplierBuyOnClick() {
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager || !manager->CanAfford(true, kScoreMultiplierPrice, true))
        return;
    SaveData::SetCoins(SaveData::Coins() - kScoreMultiplierPrice);
    SaveData::SetScoreMultiplier(SaveData::ScoreMultiplier() + 1);
    UpdateConsumablesAmountText();
}

// A box is not kept in stock: it is paid for and its menu opens at once, so there is no amount to
// store or redraw.
void MenuShop::MysteryBoxBuyOnClick() {
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager || !manager->CanAfford(true, kMysteryBoxPrice, true))
        return;
    SaveData::SetCoins(SaveData::Coins() - kMysteryBoxPrice);
    manager->DisplayMysteryBoxMenu();
}

// The size tag stays open to the end of the text, so the number is drawn at one and a half times
// the size of the "x".
void MenuShop::UpdateConsumablesAmountText() {
    SetText(superboostAmountText, "x<size=150%>" + eng::culture::FormatThousands(SaveData::SuperBoost()));
    SetText(scoreMultiplierAmountText,
            "x<size=150%>" + eng::culture::FormatThousands(SaveData::ScoreMultiplier()));
}

} // namespace fq
