/*
 * Builds the list of store products on first use and ties to each one the function that pays it
 * out. Coin and gem packs add to the saved balance. Early unlocks, the pre-registration gift and
 * the trial bundle work on the item records, while value packs and item packs pass their store id
 * to the shop screen. Grants look up the connected services when they run, not when the list is
 * built, so Connect may come before or after the first call of Data. Each grant also records in
 * the save data that a purchase was made.
 */
#include "shop/store/iap_data.h"

#include "engine/core/log.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/menu_item_select.h"
#include "shop/screen/menu_shop.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"

#include <array>
#include <fmt/format.h>

namespace fq {

namespace {

// One shared record, created empty on the first call and handed out by reference: Connect writes
// to it and the grants read it. Until Connect is called, its pointers are all null.
IAPGrantServices& Connected() {
    static IAPGrantServices services;
    return services;
}

// A connected manager wins over the scene's own. The result can still be null, so callers test it
// before use.
NMenuManager* Menus() {
    return Connected().manager != nullptr ? Connected().manager : NMenuManager::Manager();
}

// False when no game is connected. The early unlocks and the trial bundle then leave the player's
// selections alone and empty the unlock queue.
bool PurchasingProduct() {
    return Connected().game != nullptr && Connected().game->PurchasingProduct;
}

void ClearUnlockQueue() {
    if (NMenuManager* menus = Menus())
        menus->itemsUnlockedQueue.clear();
}

void GrantCoins(int amount) {
    SaveData::AddCoins(amount);
    SaveData::SetIapPurchased(true);
}

// Reads the balance and writes back the sum, so 40 gems held and a pack of 100 leave 140.
void GrantGems(int amount) {
    SaveData::SetGems(SaveData::Gems() + amount);
    SaveData::SetIapPurchased(true);
}

void GrantPreRegistration() {
    if (CharacterData* characters = Connected().characters)
        if (CharacterRecord* chicken = characters->GetDataForID(2)) {
            // The check guards the read of entry 0. With an empty table the tokens stay as they
            // are and Upgrade is still called.
            if (!chicken->Def().tokensToUpgrade.empty())
                chicken->SetTokens(chicken->Def().tokensToUpgrade[0]);
            chicken->Upgrade(false);
        }
    // Comes after the upgrade, so that entries it may have queued are dropped as well.
    ClearUnlockQueue();
    SaveData::SetIapPurchased(true);
}

void GrantEarlyUnlock(int characterId) {
    // Read once, before the unlock, so that the unlock and the branch below act on the same
    // answer.
    const bool purchasing = PurchasingProduct();
    if (CharacterData* characters = Connected().characters)
        if (CharacterRecord* character = characters->GetDataForID(characterId))
            character->Unlock(purchasing, false, true);
    if (purchasing)
        SaveData::SetCharacterSelected(characterId);
    else
        ClearUnlockQueue();
    SaveData::SetIapPurchased(true);
    if (NMenuManager* menus = Menus())
        if (MenuItemSelect* items = menus->menuItemSelect.Get())
            items->PostPurchaseSet();
}

// The special-offer table decides what the product holds; the shop screen pays it out.
void GrantSpecialOffer(const std::string& storeId) {
    // Set before the shop screen is looked up, so the mark does not depend on that screen being
    // there.
    SaveData::SetIapPurchased(true);
    if (MenuShop* shop = MenuShop::Instance())
        shop->RedeemSpecialOfferPurchase(storeId);
    else
        eng::Log::Error("IAPData:: no shop screen to redeem " + storeId);
}

void GrantTrialBundle() {
    // Older entries go before the three unlocks, so they cannot mix with what those may queue.
    ClearUnlockQueue();
    const IAPGrantServices& s = Connected();
    // The three items are granted independently: a missing table or record skips that item and the
    // others still go through.
    if (s.characters != nullptr)
        if (CharacterRecord* character = s.characters->GetDataForID(3))
            character->Unlock(false, false, true);
    if (s.hoverboards != nullptr)
        if (HoverboardRecord* board = s.hoverboards->GetDataForID(9))
            board->Unlock(false, false, true);
    if (s.weapons != nullptr)
        if (WeaponRecord* gun = s.weapons->GetDataForID(4))
            gun->Unlock(false, false, true);
    NMenuManager* menus = Menus();
    if (PurchasingProduct()) {
        SaveData::SetCharacterSelected(3);
        SaveData::SetHoverboardSelected(9);
        SaveData::SetWeaponSelected(4);
        if (menus != nullptr) {
            menus->ClearToMainMenu(false, false);
            menus->StackNextItemUnlockedMenu(true);
            // With no popup to show, the hub comes back rather than an empty screen.
            if (menus->ScreenNames().empty())
                menus->ClearToMainMenu(true, false);
        }
    } else {
        // Outside a purchase, entries the unlocks above may have queued are dropped before the hub
        // is shown.
        ClearUnlockQueue();
        if (menus != nullptr)
            menus->ClearToMainMenu(true, false);
    }
    SaveData::SetIapPurchased(true);
}

WFIAP Make(std::string name, std::string displayName, std::string storeId, StoreProductType type,
           IAPType iapType, int currencyGained, std::function<void()> grant) {
    WFIAP iap; // price, priceNoSymbol "Buy" and currencyGained -1 until set
    iap.name = std::move(name);
    iap.displayName = std::move(displayName);
    iap.type = type;
    iap.iapType = iapType;
    iap.currencyGained = currencyGained;
    // Copied here and moved on the next line. In the opposite order androidSKU would be copied
    // from a string already moved away.
    iap.androidSKU = storeId;
    iap.iOSSKU = std::move(storeId);
    iap.amazonSKU.clear();
    iap.onPurchase = std::move(grant);
    return iap;
}

constexpr auto C = StoreProductType::Consumable;
constexpr auto N = StoreProductType::NonConsumable;

// One row of kEarlyUnlocks. The character's id is not stored, because it is the row's index:
// moving a row would make its product unlock a different character.
struct Unlock {
    const char* name;
    const char* displayName;
    const char* storeId;
    IAPType type;
};

// The early unlocks of characters 0 to 10, in order.
constexpr std::array<Unlock, 11> kEarlyUnlocks = {{
    {"ChadUnlockEarly", "Chad Unlock", "fqy.chad", IAPType::ManEarlyUnlock},
    {"LauraUnlockEarly", "Laura Unlock", "fqy.laura", IAPType::GirlEarlyUnlock},
    {"ChickenUnlockEarly", "Chick-Hen Unlock", "fqy.chicken", IAPType::ChickenEarlyUnlock},
    {"ArmstrongUnlockEarly", "Armstrong Unlock", "fqy.armstrong", IAPType::TankEarlyUnlock},
    {"TracyUnlockEarly", "Tracy Unlock", "fqy.tracy", IAPType::PufferGirlEarlyUnlock},
    {"DeadsnookerUnlockEarly", "Deadsnooker Unlock", "fqy.merc", IAPType::RedRobotManEarlyUnlock},
    {"Ram-DohUnlockEarly", "Ram-Doh Unlock", "fqy.ram", IAPType::ManMilitiaEarlyUnlock},
    {"NeonUnlockEarly", "Neon Unlock", "fqy.neon", IAPType::GirlPinkHairEarlyUnlock},
    {"ClaireBaireUnlockEarly", "Claire Baire Unlock", "fqy.claire", IAPType::BearOnesieEarlyUnlock},
    {"ExoUnlockEarly", "Exo Unlock", "fqy.exo", IAPType::RobotManEarlyUnlock},
    {"ScratchUnlockEarly", "Scratch Unlock", "fqy.scratch", IAPType::PsychoBearEarlyUnlock},
}};

// Gems of the special offer that each value pack matches, tier 1 to 6, multi 2 to 5.
constexpr int kValuePackGems[6][4] = {
    {30, 70, 110, 70},     {100, 200, 250, 350},    {100, 300, 200, 400},
    {200, 300, 700, 1100}, {700, 1500, 2300, 3100}, {2500, 4500, 6500, 8500},
};

// The item packs' stems, two products each ("a" then "b"), in the order of IAPType.
constexpr std::array<const char*, 33> kItemPackStems = {
    "gun3",   "hb3",    "hb4",  "chicken", "gun5", "hb5", "armstrong", "gun6",  "hb6",   "tracy", "gun7",
    "hb7",    "ramdoh", "gun8", "hb8",     "gun9", "hb9", "neon",      "gun10", "hb10",  "gun11", "hb11",
    "claire", "gun12",  "hb12", "gun13",   "hb13", "exo", "gun14",     "hb14",  "gun15", "hb15",  "scratch",
};

std::vector<WFIAP> Build() {
    std::vector<WFIAP> data;
    // Room for the whole catalogue in one allocation: 1 pre-registration + 4 coin + 3 gem + 11
    // early unlock + 24 value pack + 66 item pack + 1 trial bundle = 110. Adding a product means
    // raising kProductCount too.
    data.reserve(IAPData::kProductCount);
    data.push_back(Make("Chicken Pre-Reg", "Chicken Pre-Registration", "fennoquaychicken", N,
                        IAPType::ChickenPreReg, 0, GrantPreRegistration));
    constexpr int kCoins[] = {3000, 17500, 75000, 200000};
    constexpr const char* kCoinTitles[] = {"3,000 Coins", "17,500 Coins", "75,000 Coins", "200,000 Coins"};
    for (int i = 0; i < 4; ++i) {
        // The grant runs long after this loop has ended, so it captures its own copy of the
        // amount. For i = 1 the product is "Coins 2" with store id "fennoquaycoin2", enum value 1
        // and 17500 coins, so the four coin types must keep the enum values 0 to 3.
        const int amount = kCoins[i];
        data.push_back(Make(fmt::format("Coins {}", i + 1), kCoinTitles[i],
                            fmt::format("fennoquaycoin{}", i + 1), C, static_cast<IAPType>(i), amount,
                            [amount] { GrantCoins(amount); }));
    }
    constexpr int kGems[] = {100, 450, 1200};
    constexpr const char* kGemTitles[] = {"100 Gems", "450 Gems", "1200 Gems"};
    for (int i = 0; i < 3; ++i) {
        const int amount = kGems[i];
        data.push_back(Make(fmt::format("Gems {}", i + 1), kGemTitles[i],
                            fmt::format("fennoquaygem{}", i + 1), C,
                            static_cast<IAPType>(static_cast<int>(IAPType::PouchGems) + i), amount,
                            [amount] { GrantGems(amount); }));
    }
    for (size_t k = 0; k < kEarlyUnlocks.size(); ++k) {
        const Unlock& u = kEarlyUnlocks[k];
        const int character = static_cast<int>(k);
        data.push_back(Make(u.name, u.displayName, u.storeId, N, u.type, 0,
                            [character] { GrantEarlyUnlock(character); }));
    }
    for (int tier = 1; tier <= 6; ++tier)
        for (int multi = 2; multi <= 5; ++multi) {
            const std::string id = fmt::format("fqy.tier{}.multi{}", tier, multi);
            // The types of a tier are consecutive in the enum, four to a tier. Tier 3 multi 4
            // gives Tier1Multi2 + 2 * 4 + 2, an offset of 10, and takes its 200 gems from row 2,
            // column 2. That figure only fills currencyGained; the grant passes on the id alone.
            const auto type =
                static_cast<IAPType>(static_cast<int>(IAPType::Tier1Multi2) + (tier - 1) * 4 + multi - 2);
            data.push_back(Make(id, id, id, C, type, kValuePackGems[tier - 1][multi - 2],
                                [id] { GrantSpecialOffer(id); }));
        }
    for (size_t s = 0; s < kItemPackStems.size(); ++s)
        for (int half = 0; half < 2; ++half) {
            const std::string id = fmt::format("fqy.{}.{}", kItemPackStems[s], half == 0 ? "a" : "b");
            // Two enum values per stem: "armstrong" is stem 6, so "fqy.armstrong.b" is FlameWarA +
            // 6 * 2 + 1, an offset of 13. Stems and enum must therefore change together.
            const auto type =
                static_cast<IAPType>(static_cast<int>(IAPType::FlameWarA) + static_cast<int>(s) * 2 + half);
            data.push_back(Make(id, id, id, N, type, 0, [id] { GrantSpecialOffer(id); }));
        }
    data.push_back(Make("fqy.trialbundle1", "fqy.trialbundle1", "fqy.trialbundle1", N,
                        IAPType::ArmstrongTrialPack, 0, GrantTrialBundle));
    return data;
}

} // namespace

// FindByName and FindByType return pointers into this vector. Adding, removing or sorting records
// would leave those pointers dangling or on another product.
std::vector<WFIAP>& IAPData::Data() {
    static std::vector<WFIAP> data = Build();
    return data;
}

// Replaces the whole record, so a field left out of a later call goes back to null. The pointers
// are not owned and must stay valid for as long as grants can run.
void IAPData::Connect(const IAPGrantServices& services) {
    Connected() = services;
}

const IAPGrantServices& IAPData::Services() {
    return Connected();
}

// Compares the name field. For value packs, item packs and the trial bundle that is also the store
// id, but the first coin pack is found as "Coins 1" and not as "fennoquaycoin1".
WFIAP* IAPData::FindByName(const std::string& name) {
    for (WFIAP& iap : Data())
        if (iap.name == name)
            return &iap;
    return nullptr;
}

WFIAP* IAPData::FindByType(IAPType type) {
    for (WFIAP& iap : Data())
        if (iap.iapType == type)
            return &iap;
    return nullptr;
}

} // namespace fq
