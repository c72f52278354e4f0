#pragma once
// The player's lasting state: one typed value per saved key, each behind a save wrapper that
// reads its key once and writes every change through to the store at once. SaveData is set up
// once with the store it uses (Init); all its wrappers are made together on first use. The disk
// is written only by SaveAll.

#include "engine/core/event.h"
#include "state/save_enums.h"
#include "state/save_wrappers.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Clock;
class KeyValueStore;
} // namespace eng

namespace fq {

class SaveDataHooks;
class SecretStore;

class SaveData {
public:
    using WFSaveInt = save::WFSaveInt;
    using WFSaveFloat = save::WFSaveFloat;
    using WFSaveBool = save::WFSaveBool;
    using WFSaveString = save::WFSaveString;
    using WFSaveDateTime = save::WFSaveDateTime;
    template <class T> using WFSaveList = save::WFSaveList<T>;
    template <class T> using WFSaveArray = save::WFSaveArray<T>;
    template <eng::NamedEnum T> using WFSaveArrayEnum = save::WFSaveArrayEnum<T>;
    using OnboardingTutorialStage = fq::OnboardingTutorialStage;

    // Shop prices in coins.
    static constexpr int SuperBoostPrice = 2000;
    static constexpr int ScoreMultiplierPrice = 2000;
    static constexpr int MysteryBoxPrice = 750;

    // The store every wrapper reads and writes; set before the first value is touched.
    static void Init(eng::KeyValueStore& store);
    // Where the backend access token is kept; without one it stays in the preference store.
    static void SetSecretStore(SecretStore* secrets);
    // Receiver of the setters' side effects; null for none.
    static void SetHooks(SaveDataHooks* hooks);
    // The local time the crate timer starts from; null for the system clock.
    static void SetClock(const eng::Clock* clock);

    // Makes every wrapper ever created read the store again on its next read.
    static void ResetWFSaveClasses();
    // Flushes the store to disk.
    static void SaveAll();
    // Clearing all data: empties the store and the kept secrets, then resets every wrapper, so
    // every value reads its default.
    static void DeleteAllData();

    // Raised after every set of Coins, Gems and EventTokens.
    static eng::Event<>& CurrencyUpdated();

    // Balances. A lower coin or gem balance counts as spending (sound, task progress,
    // analytics); a higher gem or token balance as earning. Earned coins go through AddCoins.
    static int Coins();
    static void SetCoins(int value);
    static int Gems();
    static void SetGems(int value);
    static int EventTokens();
    static void SetEventTokens(int value);
    static int LifetimeCoins();
    static void SetLifetimeCoins(int value);
    static void AddCoins(int amount);
    struct LifetimeMilestone {
        int index = 0;
        int threshold = -1; // coins at which the milestone begins; -1 below the first
    };
    static LifetimeMilestone LifetimeIndex(int coins);
    // Crates collected on runs and waiting for the queue; never below 0.
    static int LootCrates();
    static void SetLootCrates(int value);
    // Ammunition in reserve, at most 999.
    static int Ammo();
    static void SetAmmo(int value);

    // The onboarding stage, as a stage or as its number; one saved value.
    static OnboardingTutorialStage OnboardingStageEnum();
    static void SetOnboardingStageEnum(OnboardingTutorialStage value);
    static int OnboardingStageInt();
    static void SetOnboardingStageInt(int value);

    static int TotalCompletedUpgrades();
    static void SetTotalCompletedUpgrades(int value);

    // Volumes 0..1, read from the store on every access.
    static float Music();
    static void SetMusic(float value);
    static float Sound();
    static void SetSound(float value);

    // Selected items. A saved id outside its catalogue reads as 0 and 0 is stored.
    static int CharacterSelected();
    static void SetCharacterSelected(int value);
    static int WeaponSelected();
    static void SetWeaponSelected(int value);
    static int HoverboardSelected();
    static void SetHoverboardSelected(int value);
    static int ParachuteSelected();
    static void SetParachuteSelected(int value);

    // Crates queued to be opened one after another; never below 0.
    static int QueuedRareCrates();
    static void SetQueuedRareCrates(int value);
    static int QueuedEpicCrates();
    static void SetQueuedEpicCrates(int value);
    static int QueuedLegendaryCrates();
    static void SetQueuedLegendaryCrates(int value);
    // Rewards taken for (gems spent, a gift marked claimed) whose reveal has not paid them yet:
    // five numbers each (the note's number, reward kind, item id or -1, amount, how coins
    // count). Changed in place and stored with OwedRewardsUpdate.
    static std::vector<int>& OwedRewards();
    static void OwedRewardsUpdate();
    // Mystery boxes paid for (or given) and not yet opened; never below 0.
    static int OwedMysteryBoxes();
    static void SetOwedMysteryBoxes(int value);

    // The unopened crates of one rarity; a value outside the rarities does nothing, counts 0
    // and reads " ".
    static void AddUnopenedCrates(SupplyDropCrateRarity rarity, std::string_view reason);
    static void RemoveUnopenedCrate(SupplyDropCrateRarity rarity);
    static int UnopenedCrateCount(SupplyDropCrateRarity rarity);
    static std::string UnopenedCrateGetValue(SupplyDropCrateRarity rarity, int index);

