// The shop's daily deals: five cards a day selling upgrade tokens for gems, at a price that rises
// with each purchase of that card, and the free daily gift of a seven-day cycle, once free and
// once more for a video. Both roll over at local midnight.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/theme/palette.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/items/sprite_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "menus/widgets/star_row.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "shop/crates/card_reveal_manager.h"
#include "shop/crates/menu_supply_drop_opening.h"
#include "shop/crates/owed_rewards.h"
#include "shop/screen/menu_shop.h"
#include "state/game_constants.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>

namespace fq {

namespace {

using eng::PackRgba;

// InitialSetup tests for a tint of 0 to mean "leave the frame as it is", so none of these three
// may be 0.
constexpr eng::Rgba8 kCommonFrame = PackRgba(0x5f, 0xd0, 0x38);
constexpr eng::Rgba8 kRareFrame = PackRgba(0x2f, 0x8c, 0xf0);
constexpr eng::Rgba8 kEpicFrame = PackRgba(0xa9, 0x58, 0xf0);

// Indexed by the numeric value of FreeDealTypes when the gift events are logged, so the order and
// length here must follow that enum. A type added there without a name here would read past the
// end.
const char* const kFreeDealNames[] = {"CardCommon",      "CardRare",  "CardEpic", "Superboost",
                                      "ScoreMultiplier", "RareChest", "Gems",     "Coins"};

// A colour as the greyed look shows it: its brightness, a little faded.
eng::Rgba8 Greyed(eng::Rgba8 c) {
    // Red sits in the lowest byte and alpha in the highest. Alpha is carried through unchanged, so
    // see-through pictures stay see-through.
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF, a = (c >> 24) & 0xFF;
    // The weights add up to 100, so y stays within 0 to 255 and the line below gives greys from 90
    // to 210: black is lifted and white is dimmed. The common frame (95, 208, 56) has y = 15738 /
    // 100 = 157, and 90 + 157 * 120 / 255 = 163.
    const int y = (r * 30 + g * 59 + b * 11) / 100;
    const int grey = 90 + y * 120 / 255;
    return PackRgba(static_cast<uint8_t>(grey), static_cast<uint8_t>(grey), static_cast<uint8_t>(grey),
                    static_cast<uint8_t>(a));
}

// The saved list doubles as the state: empty means the images have their own colours, filled means
// they are greyed. A repeated call with the same flag therefore does nothing, which matters when
// greying, since a second pass would save the greys as if they were the originals.
void GreyImages(std::vector<eng::Ref<eng::ui::Image>>& images, std::vector<eng::Rgba8>& colours,
                bool greyed) {
    if (greyed && colours.empty()) {
        for (auto& ref : images) {
            eng::ui::Image* image = ref.Get();
            // A missing image still gets an entry, so that colours[i] keeps belonging to images[i]
            // when the colours are put back.
            colours.push_back(image ? image->color : 0xFFFFFFFFu);
            if (image) { // the pictures themselves turn grey too, not just their tint
                image->color = Greyed(image->color);
                image->material = eng::UiMaterial::Greyscale;
            }
        }
    } else if (!greyed && !colours.empty()) {
        for (size_t i = 0; i < images.size() && i < colours.size(); ++i)
            if (eng::ui::Image* image = images[i].Get()) {
                image->color = colours[i];
                image->material = eng::UiMaterial::Plain;
            }
        // Emptying the list marks the images as ungreyed, so the next greying takes a fresh copy
        // of their colours.
        colours.clear();
    }
}

// Collects handles rather than bare pointers, because the lists are kept for later greying;
// GreyImages asks each handle again and skips one that no longer has an image. An empty root gives
// an empty list.
std::vector<eng::Ref<eng::ui::Image>> ImagesUnder(const eng::Ref<eng::Object>& root) {
    std::vector<eng::Ref<eng::ui::Image>> images;
    if (eng::Object* o = root.Get()) {
        std::vector<eng::ui::Image*> found;
        o->GetComponentsInChildren(found, true);
        for (eng::ui::Image* image : found)
            images.emplace_back(*image);
    }
    return images;
}

// The per-card purchase counts and items, repaired to their full length when a damaged store
// gave fewer.
std::vector<int>& DealCounts() {
    // This is the save's own vector, not a copy: DealOnClick adds to it in place and then calls
    // DealClaimedAmountUpdate. The repair only lengthens it, so counts that are present are kept.
    std::vector<int>& counts = SaveData::DealClaimedAmount();
    if (counts.size() < MenuShop::kDealCardCount)
        counts.resize(MenuShop::kDealCardCount, 0);
    return counts;
}

// The items are a flat list of pairs, type then id, with card i at 2 * i and 2 * i + 1; card 3
// reads entries 6 and 7. Missing cards are filled in as Locked with id -1, so callers can index
// every card without checking the length.
std::vector<int>& DealItems() {
    std::vector<int>& items = SaveData::DealCardsData();
    while (items.size() < 2 * MenuShop::kDealCardCount) {
        items.push_back(static_cast<int>(MenuShop::DataType::Locked));
        items.push_back(-1);
    }
    return items;
}

// The gift's own colours while it is greyed, and empty while it is not, as GreyImages expects.
std::vector<eng::Rgba8> freeDealColours;

} // namespace

std::string MenuShop::DealData::RewardString() const {
    switch (rewardType) {
    case FreeDealTypes::CardCommon:
        return fmt::format("x{} Common Cards", rewardAmount);
    case FreeDealTypes::CardRare:
        return fmt::format("x{} Rare Cards", rewardAmount);
    case FreeDealTypes::CardEpic:
        return fmt::format("x{} Epic Cards", rewardAmount);
    case FreeDealTypes::Superboost:
    case FreeDealTypes::ScoreMultiplier:
        return fmt::format("x{} Booster", rewardAmount);
    case FreeDealTypes::RareChest:
        return "Rare Supply Drop";
    case FreeDealTypes::Gems:
        return fmt::format("x{} Gems", rewardAmount);
    // Coins leaves the switch for the return below it, so a value outside the listed types also
    // gets a coin text instead of no return at all.
    case FreeDealTypes::Coins:
        break;
    }
    return fmt::format("x{} Coins", rewardAmount);
}

// Maps the cycle day to its gift. A day of 8 or more is read as day 1, while day 7 and anything
// below 1 reach the default of 500 coins. The random source is drawn from on day 3 alone.
MenuShop::DealData MenuShop::GetFreeDealData(int dayIndex, eng::Random& random) {
    if (dayIndex >= 8)
        dayIndex = 1;
    switch (dayIndex) {
    case 1:
        return {5, FreeDealTypes::CardCommon};
    case 2:
        return {1, FreeDealTypes::CardEpic};
    case 3:
        // Range has to exclude its upper bound, as the list picks in CheckReset also rely on, so 0
        // to 4 against 5 to 9 is an even chance.
        return {1, random.Range(0, 10) < 5 ? FreeDealTypes::Superboost : FreeDealTypes::ScoreMultiplier};
    case 4:
        return {1, FreeDealTypes::CardRare};
    case 5:
        return {1, FreeDealTypes::RareChest};
    case 6:
        return {5, FreeDealTypes::Gems};
    default:
        return {500, FreeDealTypes::Coins};
    }
}

// The price of the next purchase, given how many were already made today: 0 reads the first table
// entry, 1 the second. Returns -1 when the day's purchases are used up or the rarity has no table,
// so callers must test the sign before using it as a price.
int MenuShop::DealPrice(Rarity rarity, int purchases, bool character) {
    if (purchases < 0 || purchases >= kDealPurchasesPerDay)
        return -1;
    const auto index = static_cast<size_t>(purchases);
    int price = -1;
    switch (rarity) {
    case Rarity::COMMON:
        price = GameConstants::DailyDealIterationCostCommon[index];
        break;
    case Rarity::RARE:
        price = GameConstants::DailyDealIterationCostRare[index];
        break;
    case Rarity::EPIC:
        price = GameConstants::DailyDealIterationCostEpic[index];
        break;
    default:
        return -1;
    }
    // Characters cost double the table price of their rarity: an entry of 30 becomes 60.
    return character ? price * 2 : price;
}

// The numbers are not padded, so five hours and seven minutes read "5H 7M".
std::string MenuShop::CountdownText(eng::TimeSpan left) {
    return fmt::format("{}H {}M", left.Hours(), left.Minutes());
}

// --- the cards ---

ItemDataBase* MenuShop::DealCard::Item() const {
    // InitialSetup clears all three pointers before setting one, so at most one is filled and the
    // order of the tests doesn't matter. The result is null for a Locked card and for an id its
    // catalogue doesn't know.
    if (charData)
        return charData;
    if (boardData)
        return boardData;
    return weaponData;
}

// Run once per card, before InitialSetup and UpdateData, which both work on the image list
// gathered here. InitialSetup can then run again for a new item without subscribing to the button
// a second time.
void MenuShop::DealCard::SetUp(MenuShop& /*shop*/, std::function<void()> onBuy) {
    imageComponents = ImagesUnder(dealRoot);
    if (eng::ui::Button* button = buyButton.Get())
        buySubscription_ = button->onClick.Subscribe(std::move(onBuy));
}

// Points the card at an item and can be called again on a card in use, at midnight or when a
// locked card finds something to sell. It leaves price, stars and the sold-out look alone, so
// UpdateData has to follow.
void MenuShop::DealCard::InitialSetup(MenuShop& shop, DataType type, int itemId) {
    dataType = type;
    // Cleared first so that a card changing kind doesn't keep its former item, which Item() might
    // otherwise return ahead of the new one.
    charData = nullptr;
    boardData = nullptr;
    weaponData = nullptr;
    characterID = hoverboardID = weaponID = -1;
    isLocked_ = false;
    eng::SetActive(lockedOverlay, false);
    const MenuWorld* world = shop.world;
    switch (type) {
    case DataType::Character:
        characterID = itemId;
        charData = world && world->characters ? world->characters->GetDataForID(itemId) : nullptr;
        // Only a character brings its own rarity to the card. Weapons and hoverboards were drawn
        // to match the rarity the card already has, so theirs is not read here.
        if (charData)
            cardRarity = charData->Def().rarity;
        break;
    case DataType::Hoverboard:
        hoverboardID = itemId;
        boardData = world && world->hoverboards ? world->hoverboards->GetDataForID(itemId) : nullptr;
        break;
    case DataType::Weapon:
        weaponID = itemId;
        weaponData = world && world->weapons ? world->weapons->GetDataForID(itemId) : nullptr;
        break;
    case DataType::Locked:
        break;
    }
    // A card whose saved item is not in the catalogue sells nothing.
    if (type == DataType::Locked || !Item()) {
        eng::SetActive(lockedOverlay, true);
        isLocked_ = true;
    }
    // Stays 0 for a rarity not listed below, and the frame then keeps its present colour.
    eng::Rgba8 frame = 0;
    switch (cardRarity) {
    case Rarity::COMMON:
        SetText(amountText, "x5");
        tokensPerPurchase = 5;
        frame = kCommonFrame;
        break;
    case Rarity::RARE:
        SetText(amountText, "x1");
        tokensPerPurchase = 1;
        frame = kRareFrame;
        break;
    case Rarity::EPIC:
        SetText(amountText, "x1");
        tokensPerPurchase = 1;
        frame = kEpicFrame;
        break;
    default:
        break;
    }
    if (eng::ui::Image* image = cardImage.Get(); image && frame != 0) {
        image->color = frame;
        // A filled list means the card is greyed right now, for example sold out when midnight
        // comes. The saved colour of the frame is replaced too, or ungreying the card would bring
        // back the frame of the earlier item.
        if (!colours_.empty())
            for (size_t i = 0; i < imageComponents.size() && i < colours_.size(); ++i)
                if (imageComponents[i].Get() == image)
                    colours_[i] = frame;
    }
}

void MenuShop::DealCard::SetGreyed(bool greyed) {
    GreyImages(imageComponents, colours_, greyed);
    greyed_ = greyed;
}

// Redraws the card from today's purchase count and the item's present level and tokens. It adds
// nothing up, so it can be called as often as needed.
void MenuShop::DealCard::UpdateData(int amountPurchased) {
    soldOut_ = amountPurchased >= kDealPurchasesPerDay;
    eng::SetActive(soldOutMark, soldOut_);
    if (soldOut_) {
        SetGreyed(true);
        eng::SetActive(buyButton, false);
    } else {
        // The price comes from the table each time, so a card redrawn again and again never
        // changes it.
        const int price = DealPrice(cardRarity, amountPurchased, dataType == DataType::Character && charData);
        // DealPrice gives -1 for a rarity without a table; the card then keeps its earlier price
        // rather than showing a negative one.
        if (price >= 0)
            gemCost_ = price;
    }
    eng::SetActive(cardUpgradeReadyObject, false);
    if (ItemDataBase* item = Item()) {
        ShowStars(starsFront, starsBack, item->StarRating(), item->MaxStarRating());
        SetText(itemLevelText, fmt::format("Lv {}", item->Level()));
        // Zero or less is treated as nothing left to collect: the bar is drawn full, which also
        // avoids dividing by zero. Otherwise 3 tokens of 12 fill a quarter, and 15 of 12 are
        // clamped to a full bar.
        const int needed = item->TokensToUpgradeLevel();
        SetText(itemProgressText, fmt::format("{}/{}", item->Tokens(), needed));
        if (eng::ui::Image* fill = itemProgressFill.Get())
            fill->fillAmount =
                needed > 0 ? std::clamp(static_cast<float>(item->Tokens()) / needed, 0.0f, 1.0f) : 1.0f;
        SetText(itemNameText, item->Name());
        if (eng::ui::Image* icon = itemIcon.Get()) {
            const ItemMenuType kind = charData    ? ItemMenuType::Character
                                      : boardData ? ItemMenuType::Hoverboard
                                                  : ItemMenuType::Weapon;
            icon->SetPicture(
                SpriteManager::ItemSpriteOr(kind, item->ItemId(), SpriteManager::KindIcon(kind)));
        }
        eng::SetActive(cardUpgradeReadyObject, item->CanUpgrade());
    } else {
        ShowStars(starsFront, starsBack, 0, 0);
        SetText(itemLevelText, "");
        SetText(itemProgressText, "");
        SetText(itemNameText, "");
        if (eng::ui::Image* fill = itemProgressFill.Get())
            fill->fillAmount = 0.0f;
    }
    // Left until after the price is worked out, so the text shows the new cost. Ungreying here is
    // what revives a card that was sold out the day before.
    if (!soldOut_) {
        SetText(costText, std::to_string(gemCost_));
        if (greyed_)
            SetGreyed(false);
        eng::SetActive(buyButton, true);
    }
}

// Must be called before the card is redrawn: gemCost_ still holds the price just paid, and
// UpdateData moves it on to the next one.
void MenuShop::DealCard::LogPurchase(MenuShop& shop) const {
    const MenuWorld* world = shop.world;
    const ItemDataBase* item = Item();
    if (!world || !world->analytics || !item)
        return;
    world->analytics->Analytics().LogEvent("DailyDealBuy", "Card_Name",
                                           ItemDataBase::CleanedName(item->Name(), false));
    world->analytics->Analytics().LogEvent("DailyDealBuy", "GemPrice", int64_t{gemCost_});
}

// Shows the item's card, then pays its tokens through RevealThenPay, which calls onFinished after
// the payment. Without an item it returns without calling onFinished; DealOnClick has ruled that
// case out beforehand.
void MenuShop::DealCard::AddTokens(std::function<void()> onFinished) {
    ItemDataBase* item = Item();
    if (!item)
        return;
    RewardCard card;
    card.rewardRarity = item->Def().rarity;
    card.rewardAmount = card.rewardRarity == Rarity::COMMON ? 5 : 1;
    if (charData) {
        card.rewardType = SupplyDropRewardType::Character;
        card.rewardCharacterData = charData;
    } else if (boardData) {
        card.rewardType = SupplyDropRewardType::Hoverboard;
        card.rewardHoverboardData = boardData;
    } else {
        card.rewardType = SupplyDropRewardType::Gun;
        card.rewardWeaponData = weaponData;
    }
    // The card's tokens are paid once the reveal has shown them; the reveal shows the item's
    // own amount.
    RewardCard paid = card;
    // Follows the card's rarity, which is also the amount printed on it, while the amount shown in
    // the reveal follows the item's.
    paid.rewardAmount = tokensPerPurchase;
    RevealThenPay(card, paid, CoinsPaid::Added, nullptr, "Daily Deal", std::move(onFinished));
}

// --- the day ---

void MenuShop::OnStartDailyDeals() {
    // Comes first, since everything below reads what it settles: the day's items, the purchase
    // counts and todaysData. Passing true fills todaysData even when the day has not changed.
    CheckReset(true);
    tomorrow = Now().Date().AddDays(1);
    // The images must be gathered before SetUpFreeDealStuff, which greys this list if both gifts
    // are already taken.
    freeDealImageComponents = ImagesUnder(freeDealHolder);
    Bind(freeDealFreeButton, [this] { FreeDealFreeOnClick(); });
    Bind(freeDealVideoButton, [this] { FreeDealVideoOnClick(); });
    SetUpFreeDealStuff();
    std::vector<int>& items = DealItems();
    std::vector<int>& counts = DealCounts();
    for (int i = 0; i < kDealCardCount; ++i) {
        DealCard& card = dealCards[static_cast<size_t>(i)];
        // The index is captured by value, so each button keeps its own card number after the loop
        // has ended.
        card.SetUp(*this, [this, i] { DealOnClick(i); });
        card.InitialSetup(*this, static_cast<DataType>(items[2 * static_cast<size_t>(i)]),
                          items[2 * static_cast<size_t>(i) + 1]);
        card.UpdateData(counts[static_cast<size_t>(i)]);
    }
}

// Looks through the pairs as they stand in the save. While CheckReset is filling the list this
// means the cards chosen so far, and in OnShowDailyDeals it means all of today's cards. An
// unpaired last entry is ignored.
bool MenuShop::IsDuplicate(DataType type, int itemId) const {
    const std::vector<int>& items = SaveData::DealCardsData();
    for (size_t i = 0; i + 1 < items.size(); i += 2)
        if (items[i] == static_cast<int>(type) && items[i + 1] == itemId)
            return true;
    return false;
}

namespace {

// A missing catalogue gives an empty list, which callers treat as nothing to sell. The pointers
// belong to the catalogue's records and are used only during the draw.
template <class Catalogue>
std::vector<ItemDataBase*> UnlockedOfRarity(const Catalogue* catalogue, Rarity rarity) {
    std::vector<ItemDataBase*> out;
    if (!catalogue)
        return out;
    for (const auto& record : catalogue->Records())
        if (record->IsUnlocked() && record->Def().rarity == rarity)
            out.push_back(record.get());
    return out;
}

} // namespace

// On a new day this rolls over the gift, the counts and the cards, whatever the flag says. On the
// same day true only refills todaysData, and false leaves it alone, so a gift that ClaimFreeDeal
// turned into coins stays coins.
void MenuShop::CheckReset(bool andSetTodaysData) {
    const eng::DateTime now = Now();
    if (IsEarlierDay(SaveData::LastDailyDealDay(), now)) {
        SaveData::SetLastDailyDealDay(now);
        // Moves on by one however many days have passed: a player on day 4 who stays away for
        // three days comes back to day 5.
        SaveData::SetDailyDealDayIndex(SaveData::DailyDealDayIndex() + 1);
        SaveData::SetClaimedDailyDealFree(false);
        SaveData::SetClaimedDailyDealVideo(false);
        SaveData::SetDealClaimedAmount(std::vector<int>(kDealCardCount, 0));
        SaveData::DealClaimedAmountUpdate();
        RefreshShopBanners();

        std::vector<int>& items = SaveData::DealCardsData();
        // Emptied before the draw so that IsDuplicate compares with today's picks alone;
        // yesterday's items may come up again.
        items.clear();
        const int level = world && world->xp ? world->xp->XPLevelUser() : 1;
        // The last card is left out because it sells characters and is filled after this loop.
        for (int i = 0; i < kDealCardCount - 1; ++i) {
            const DealCard& card = dealCards[static_cast<size_t>(i)];
            bool done = false;
            if (level >= card.LevelDealUnlocks) {
                // The kind is decided before looking at what is available. If that kind has
                // nothing unlocked in the card's rarity, the card is stored as Locked, and
                // OnShowDailyDeals later tries both kinds.
                const bool boards = Random().Range(0, 10) < 5;
                const DataType kind = boards ? DataType::Hoverboard : DataType::Weapon;
                const std::vector<ItemDataBase*> candidates =
                    boards ? UnlockedOfRarity(world ? world->hoverboards : nullptr, card.cardRarity)
                           : UnlockedOfRarity(world ? world->weapons : nullptr, card.cardRarity);
                // Draws can hit the same item more than once, so there are a few more tries than
                // candidates: 3 candidates get 8. The limit ends the loop when every candidate is
                // already on another card.
                const int tries = static_cast<int>(candidates.size()) + 5;
                for (int t = 0; !candidates.empty() && t < tries && !done; ++t) {
                    const ItemDataBase* pick = candidates[static_cast<size_t>(
                        Random().Range(0, static_cast<int>(candidates.size())))];
                    if (!IsDuplicate(kind, pick->ItemId())) {
                        items.push_back(static_cast<int>(kind));
                        items.push_back(pick->ItemId());
                        done = true;
                    }
                }
            }
            // Each card has to add exactly one pair, found or not, or every later card would read
            // its type and id from the wrong place.
            if (!done) {
                items.push_back(static_cast<int>(DataType::Locked));
                items.push_back(-1);
            }
        }
        // Any unlocked character will do, with no check of rarity or level; InitialSetup takes the
        // card's rarity from the one drawn.
        std::vector<const CharacterRecord*> characters;
        if (world && world->characters)
            for (const auto& record : world->characters->Records())
                if (record->IsUnlocked())
                    characters.push_back(record.get());
        if (characters.empty()) {
            items.push_back(static_cast<int>(DataType::Locked));
            items.push_back(-1);
        } else {
            items.push_back(static_cast<int>(DataType::Character));
            items.push_back(
                characters[static_cast<size_t>(Random().Range(0, static_cast<int>(characters.size())))]
                    ->ItemId());
        }
        // Day 7 counts up to 8 above and wraps to 1 here, before the index is used for the gift
        // and in the logged labels.
        if (SaveData::DailyDealDayIndex() > 7)
            SaveData::SetDailyDealDayIndex(1);
        SaveData::DealCardsDataUpdate();
    } else if (!andSetTodaysData) {
        return;
    }
    todaysData = GetFreeDealData(SaveData::DailyDealDayIndex(), Random());
}

// Brings the deals up to date each time the panel opens: fills cards that have become available,
// redraws them all, and starts the countdown. The stored day is not checked here; the countdown's
// first pass sees whether midnight has gone by.
void MenuShop::OnShowDailyDeals() {
    std::vector<int>& items = DealItems();
    std::vector<int>& counts = DealCounts();
    const int level = world && world->xp ? world->xp->XPLevelUser() : 1;
    for (int i = 0; i < kDealCardCount - 1; ++i) {
        DealCard& card = dealCards[static_cast<size_t>(i)];
        // A card locked by level, or left empty by the day's draw, gets another chance here
        // without waiting for midnight. Weapons are tried before hoverboards, and the first fit
        // ends the search.
        if (card.IsLocked() && level >= card.LevelDealUnlocks) {
            bool found = false;
            for (const DataType kind : {DataType::Weapon, DataType::Hoverboard}) {
                const std::vector<ItemDataBase*> candidates =
                    kind == DataType::Weapon
                        ? UnlockedOfRarity(world ? world->weapons : nullptr, card.cardRarity)
                        : UnlockedOfRarity(world ? world->hoverboards : nullptr, card.cardRarity);
                const int tries = static_cast<int>(candidates.size()) + 5;
                for (int t = 0; !candidates.empty() && t < tries && !found; ++t) {
                    const ItemDataBase* pick = candidates[static_cast<size_t>(
                        Random().Range(0, static_cast<int>(candidates.size())))];
                    if (!IsDuplicate(kind, pick->ItemId())) {
                        items[2 * static_cast<size_t>(i)] = static_cast<int>(kind);
                        items[2 * static_cast<size_t>(i) + 1] = pick->ItemId();
                        SaveData::DealCardsDataUpdate();
                        // Clears the card's lock, so the next opening keeps this item instead of
                        // drawing another.
                        card.InitialSetup(*this, kind, pick->ItemId());
                        found = true;
                    }
                }
                if (found)
                    break;
            }
            if (!found)
                eng::Log::Info("MenuShop:: Could not find a weapon OR hoverboard suitable for daily deal");
        }
        card.UpdateData(counts[static_cast<size_t>(i)]);
    }
    // The character card takes no part in the search above; it is only redrawn.
    dealCards.back().UpdateData(counts.back());
    SetUpFreeDealStuff();
    // Stops a countdown still running from an earlier opening, so two never tick side by side.
    OnHideDailyDeals();
    dealCountdown_ = StartRoutine(DealCountdown(this));
    dealCountdownRunning_ = true;
}

void MenuShop::OnHideDailyDeals() {
    // The handle is used only while the flag says a routine is running, so hiding twice, or before
    // the first opening, does nothing.
    if (dealCountdownRunning_)
        StopRoutine(dealCountdown_);
    dealCountdownRunning_ = false;
}

// Ticks once a second while the panel is showing, and carries out the midnight change on an open
// panel.
eng::Routine MenuShop::DealCountdown(MenuShop* self) {
    while (self->IsPanelShowing()) {
        const eng::TimeSpan left{self->tomorrow.milliseconds - self->Now().milliseconds};
        SetText(self->dailyDealCountdownText, CountdownText(left));
        if (left.milliseconds <= 0) {
            // The new day's data must be in place before the gift and the cards are redrawn from
            // it.
            self->CheckReset(false);
            // Moves the target on to the next midnight; without this the time left would stay at
            // or below zero and the whole change would run again every second.
            self->tomorrow = self->Now().Date().AddDays(1);
            self->SetUpFreeDealStuff();
            std::vector<int>& items = DealItems();
            std::vector<int>& counts = DealCounts();
            for (int i = 0; i < kDealCardCount; ++i) {
                DealCard& card = self->dealCards[static_cast<size_t>(i)];
                card.InitialSetup(*self, static_cast<DataType>(items[2 * static_cast<size_t>(i)]),
                                  items[2 * static_cast<size_t>(i) + 1]);
                card.UpdateData(counts[static_cast<size_t>(i)]);
            }
            // The text written at the top of this pass was for a span already used up, and would
            // otherwise stand until the next tick.
            SetText(self->dailyDealCountdownText,
                    CountdownText({self->tomorrow.milliseconds - self->Now().milliseconds}));
        }
        co_await eng::WaitSeconds{GameConstants::WaitOneSecond};
    }
    // Reached when the panel is found hidden. Clearing the flag keeps OnHideDailyDeals from
    // stopping a routine that has already ended.
    self->dealCountdownRunning_ = false;
}

// Every check comes before the gems are touched, so a refused press costs nothing. After that the
// gems are taken, the purchase is logged at the price paid, the count is raised, and the tokens go
// out through the reveal.
void MenuShop::DealOnClick(int index) {
    if (index < 0 || index >= kDealCardCount)
        return;
    DealCard& card = dealCards[static_cast<size_t>(index)];
    // A Locked card and a sold-out one sell nothing, and nothing is taken for them.
    if (card.IsLocked() || !card.Item() || card.SoldOut())
        return;
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager || !manager->CanAfford(false, card.GemCost(), true))
        return;
    SaveData::SetGems(SaveData::Gems() - card.GemCost());
    card.LogPurchase(*this);
    std::vector<int>& counts = DealCounts();
    counts[static_cast<size_t>(index)] += 1;
    SaveData::DealClaimedAmountUpdate();
    card.AddTokens([this, index] { AddedDealTokensCallback(index); });
}

