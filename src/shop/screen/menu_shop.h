#pragma once
// The shop: special-offer packs at the top, then the five daily deal cards with the free daily
// gift, the supply crates, the power-up upgrades and consumables bought with coins, and the coin
// and gem packs of the store with free coins for a video and the restore. The sections keep their
// state in the saved values, so deals, gifts and offers survive a restart; the screen holds the
// objects that show them. Deals roll over at local midnight, offers at 17:00.

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"
#include "menus/core/nmenu_manager.h"
#include "shop/crates/reward_card.h"
#include "shop/screen/special_offer_data.h"
#include "shop/store/iap_type.h"
#include "state/items/item_definition.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace eng::ui {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Text;
} // namespace eng::ui

namespace fq {

class CharacterRecord;
class HoverboardRecord;
class ItemDataBase;
class PanelExpand;
class WFIAP;
class WeaponRecord;

class MenuShop final : public IMenu {
public:
    // --- daily deals and the free gift ---
    enum class DataType { Character = 0, Hoverboard = 1, Weapon = 2, Locked = 3 };
    enum class FreeDealTypes {
        CardCommon = 0,
        CardRare = 1,
        CardEpic = 2,
        Superboost = 3,
        ScoreMultiplier = 4,
        RareChest = 5,
        Gems = 6,
        Coins = 7
    };
    struct DealData {
        int rewardAmount = 0;
        FreeDealTypes rewardType = FreeDealTypes::Coins;
        std::string RewardString() const;
    };

    // Purchases a deal card allows a day.
    static constexpr int kDealPurchasesPerDay = 20;
    static constexpr int kDealCardCount = 5;

    class DealCard {
    public:
        // --- set with the scene ---
        Rarity cardRarity = Rarity::COMMON;
        DataType dataType = DataType::Locked;
        eng::Ref<eng::Object> dealRoot;
        eng::Ref<eng::ui::Text> amountText, itemLevelText, itemProgressText, costText, itemNameText;
        std::vector<eng::Ref<eng::Object>> starsBack, starsFront;
        eng::Ref<eng::Object> lockedOverlay;
        eng::Ref<eng::Object> cardUpgradeReadyObject;
        eng::Ref<eng::Object> soldOutMark; // in the buy button's place once sold out
        eng::Ref<eng::ui::Button> buyButton;
        eng::Ref<eng::ui::Image> itemIcon, cardImage, itemProgressFill;
        int LevelDealUnlocks = 0;

        // --- state ---
        std::vector<eng::Ref<eng::ui::Image>> imageComponents;
        int characterID = -1, hoverboardID = -1, weaponID = -1;
        int tokensPerPurchase = 5;
        CharacterRecord* charData = nullptr;
        HoverboardRecord* boardData = nullptr;
        WeaponRecord* weaponData = nullptr;

        int GemCost() const { return gemCost_; }
        bool IsLocked() const { return isLocked_; }
        bool SoldOut() const { return soldOut_; }
        // The item on sale, whichever kind; null on a Locked card.
        ItemDataBase* Item() const;

        void SetUp(MenuShop& shop, std::function<void()> onBuy);
        void InitialSetup(MenuShop& shop, DataType type, int itemId);
        void UpdateData(int amountPurchased);
        void LogPurchase(MenuShop& shop) const;
        // Shows the purchase and pays its tokens, then calls onFinished.
        void AddTokens(std::function<void()> onFinished);

    private:
        void SetGreyed(bool greyed);
        int gemCost_ = 0;
        bool isLocked_ = false;
        bool soldOut_ = false;
        bool greyed_ = false;
        std::vector<eng::Rgba8> colours_;
        eng::Subscription buySubscription_;
    };

    // --- power-up upgrades and consumables ---
    enum class ItemType { DoubleJump = 0, XPTokens = 1, LlamaRocket = 2, Magnet = 3 };
    static constexpr int kUpgradeLevels = 7;
    static constexpr int kSuperBoostPrice = 2000;
    static constexpr int kScoreMultiplierPrice = 2000;
    static constexpr int kMysteryBoxPrice = 750;