    // Store a list after its cached value was changed in place.
    static void DealClaimedAmountUpdate();
    static void DealCardsDataUpdate();
    static void SpecialOfferSavedUnlockDataUpdate();

    // The backend's access token, a credential kept with the secrets.
    static const std::string& VelmontAccessToken();
    static void SetVelmontAccessToken(std::string_view value);

    // Balances and consumables (Coins, Gems, EventTokens, LifetimeCoins, LootCrates and Ammo have setters of
    // their own).
    static int ExoTokens();
    static void SetExoTokens(int value);
    static int SuperBoost();
    static void SetSuperBoost(int value);
    static int ScoreMultiplier();
    static void SetScoreMultiplier(int value);
    static int SkydivingBoosts();
    static void SetSkydivingBoosts(int value);
    // Crates won but not yet opened, one reason text a crate, oldest first.
    static std::vector<std::string>& UnopenedRareCratesStrings();
    static void SetUnopenedRareCratesStrings(const std::vector<std::string>& value);
    static std::vector<std::string>& UnopenedEpicCratesStrings();
    static void SetUnopenedEpicCratesStrings(const std::vector<std::string>& value);
    static std::vector<std::string>& UnopenedLegendaryCratesStrings();
    static void SetUnopenedLegendaryCratesStrings(const std::vector<std::string>& value);
    // Tutorials and onboarding.
    static bool CompletedTutorial();
    static void SetCompletedTutorial(bool value);
    static bool CompletedWallRunningTutorial();
    static void SetCompletedWallRunningTutorial(bool value);
    static bool CompletedSupplyDropTutorial();
    static void SetCompletedSupplyDropTutorial(bool value);
    static bool CompletedEventOnboarding();
    static void SetCompletedEventOnboarding(bool value);
    static bool CompletedFirstSkydiveEvent();
    static void SetCompletedFirstSkydiveEvent(bool value);
    static bool PlayedBefore();
    static void SetPlayedBefore(bool value);
    static int RunsSinceCompletingTutorial();
    static void SetRunsSinceCompletingTutorial(int value);
    // Counters and records.
    static int GameOpens();
    static void SetGameOpens(int value);
    static int NumberOfRuns();
    static void SetNumberOfRuns(int value);
    static int RunsStarted();
    static void SetRunsStarted(int value);
    static int TotalDistanceEverRan();
    static void SetTotalDistanceEverRan(int value);
    static float BestScore();
    static void SetBestScore(float value);
    static float BestDistance();
    static void SetBestDistance(float value);
    static int TotalCoinsEverCollected();
    static void SetTotalCoinsEverCollected(int value);
    static int TotalPowerupsCollected();
    static void SetTotalPowerupsCollected(int value);
    static int TotalSupplyDropsOpened();
    static void SetTotalSupplyDropsOpened(int value);
    static int TotalTimesGlided();
    static void SetTotalTimesGlided(int value);
    static int RewardedAdvertsWatched();
    static void SetRewardedAdvertsWatched(int value);
    // Player flags, consent and settings.
    static bool HasRated();
    static void SetHasRated(bool value);
    static bool Revived();
    static void SetRevived(bool value);
    static bool IapPurchased();
    static void SetIapPurchased(bool value);
    static bool IOSShowConsentNextOpen();
    static void SetIOSShowConsentNextOpen(bool value);
    static bool HasSetUserID();
    static void SetHasSetUserID(bool value);
    static bool AppOpenAdvertsActive();
    static void SetAppOpenAdvertsActive(bool value);
    static bool AcceptedNotificationPermission();
    static void SetAcceptedNotificationPermission(bool value);
    static eng::DateTime NextTimeToAskForNotificationPermission();
    static void SetNextTimeToAskForNotificationPermission(eng::DateTime value);
    static eng::DateTime NextTimeForTrialCharacter();
    static void SetNextTimeForTrialCharacter(eng::DateTime value);
    static eng::DateTime LastEventInviteDate();
    static void SetLastEventInviteDate(eng::DateTime value);
    static const std::string& IsoCountryCode();
    static void SetIsoCountryCode(std::string_view value);
    static bool ShownQuestionnaire();
    static void SetShownQuestionnaire(bool value);
    static bool VibrationsEnabled();
    static void SetVibrationsEnabled(bool value);
    static bool NotificationsEnabled();
    static void SetNotificationsEnabled(bool value);
    // Daily tasks.
    static eng::DateTime DailyTaskLastOpen();
    static void SetDailyTaskLastOpen(eng::DateTime value);
    static int DailyTasksCompleted();
    static void SetDailyTasksCompleted(int value);
    static const std::string& DailyTaskOne();
    static void SetDailyTaskOne(std::string_view value);
    static const std::string& DailyTaskTwo();
    static void SetDailyTaskTwo(std::string_view value);
    static const std::string& DailyTaskThree();
    static void SetDailyTaskThree(std::string_view value);
    static const std::string& DailyTaskFour();
    static void SetDailyTaskFour(std::string_view value);
    static const std::string& DailyTaskFive();
    static void SetDailyTaskFive(std::string_view value);
    static int DailyTaskKeys();
    static void SetDailyTaskKeys(int value);
    // Power-up upgrade levels bought in the shop, 0 to 7.
    static int XpPickupUpgradeLevel();
    static void SetXpPickupUpgradeLevel(int value);
    static int PinataRocketUpgradeLevel();
    static void SetPinataRocketUpgradeLevel(int value);
    static int DoubleJumpUpgradeLevel();
    static void SetDoubleJumpUpgradeLevel(int value);
    static int MagnetUpgradeLevel();
    static void SetMagnetUpgradeLevel(int value);
    // Supply crates (the queued counts have setters of their own).
    static eng::DateTime SupplyDropLastOpen();
    static void SetSupplyDropLastOpen(eng::DateTime value);
    static eng::DateTime SupplyDropLastGiftedRareFree();
    static void SetSupplyDropLastGiftedRareFree(eng::DateTime value);
    static eng::DateTime SupplyDropLastGiftedRareVideo();
    static void SetSupplyDropLastGiftedRareVideo(eng::DateTime value);
    static eng::DateTime SupplyDropNextCrateOpenTime();
    static void SetSupplyDropNextCrateOpenTime(eng::DateTime value);
    static int SupplyDropRareFreeStockpile();
    static void SetSupplyDropRareFreeStockpile(int value);
    static int SupplyDropRareVideoStockpile();
    static void SetSupplyDropRareVideoStockpile(int value);
    static int SupplyDropTimeSkipsToday();
    static void SetSupplyDropTimeSkipsToday(int value);
    static bool SupplyDropOpeningSkipEnabled();
    static void SetSupplyDropOpeningSkipEnabled(bool value);
    static eng::DateTime DateToGetEpicCrateBribe();
    static void SetDateToGetEpicCrateBribe(eng::DateTime value);
    static std::vector<LootCrateStatus>& CurrentLootCrateStatuses();
    static void SetCurrentLootCrateStatuses(const std::vector<LootCrateStatus>& value);
    static eng::DateTime SupplyDropNewNextOpenTime();
    static void SetSupplyDropNewNextOpenTime(eng::DateTime value);
    // Shop deals and special offers.
    static eng::DateTime LastDailyDealDay();
    static void SetLastDailyDealDay(eng::DateTime value);
    static int DailyDealDayIndex();
    static void SetDailyDealDayIndex(int value);
    static bool ClaimedDailyDealFree();
    static void SetClaimedDailyDealFree(bool value);
    static bool ClaimedDailyDealVideo();
    static void SetClaimedDailyDealVideo(bool value);
    static std::vector<int>& DealClaimedAmount();
    static void SetDealClaimedAmount(const std::vector<int>& value);
    static std::vector<int>& DealCardsData();
    static void SetDealCardsData(const std::vector<int>& value);
    static eng::DateTime NextSpecialOfferRefresh();
    static void SetNextSpecialOfferRefresh(eng::DateTime value);
    static int SpecialOfferDayIndex();
    static void SetSpecialOfferDayIndex(int value);
    static std::vector<int>& SpecialOfferSavedUnlockData();
    static void SetSpecialOfferSavedUnlockData(const std::vector<int>& value);
    static bool HasSeenNewSpecialOffers();
    static void SetHasSeenNewSpecialOffers(bool value);
    // Video gifts.
    static eng::DateTime VideoRewardLastUsed();
    static void SetVideoRewardLastUsed(eng::DateTime value);
    static int VideoRewardCurrentIndex();
    static void SetVideoRewardCurrentIndex(int value);
    static int XpVideosWatchedToday();
    static void SetXpVideosWatchedToday(int value);
    static eng::DateTime XpVideosLastDay();
    static void SetXpVideosLastDay(eng::DateTime value);
    // Backend account (the access token is kept with the secrets).
    static const std::string& VelmontUserId();
    static void SetVelmontUserId(std::string_view value);
    static const std::string& VelmontFirebaseToken();
    static void SetVelmontFirebaseToken(std::string_view value);
    static const std::string& VelmontUserName();
    static void SetVelmontUserName(std::string_view value);
    static bool HasResetVelmontData();
    static void SetHasResetVelmontData(bool value);
    static float VelmontLastSkydivingHighscore();
    static void SetVelmontLastSkydivingHighscore(float value);
    static eng::DateTime VelmontLastSkydivingReset();
    static void SetVelmontLastSkydivingReset(eng::DateTime value);
    // Seasonal token event.
    static eng::DateTime SeasonalEventEndDate();
    static void SetSeasonalEventEndDate(eng::DateTime value);
    static int SeasonalTokensCollected();
    static void SetSeasonalTokensCollected(int value);
    static int SeasonalEventIndex();
    static void SetSeasonalEventIndex(int value);
    static int SeasonalEventLevel();
    static void SetSeasonalEventLevel(int value);
};

} // namespace fq