// Runs once the tokens are paid. The count was already raised in DealOnClick, so the redraw shows
// the next price, or the sold-out look: after the second purchase the count is 2 and the third
// table entry is shown.
void MenuShop::AddedDealTokensCallback(int index) {
    if (index >= 0 && index < kDealCardCount)
        dealCards[static_cast<size_t>(index)].UpdateData(DealCounts()[static_cast<size_t>(index)]);
}

// --- the free gift ---

void MenuShop::SetUpFreeDealStuff() {
    SetText(freeDealRewardText, todaysData.RewardString());
    eng::SetActive(freeDealFreeButton, false);
    eng::SetActive(freeDealVideoButton, false);
    eng::SetActive(freeDealClaimedOverlay, false);
    GreyImages(freeDealImageComponents, freeDealColours, false);
    // Both names mean "already claimed": free is true once the free gift has been taken, and video
    // once the second one has.
    const bool free = SaveData::ClaimedDailyDealFree(), video = SaveData::ClaimedDailyDealVideo();
    if (!free) {
        eng::SetActive(freeDealFreeButton, true);
    } else if (!video) {
        // With no advert ready the button stays hidden; the next call, such as when the panel is
        // opened again, asks anew.
        eng::SetActive(freeDealVideoButton, world && world->adverts && world->adverts->Rewarded().IsReady());
    } else {
        eng::SetActive(freeDealClaimedOverlay, true);
        GreyImages(freeDealImageComponents, freeDealColours, true);
    }
}