    class ShopPowerup {
    public:
        ItemType itemType = ItemType::DoubleJump;
        eng::Ref<eng::ui::Text> priceText;
        eng::Ref<eng::ui::Button> buyButton;
        eng::Ref<eng::Object> exclamationMark;
        eng::Ref<eng::ui::Image> upgradeLevelFill;
        int price = 0;
        eng::Event<ItemType> purchaseItem;
        bool maxLevel = false;
        // The entry's row of the accordion and what its collapsed face shows at a glance: the
        // price of the next level, or the full mark in its place; and, opened, the effect of the
        // current level beside the next one's. Each is optional.
        eng::Ref<PanelExpand> panel;
        eng::Ref<eng::Object> summaryPriceHolder, maxLevelMark;
        eng::Ref<eng::ui::Text> summaryPriceText, effectText;

        void SetPriceAndDescription();
        void SetCanPurchase();
        void BuyButtonOnClick(MenuShop& shop);

    private:
        friend class MenuShop;
        std::vector<eng::Subscription> subscriptions_;
    };

    // --- special offers ---
    class ConsumablePack {
    public:
        eng::Ref<eng::ui::Text> packNameText, consumableOneAmountText, consumableTwoAmountText, priceText,
            stickerLabelText;
        eng::Ref<eng::ui::Image> consumableOneIcon, consumableTwoIcon;
        eng::Ref<eng::ui::Button> purchaseButton;
        WFIAP* iapData = nullptr;
        const SpecialOfferData::Data* offerData = nullptr;

        void Setup(MenuShop& shop, const SpecialOfferData::Data& offer);
        void SetPriceText();
        void PurchaseSpecialOffer();

    private:
        friend class MenuShop;
        eng::Subscription subscription_;
    };

    class UnlockPack {
    public:
        eng::Ref<eng::ui::Text> packNameText, consumableOneAmountText, consumableTwoAmountText,
            consumableThreeAmountText, priceText, stickerLabelText;
        eng::Ref<eng::ui::Image> unlockItemImage, consumableOneImage, consumableTwoImage,
            consumableThreeImage;
        std::vector<eng::Ref<eng::Object>> starsBack, starsFront;
        eng::Ref<eng::Object> itemAlreadyUnlockedHolder;
        eng::Ref<eng::ui::Button> purchaseButton;
        WFIAP* iapData = nullptr;
        const SpecialOfferData::Data* offerData = nullptr;
        CharacterRecord* charData = nullptr;
        HoverboardRecord* boardData = nullptr;
        WeaponRecord* weaponData = nullptr;

        void Setup(MenuShop& shop, const SpecialOfferData::Data& offer);
        void SetPriceText();
        void PurchaseSpecialOffer();
        // Lights exactly `currentStars` of `maxStars` stars.
        void SetAbilityStars(int currentStars, int maxStars);
        ItemDataBase* Item() const;

    private:
        friend class MenuShop;
        eng::Subscription subscription_;
    };

    // --- the store's coin and gem packs ---
    class InAppItem {
    public:
        IAPType type = IAPType::HandfulCoins;
        eng::Ref<eng::Object> iapHolder;
        eng::Ref<eng::ui::Text> nameText, priceText;
        eng::Ref<eng::ui::Button> buyButton;
        WFIAP* iapData = nullptr;
        bool IsSetUp() const { return isSetUp_; }

        void SetIapData();
        void SetPriceAndDescription();
        void BuyButtonOnClick();

    private:
        bool isSetUp_ = false;
        eng::Subscription subscription_;
    };

    // The screen while it lives (the hub and the end-of-run screens read its banner).
    static MenuShop* Instance();