void MenuShop::FreeDealFreeOnClick() {
    if (SaveData::ClaimedDailyDealFree())
        return;
    // Claimed before it is paid, so that a second press while the gift shows pays nothing.
    SaveData::SetClaimedDailyDealFree(true);
    ClaimFreeDeal();
    eng::SetActive(freeDealFreeButton, false);
    eng::SetActive(freeDealVideoButton, world && world->adverts && world->adverts->Rewarded().IsReady());
    // Logged after ClaimFreeDeal because that call can change todaysData. If a day 2 epic card
    // could not be given, the label reads "D2_Coins", which is what was handed out.
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent(
            "DailyGift", "Gift",
            fmt::format("D{}_{}", SaveData::DailyDealDayIndex(),
                        kFreeDealNames[static_cast<int>(todaysData.rewardType)]));
}

void MenuShop::FreeDealVideoOnClick() {
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("VideoWatched", "Slot", "DailyGift");
    // When the questionnaire takes the place of the advert it gets the same callback, and
    // returning here keeps the advert from being shown as well. Either way the gift is paid by
    // OnFreeDealVideoWatched.
    if (ShowQuestionnaireInsteadOfVideo([this] { OnFreeDealVideoWatched(); }))
        return;
    if (world && world->adverts)
        world->adverts->Rewarded().Show(
            "DailyGift", [this] { OnFreeDealVideoWatched(); }, nullptr);
}

void MenuShop::OnFreeDealVideoWatched() {
    // The flag is tested and set before paying, so a callback that arrives twice pays once.
    if (SaveData::ClaimedDailyDealVideo())
        return;
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    SaveData::SetClaimedDailyDealVideo(true);
    ClaimFreeDeal();
    // The same end state SetUpFreeDealStuff draws when both flags are set; greying images that are
    // already grey changes nothing.
    eng::SetActive(freeDealVideoButton, false);
    eng::SetActive(freeDealClaimedOverlay, true);
    GreyImages(freeDealImageComponents, freeDealColours, true);
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent(
            "DailyGiftDoubleUp", "Doubled_Gift",
            fmt::format("D{}_{}", SaveData::DailyDealDayIndex(),
                        kFreeDealNames[static_cast<int>(todaysData.rewardType)]));
}

// Pays todaysData once and is shared by the free and the video claim. The callers set their
// claimed flag first, since nothing here checks whether the gift was already taken.
void MenuShop::ClaimFreeDeal() {
    RewardCard card;
    card.rewardAmount = todaysData.rewardAmount;
    switch (todaysData.rewardType) {
    case FreeDealTypes::CardCommon:
    case FreeDealTypes::CardRare:
    case FreeDealTypes::CardEpic: {
        const Rarity rarity = todaysData.rewardType == FreeDealTypes::CardCommon ? Rarity::COMMON
                              : todaysData.rewardType == FreeDealTypes::CardRare ? Rarity::RARE
                                                                                 : Rarity::EPIC;
        MenuSupplyDropOpening* opening =
            world && world->manager ? ScreenOf(world->manager->menuSupplyDropOpening) : nullptr;
        std::optional<RewardCard> found =
            opening ? opening->GetPlayableReward(rarity, todaysData.rewardAmount, todaysData.rewardAmount)
                    : std::nullopt;
        // The card found replaces the whole reward, including the amount set above.
        if (found) {
            card = *found;
        } else {
            // No item of that rarity can be given yet: the gift is 500 coins for the rest of the day.
            todaysData = {500, FreeDealTypes::Coins};
            SetText(freeDealRewardText, todaysData.RewardString());
            card.rewardType = SupplyDropRewardType::Coins;
            card.rewardAmount = 500;
        }
        break;
    }
    // The crate has its own opening menu, so no reward card is built and this returns before
    // RevealThenPay.
    case FreeDealTypes::RareChest:
        if (world && world->manager)
            world->manager->DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity::Rare, "Rare_DailyDeal");
        return;
    case FreeDealTypes::Superboost:
        card.rewardType = SupplyDropRewardType::SuperBoost;
        break;
    case FreeDealTypes::ScoreMultiplier:
        card.rewardType = SupplyDropRewardType::ScoreMultiplier;
        break;
    case FreeDealTypes::Gems:
        card.rewardType = SupplyDropRewardType::Gems;
        break;
    default:
        card.rewardType = SupplyDropRewardType::Coins;
        break;
    }
    // Shown and paid are the same card here. The deal cards are redrawn afterwards because a gift
    // of tokens may belong to an item on sale, whose progress and upgrade mark would then be out
    // of date.
    RevealThenPay(card, card, CoinsPaid::Added, world ? world->xp : nullptr, "Daily Deal",
                  [this] { RedrawDealCards(); });
}