    // --- set with the scene ---
    std::vector<InAppItem> InAppItems;
    eng::Ref<eng::ui::Button> restorePurchaseButton, backButton;
    eng::Ref<eng::ui::Button> freeCrateButton, freeVideoCrateButton;
    eng::Ref<eng::ui::Button> epicCrateButton, legendaryCrateButton;
    eng::Ref<eng::ui::Button> freeCoinsButton, freeCoinsContinueButton, freeCoinsDoubleUpButton;
    eng::Ref<eng::ui::Button> freeCrateInfoButton, epicCrateInfoButton, legendaryCrateInfoButton;
    eng::Ref<eng::ui::Text> freeCrateTimerText;
    eng::Ref<eng::ui::Text> epicCrateCostText, legendaryCrateCostText;
    eng::Ref<eng::ui::ScrollView> InAppScrollArea;
    eng::Ref<eng::ui::RectTransform> IAPScrollContentRect;
    eng::Ref<eng::ui::RectTransform> IAPCoinsHeader, IAPGemsHeader;
    eng::Ref<eng::Object> bonusClaimedObject;
    eng::Ref<eng::Object> freeCoinsPanel;
    eng::TimeSpan freeCrateTimespan;
    bool animating = false;
    bool hasViewedMenu = false;
    bool alreadyRestored = false;
    static inline std::string InAppFrom = "Shop Screen";
    std::vector<std::function<void()>> ResetExclamationMarks;
    ShopNavigation shopNavigation = ShopNavigation::NEITHER;

    // Daily deals and the free gift.
    DealData todaysData;
    eng::Ref<eng::ui::Button> freeDealFreeButton, freeDealVideoButton;
    eng::Ref<eng::ui::Text> freeDealRewardText, dailyDealCountdownText;
    eng::Ref<eng::Object> freeDealHolder, freeDealClaimedOverlay;
    std::array<DealCard, kDealCardCount> dealCards;
    std::vector<eng::Ref<eng::ui::Image>> freeDealImageComponents;
    eng::DateTime tomorrow;

    // Special offers.
    eng::Ref<eng::Object> specialOfferLargeUnlockHolder, specialOfferLargeConsumableHolder,
        specialOfferSmallConsumableHolder;
    eng::Ref<eng::ui::Text> unlockPackTimerText, largeConsumablePackTimerText;
    eng::Ref<eng::Object> specialOfferHeading; // shown with any of the packs
    UnlockPack itemUnlockPack;
    ConsumablePack largeConsumablePack, smallConsumablePackOne, smallConsumablePackTwo;
    std::string gemSprite = "gem.svg", epicCrateSprite = "crate_epic.svg",
                legendaryCrateSprite = "crate_legendary.svg";
    static constexpr const char* DefaultSpecialOfferPackID = "10";
    static inline bool EnableSpecialOfferChecks = false;
    bool canShowSpecialOffers = false;

    // Upgrades and consumables.
    std::array<ShopPowerup, 4> PowerupItems;
    eng::Ref<eng::ui::Button> superboostBuyButton, scoreMultiplierBuyButton, mysteryBoxBuyButton;
    eng::Ref<eng::ui::Text> superboostAmountText, scoreMultiplierAmountText;
    eng::Ref<eng::ui::Text> superboostCostText, scoreMultiplierCostText, mysteryBoxCostText;

    // --- engine entries ---
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show(bool animate) override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;
    const char* ScreenName() const override { return "MenuShop"; }

    // --- the screen ---
    void BackButtonOnClick();
    void CoinsOnClick(const std::string& screenFrom);
    void GemsOnClick(const std::string& screenFrom);
    void CoinsOnClick() { CoinsOnClick("Shop Screen"); }
    void GemsOnClick() { GemsOnClick("Shop Screen"); }
    void InAppsOnClick();
    void SnapTo(const eng::ui::RectTransform& target);
    void RestorePurchaseOnClick();
    void FreeCrateOnClick();
    void EpicCrateOnClick();
    void LegendaryCrateOnClick();
    void FreeCrateInfoOnClick();
    void EpicCrateInfoOnClick();
    void LegendaryCrateInfoOnClick();
    void FreeCoinsOnClick();
    void FreeCoinsDoubleUpOnClick();
    void FreeCoinsCloseOnClick();
    bool ShouldShowBanner(std::string& text) const;
    // Shows a shop button's banner with the shop's text exactly when the shop reports one.
    static void ShowBanner(MenuWorld* world, const eng::Ref<eng::Object>& banner,
                           const eng::Ref<eng::ui::Text>& text);
    void SetUpIAPData();
    // The store's product that sells a special offer, by its store id; null when it has none.
    static WFIAP* ProductForStoreId(const std::string& storeId);
    // "Refresh In:" and the time left, hours and minutes from an hour on.
    static std::string CrateTimerText(eng::TimeSpan countdown);

    // --- daily deals and the free gift ---
    void OnStartDailyDeals();
    void CheckReset(bool andSetTodaysData);
    bool IsDuplicate(DataType type, int itemId) const;
    static DealData GetFreeDealData(int dayIndex, eng::Random& random);
    // The gem price of a card's next purchase after `purchases` today; -1 past the table.
    static int DealPrice(Rarity rarity, int purchases, bool character);
    // Whether a deal or task kept from `last` belongs to an earlier calendar day than `now`.
    static bool IsEarlierDay(eng::DateTime last, eng::DateTime now) { return last.Date() < now.Date(); }
    void OnShowDailyDeals();
    void OnHideDailyDeals();
    void SetUpFreeDealStuff();
    void DealOnClick(int index);
    void AddedDealTokensCallback(int index);
    void FreeDealFreeOnClick();
    void FreeDealVideoOnClick();
    void ClaimFreeDeal();
    // "{H}H {M}M" of the time left.
    static std::string CountdownText(eng::TimeSpan left);

    // --- special offers ---
    void OnStartSpecialOffers();
    void OnShowSpecialOffers();
    void CheckSpecialOfferRefresh(bool forceSetup);
    void CreateSpecialOfferUnlockData();
    void UseDefaultPack();
    void RedeemSpecialOfferPurchase(const std::string& iapID);
    // 17:00 today up to 16:59, else 17:00 tomorrow.
    static eng::DateTime NextOfferRefreshAfter(eng::DateTime now);
    static std::string StickerText(SpecialOfferLabel label);

    // --- upgrades and consumables ---
    void OnStartPowerups();
    void OnShowPowerups();
    void PurchaseItem(ItemType type);
    void SetExclamationMarks();
    bool CanShowExclamation();
    void SuperBoostBuyOnClick();
    void ScoreMultiplierBuyOnClick();
    void MysteryBoxBuyOnClick();
    void UpdateConsumablesAmountText();
    static int UpgradeLevel(ItemType type);
    static void SetUpgradeLevel(ItemType type, int level);
    // What an upgrade gives at a level (the run's value): "16 s", "150 XP", "+3 s".
    static std::string UpgradeEffectText(ItemType type, int level);

    // Whether the program has a store to sell through (the store wrapper is connected).
    bool HasStore() const;
    eng::DateTime Now() const;
    eng::Random& Random() const;

private:
    void Bind(const eng::Ref<eng::ui::Button>& button, std::function<void()> handler);
    void OnFreeDealVideoWatched();
    // Redraws every deal card with its purchases today (after a gift has been paid).
    void RedrawDealCards();
    // Shows `shown` in the card reveal and pays `paid` when the reveal ends, then runs
    // `afterPaid`. From this call on `paid` is owed (owed_rewards.h): noted and flushed together
    // with what was taken for it, so that a game closed during the reveal pays it at the next
    // start instead.
    static void RevealThenPay(const RewardCard& shown, const RewardCard& paid, CoinsPaid coins, XPData* xp,
                              const std::string& xpReason, std::function<void()> afterPaid);
    void FreeCoinsOnWatched();
    void FreeCoinsDoubleUpOnWatched();
    void RefreshShopBanners();
    void UpdateCrateTimerShown();
    void UpdateOfferHeading();
    static eng::Routine SecondUpdate(MenuShop* self);
    static eng::Routine SnapAfterLayout(MenuShop* self, eng::Ref<eng::ui::RectTransform> target);
    static eng::Routine DealCountdown(MenuShop* self);
    static eng::Routine OfferCountdown(MenuShop* self);
    static eng::Routine EnablingWait(MenuShop* self);

    std::vector<eng::Subscription> subscriptions_;
    eng::RoutineHandle dealCountdown_{};
    bool dealCountdownRunning_ = false;
};

} // namespace fq