// Enters the reward as owed, shows it, and pays it when the reveal calls back. The shown and paid
// cards are separate so that a caller can display one amount and pay another, as AddTokens does.
void MenuShop::RevealThenPay(const RewardCard& shown, const RewardCard& paid, CoinsPaid coins, XPData* xp,
                             const std::string& xpReason, std::function<void()> afterPaid) {
    // Entered before the reveal starts, and the ticket ties the later payment to this entry.
    const int ticket = OweRewardCard(paid, coins);
    // Captures the paid card and the reason by value: the arguments are references, and the
    // caller's own card is gone by the time the reveal finishes. The xp pointer is only borrowed
    // and must still be valid then.
    auto pay = [ticket, paid, xp, xpReason, afterPaid = std::move(afterPaid)] {
        PayOwedRewardCard(ticket, paid, xp, xpReason);
        if (afterPaid)
            afterPaid();
    };
    if (CardRevealManager* reveal = CardRevealManager::Instance) {
        reveal->SetUp(true, std::move(pay), {shown});
        reveal->Show();
    } else {
        pay(); // no reveal in this scene: the reward is still paid
    }
}

// Leaves the purchase counts as they are, so prices stay put and only the items' levels, tokens
// and marks can change.
void MenuShop::RedrawDealCards() {
    std::vector<int>& counts = DealCounts();
    for (int i = 0; i < kDealCardCount; ++i)
        dealCards[static_cast<size_t>(i)].UpdateData(counts[static_cast<size_t>(i)]);
}

} // namespace fq
