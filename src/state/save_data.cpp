#include "state/save_data.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/key_value_store.h"
#include "state/save_data_hooks.h"
#include "state/secret_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fq {

namespace {

constexpr std::string_view kAccessTokenKey = "VelmontAccessToken";

SecretStore* gSecrets = nullptr;
SaveDataHooks* gHooks = nullptr;
const eng::Clock* gClock = nullptr;

SaveDataHooks& Hooks() {
    static SaveDataHooks none;
    return gHooks != nullptr ? *gHooks : none;
}

int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The access token: read once from the secrets (moving a plain copy left in the preference
// store by an older version there first), written through to them.
class SecretValue final : public save::SaveSlot {
public:
    const std::string& Value() {
        if (isLoaded_)
            return value_;
        eng::KeyValueStore* store = save::Store();
        if (gSecrets != nullptr) {
            if (store != nullptr && store->HasKey(kAccessTokenKey)) {
                const std::string plain = store->GetString(kAccessTokenKey);
                if (!gSecrets->Get(kAccessTokenKey))
                    gSecrets->Set(kAccessTokenKey, plain);
                store->DeleteKey(kAccessTokenKey);
            }
            value_ = gSecrets->Get(kAccessTokenKey).value_or(std::string());
            isLoaded_ = true;
        } else {
            bool ok = true;
            value_ = save::codec::ReadString(kAccessTokenKey, {}, ok);
            isLoaded_ = ok;
        }
        return value_;
    }
    void SetValue(std::string_view value) {
        value_ = value;
        if (gSecrets != nullptr) {
            gSecrets->Set(kAccessTokenKey, value);
        } else {
            static bool warned = false;
            if (!warned)
                eng::Log::Warning(
                    "SaveData:: no secret store; the access token is kept with the other values");
            warned = true;
            save::codec::WriteString(kAccessTokenKey, value);
        }
    }
    void ResetIsLoaded() override { isLoaded_ = false; }

private:
    bool isLoaded_ = false;
    std::string value_;
};

struct SaveSlots {
    SaveData::WFSaveInt coins{"Coins", 0};
    SaveData::WFSaveInt gems{"Gems", 0};
    SaveData::WFSaveInt eventTokens{"EventTokens", 5};
    SaveData::WFSaveInt lifetimeCoins{"LifetimeCoins", 0};
    SaveData::WFSaveInt lootCrates{"LootCrates", 0};
    SaveData::WFSaveInt ammo{"Ammo", 256};
    SaveData::WFSaveInt onboardingStage{"OnboardingStage", 0};
    SaveData::WFSaveInt totalCompletedUpgrades{"TotalCompletedUpgrades", 0};
    SaveData::WFSaveInt characterSelected{"CharacterSelected", 0};
    SaveData::WFSaveInt weaponSelected{"WeaponSelected", 0};
    SaveData::WFSaveInt hoverboardSelected{"HoverboardSelected", 0};
    SaveData::WFSaveInt parachuteSelected{"ParachuteSelected", 0};
    SaveData::WFSaveInt queuedRareCrates{"QueuedRareCrates", 0};
    SaveData::WFSaveInt queuedEpicCrates{"QueuedEpicCrates", 0};
    SaveData::WFSaveInt queuedLegendaryCrates{"QueuedLegendaryCrates", 0};
    SecretValue velmontAccessToken;
    SaveData::WFSaveInt exoTokens{"ExoTokens", 0};
    SaveData::WFSaveInt superBoost{"SuperBoost", 0};
    SaveData::WFSaveInt scoreMultiplier{"ScoreMultiplier", 0};
    SaveData::WFSaveInt skydivingBoosts{"SkydivingBoosts", 0};
    SaveData::WFSaveList<std::string> unopenedRareCratesStrings{"UnopenedRareCratesStrings"};
    SaveData::WFSaveList<std::string> unopenedEpicCratesStrings{"UnopenedEpicCratesStrings"};
    SaveData::WFSaveList<std::string> unopenedLegendaryCratesStrings{"UnopenedLegendaryCratesStrings"};
    SaveData::WFSaveBool completedTutorial{"CompletedTutorial", false};
    SaveData::WFSaveBool completedWallRunningTutorial{"CompletedWallRunningTutorial", false};
    SaveData::WFSaveBool completedSupplyDropTutorial{"CompletedSupplyDropTutorial", false};
    SaveData::WFSaveBool completedEventOnboarding{"CompletedEventOnboarding", false};
    SaveData::WFSaveBool completedFirstSkydiveEvent{"CompletedFirstSkydiveEvent", false};
    SaveData::WFSaveBool playedBefore{"FirstPlay", false};
    SaveData::WFSaveInt runsSinceCompletingTutorial{"RunsSinceCompletingTutorial", 0};
    SaveData::WFSaveInt gameOpens{"gameOpens", 0};
    SaveData::WFSaveInt numberOfRuns{"NumberOfRuns", 0};
    SaveData::WFSaveInt runsStarted{"RunsDone", 0};
    SaveData::WFSaveInt totalDistanceEverRan{"TotalDistance", 0};
    SaveData::WFSaveFloat bestScore{"BestScore", 0};
    SaveData::WFSaveFloat bestDistance{"BestDistance", 0};
    SaveData::WFSaveInt totalCoinsEverCollected{"TotalCoins", 0};
    SaveData::WFSaveInt totalPowerupsCollected{"TotalPowerupsCollected", 0};
    SaveData::WFSaveInt totalSupplyDropsOpened{"TotalSupplyDropsOpened", 0};
    SaveData::WFSaveInt totalTimesGlided{"TotalTimesGlided", 0};
    SaveData::WFSaveInt rewardedAdvertsWatched{"RewardedAdvertsWatched", 0};
    SaveData::WFSaveBool hasRated{"HasRated", false};
    SaveData::WFSaveBool revived{"Revived", false};
    SaveData::WFSaveBool iapPurchased{"IapPurchased", false};
    SaveData::WFSaveBool iOSShowConsentNextOpen{"IOSShowConsentNextOpen", false};
    SaveData::WFSaveBool hasSetUserID{"HasSetUserID", false};
    SaveData::WFSaveBool appOpenAdvertsActive{"AppOpenAdvertsActive", false};
    SaveData::WFSaveBool acceptedNotificationPermission{"AcceptedNotificationPermission", false};
    SaveData::WFSaveDateTime nextTimeToAskForNotificationPermission{"NextTimeToAskForNotificationPermission"};
    SaveData::WFSaveDateTime nextTimeForTrialCharacter{"NextTimeForTrialCharacter"};
    SaveData::WFSaveDateTime lastEventInviteDate{"LastEventInviteDate"};
    SaveData::WFSaveString isoCountryCode{"IsoCountryCode", ""};
    SaveData::WFSaveBool shownQuestionnaire{"ShownQuestionnaire", false};
    SaveData::WFSaveBool vibrationsEnabled{"VibrationsEnabled", true};
    SaveData::WFSaveBool notificationsEnabled{"NotificationsEnabled", true};
    SaveData::WFSaveDateTime dailyTaskLastOpen{"DailyTaskLastOpen"};
    SaveData::WFSaveInt dailyTasksCompleted{"DailyTasksCompleted", 0};
    SaveData::WFSaveString dailyTaskOne{"DailyTaskOne", "NONE"};
    SaveData::WFSaveString dailyTaskTwo{"DailyTaskTwo", "NONE"};
    SaveData::WFSaveString dailyTaskThree{"DailyTaskThree", "NONE"};
    SaveData::WFSaveString dailyTaskFour{"DailyTaskFour", "NONE"};
    SaveData::WFSaveString dailyTaskFive{"DailyTaskFive", "NONE"};
    SaveData::WFSaveInt dailyTaskKeys{"DailyTaskKeys", 0};
    SaveData::WFSaveInt xpPickupUpgradeLevel{"XPPickupUpgradeLevel", 0};
    SaveData::WFSaveInt pinataRocketUpgradeLevel{"PinataRocketUpgradeLevel", 0};
    SaveData::WFSaveInt doubleJumpUpgradeLevel{"DoubleJumpUpgradeLevel", 0};
    SaveData::WFSaveInt magnetUpgradeLevel{"MagnetUpgradeLevel", 0};
    SaveData::WFSaveDateTime supplyDropLastOpen{"SupplyDropLastOpen"};
    SaveData::WFSaveDateTime supplyDropLastGiftedRareFree{"SupplyDropLastClaimRareFree"};
    SaveData::WFSaveDateTime supplyDropLastGiftedRareVideo{"SupplyDropLastClaimRareVideo"};
    SaveData::WFSaveDateTime supplyDropNextCrateOpenTime{"SupplyDropNextCrateOpenTime"};
    SaveData::WFSaveInt supplyDropRareFreeStockpile{"SupplyDropRareFreeStockpile", 0};
    SaveData::WFSaveInt supplyDropRareVideoStockpile{"SupplyDropRareVideoStockpile", 0};
    SaveData::WFSaveInt supplyDropTimeSkipsToday{"SupplyDropTimeSkipsToday", 0};
    SaveData::WFSaveBool supplyDropOpeningSkipEnabled{"SupplyDropOpeningSkipEnabled", false};
    SaveData::WFSaveDateTime dateToGetEpicCrateBribe{"DateToGetEpicCrateBribe"};
    SaveData::WFSaveArrayEnum<LootCrateStatus> currentLootCrateStatuses{"CurrentLootCrateStatuses"};
    SaveData::WFSaveDateTime supplyDropNewNextOpenTime{"SupplyDropNewNextOpenTime"};
    SaveData::WFSaveDateTime lastDailyDealDay{"LastDailyDealDay"};
    SaveData::WFSaveInt dailyDealDayIndex{"DailyDealDayIndex", 0};
    SaveData::WFSaveBool claimedDailyDealFree{"ClaimedDailyDealFree", false};
    SaveData::WFSaveBool claimedDailyDealVideo{"ClaimedDailyDealVideo", false};
    SaveData::WFSaveList<int> dealClaimedAmount{"DealClaimedAmount"};
    SaveData::WFSaveList<int> dealCardsData{"DealCardsData"};
    SaveData::WFSaveDateTime nextSpecialOfferRefresh{"NextSpecialOfferRefresh"};
    SaveData::WFSaveInt specialOfferDayIndex{"SpecialOfferDayIndex", -1};
    SaveData::WFSaveList<int> specialOfferSavedUnlockData{"SpecialOfferSavedUnlockData"};
    SaveData::WFSaveBool hasSeenNewSpecialOffers{"HasSeenNewSpecialOffers", false};
    SaveData::WFSaveDateTime videoRewardLastUsed{"VideoRewardLastUsed"};
    SaveData::WFSaveInt videoRewardCurrentIndex{"VideoRewardCurrentIndex", 0};
    SaveData::WFSaveInt xpVideosWatchedToday{"XpVideosWatchedToday", 0};
    SaveData::WFSaveDateTime xpVideosLastDay{"XpVideosLastDay"};
    SaveData::WFSaveString velmontUserId{"VelmontUserId", ""};
    SaveData::WFSaveString velmontFirebaseToken{"VelmontFirebaseToken", ""};
    SaveData::WFSaveString velmontUserName{"VelmontUserName", ""};
    SaveData::WFSaveBool hasResetVelmontData{"HasResetVelmontData", false};
    SaveData::WFSaveFloat velmontLastSkydivingHighscore{"VelmontLastSkydivingHighscore", 0};
    SaveData::WFSaveDateTime velmontLastSkydivingReset{"VelmontLastSkydivingReset"};
    SaveData::WFSaveDateTime seasonalEventEndDate{"SeasonalEventEndDate"};
    SaveData::WFSaveInt seasonalTokensCollected{"SeasonalTokensCollected", 0};
    SaveData::WFSaveInt seasonalEventIndex{"SeasonalEventIndex", 0};
    SaveData::WFSaveInt seasonalEventLevel{"SeasonalEventLevel", 0};
};

SaveSlots& Slots() {
    static SaveSlots slots;
    return slots;
}

SaveData::WFSaveList<std::string>* CrateList(SupplyDropCrateRarity rarity) {
    switch (rarity) {
    case SupplyDropCrateRarity::Rare:
        return &Slots().unopenedRareCratesStrings;
    case SupplyDropCrateRarity::Epic:
        return &Slots().unopenedEpicCratesStrings;
    case SupplyDropCrateRarity::Legendary:
        return &Slots().unopenedLegendaryCratesStrings;
    }
    return nullptr;
}

// A saved id outside its catalogue would select a missing item: repair it to the first.
int SelectedId(SaveData::WFSaveInt& slot, ItemCatalogue catalogue) {
    const int id = slot.Value();
    const int size = Hooks().CatalogueSize(catalogue);
    if (id < 0 || (size >= 0 && id > size - 1)) {
        eng::Log::Warning("SaveData:: saved item id {} is outside its catalogue; using 0", id);
        slot.SetValue(0);
        return 0;
    }
    return id;
}

void SetNonNegative(SaveData::WFSaveInt& slot, int value) {
    slot.SetValue(value);
    slot.SetValue(std::max(value, 0));
}

} // namespace

void SaveData::Init(eng::KeyValueStore& store) {
    save::SetStore(&store);
}
void SaveData::SetSecretStore(SecretStore* secrets) {
    gSecrets = secrets;
}
void SaveData::SetHooks(SaveDataHooks* hooks) {
    gHooks = hooks;
}
void SaveData::SetClock(const eng::Clock* clock) {
    gClock = clock;
}

void SaveData::ResetWFSaveClasses() {
    save::SaveSlot::ResetAll();
}

void SaveData::SaveAll() {
    eng::KeyValueStore* store = save::Store();
    if (store == nullptr) {
        eng::Log::Error("SaveData:: SaveAll before the store was set");
        return;
    }
    if (!store->Save())
        eng::Log::Error("SaveData:: the store could not be written; the values stay in memory");
}

void SaveData::DeleteAllData() {
    if (eng::KeyValueStore* store = save::Store())
        store->DeleteAll();
    if (gSecrets != nullptr)
        gSecrets->Delete(kAccessTokenKey);
    ResetWFSaveClasses();
}

eng::Event<>& SaveData::CurrencyUpdated() {
    static eng::Event<> event;
    return event;
}

int SaveData::Coins() {
    return Slots().coins.Value();
}
void SaveData::SetCoins(int value) {
    const int current = Coins();
    if (value < current) {
        const int spent = Saturate(int64_t{current} - value);
        Hooks().PlayMenuSpendCoins();
        Hooks().AddDailyTaskProgress(DailyTaskType::SpendCoins, spent);
        Hooks().LogSpendCurrency("Coins", spent);
    }
    Slots().coins.SetValue(value);
    CurrencyUpdated().Raise();
}

int SaveData::Gems() {
    return Slots().gems.Value();
}
void SaveData::SetGems(int value) {
    const int current = Gems();
    const int change = Saturate(int64_t{value} - current);
    if (value < current) {
        Hooks().PlayMenuSpendGems();
        Hooks().AddDailyTaskProgress(DailyTaskType::SpendGems, Saturate(-int64_t{change}));
        Hooks().LogSpendCurrency("Gems", Saturate(-int64_t{change}));
    } else if (value > current) {
        Hooks().LogEarnCurrency("Gems", change);
    }
    Slots().gems.SetValue(value);
    CurrencyUpdated().Raise();
}

int SaveData::EventTokens() {
    return Slots().eventTokens.Value();
}
void SaveData::SetEventTokens(int value) {
    const int current = EventTokens();
    const int change = Saturate(int64_t{value} - current);
    if (value < current) {
        Hooks().PlayMenuSpendGems();
        Hooks().LogSpendCurrency("EventHubTokens", Saturate(-int64_t{change}));
    } else if (value > current) {
        Hooks().LogEarnCurrency("EventHubTokens", change);
    }
    Slots().eventTokens.SetValue(value);
    CurrencyUpdated().Raise();
}

int SaveData::LifetimeCoins() {
    return Slots().lifetimeCoins.Value();
}
void SaveData::SetLifetimeCoins(int value) {
    const LifetimeMilestone before = LifetimeIndex(LifetimeCoins());
    const LifetimeMilestone after = LifetimeIndex(value);
    if (after.index > before.index)
        Hooks().LogEvent("TotalCoins", "LifetimeCoins", after.threshold);
    Slots().lifetimeCoins.SetValue(value);
}

void SaveData::AddCoins(int amount) {
    SetCoins(Saturate(int64_t{Coins()} + amount));
    SetLifetimeCoins(Saturate(int64_t{LifetimeCoins()} + amount));
    Hooks().LogEarnCurrency("Coins", amount);
}

SaveData::LifetimeMilestone SaveData::LifetimeIndex(int coins) {
    static constexpr int kSteps[] = {1250, 2500, 3750, 5000, 7500, 10000};
    LifetimeMilestone milestone;
    for (int step : kSteps) {
        if (coins < step)
            return milestone;
        ++milestone.index;
        milestone.threshold = step;
    }
    const int further = (coins - 10000) / 10000;
    milestone.index += further;
    milestone.threshold = 10000 + further * 10000;
    return milestone;
}

int SaveData::LootCrates() {
    return Slots().lootCrates.Value();
}
void SaveData::SetLootCrates(int value) {
    const int current = LootCrates();
    if (value >= 1 && current <= 0) {
        const eng::DateTime now = gClock != nullptr ? gClock->Now() : eng::SystemClock().Now();
        SetSupplyDropNextCrateOpenTime(now.AddMinutes(Hooks().QueueMaxWaitMinutes()));
    }
    if (value > current)
        Hooks().SupplyDropCollected();
    Slots().lootCrates.SetValue(std::max(value, 0));
}

int SaveData::Ammo() {
    return Slots().ammo.Value();
}
void SaveData::SetAmmo(int value) {
    const int current = Ammo();
    if (value > current)
        Hooks().AddChallengeProgress(ChallengeTypes::CollectAmmo, 1.0f);
    Slots().ammo.SetValue(value);
    if (current <= 0 && value >= 1)
        Hooks().ReloadGun();
    if (value >= 1000)
        Slots().ammo.SetValue(999);
    Hooks().UpdateAmmoText();
}

OnboardingTutorialStage SaveData::OnboardingStageEnum() {
    return static_cast<OnboardingTutorialStage>(Slots().onboardingStage.Value());
}
void SaveData::SetOnboardingStageEnum(OnboardingTutorialStage value) {
    Slots().onboardingStage.SetValue(static_cast<int>(value));
}
int SaveData::OnboardingStageInt() {
    return Slots().onboardingStage.Value();
}
void SaveData::SetOnboardingStageInt(int value) {
    Slots().onboardingStage.SetValue(value);
}

int SaveData::TotalCompletedUpgrades() {
    return Slots().totalCompletedUpgrades.Value();
}
void SaveData::SetTotalCompletedUpgrades(int value) {
    if (value > TotalCompletedUpgrades())
        Hooks().AddDailyTaskProgress(DailyTaskType::CompleteUpgrades, 1);
    Slots().totalCompletedUpgrades.SetValue(value);
}

float SaveData::Music() {
    eng::KeyValueStore* store = save::Store();
    return store != nullptr ? store->GetFloat("Music", 1.0f) : 1.0f;
}
void SaveData::SetMusic(float value) {
    save::codec::WriteFloat("Music", value);
}
float SaveData::Sound() {
    eng::KeyValueStore* store = save::Store();
    return store != nullptr ? store->GetFloat("Sound", 1.0f) : 1.0f;
}
void SaveData::SetSound(float value) {
    save::codec::WriteFloat("Sound", value);
}

int SaveData::CharacterSelected() {
    return SelectedId(Slots().characterSelected, ItemCatalogue::Character);
}
void SaveData::SetCharacterSelected(int value) {
    Slots().characterSelected.SetValue(value);
}
int SaveData::WeaponSelected() {
    return SelectedId(Slots().weaponSelected, ItemCatalogue::Weapon);
}
void SaveData::SetWeaponSelected(int value) {
    Slots().weaponSelected.SetValue(value);
}
int SaveData::HoverboardSelected() {
    return SelectedId(Slots().hoverboardSelected, ItemCatalogue::Hoverboard);
}
void SaveData::SetHoverboardSelected(int value) {
    Slots().hoverboardSelected.SetValue(value);
}
int SaveData::ParachuteSelected() {
    return SelectedId(Slots().parachuteSelected, ItemCatalogue::Parachute);
}
void SaveData::SetParachuteSelected(int value) {
    Slots().parachuteSelected.SetValue(value);
}

int SaveData::QueuedRareCrates() {
    return Slots().queuedRareCrates.Value();
}
void SaveData::SetQueuedRareCrates(int value) {
    SetNonNegative(Slots().queuedRareCrates, value);
}
int SaveData::QueuedEpicCrates() {
    return Slots().queuedEpicCrates.Value();
}
void SaveData::SetQueuedEpicCrates(int value) {
    SetNonNegative(Slots().queuedEpicCrates, value);
}
int SaveData::QueuedLegendaryCrates() {
    return Slots().queuedLegendaryCrates.Value();
}
void SaveData::SetQueuedLegendaryCrates(int value) {
    SetNonNegative(Slots().queuedLegendaryCrates, value);
}

void SaveData::AddUnopenedCrates(SupplyDropCrateRarity rarity, std::string_view reason) {
    if (auto* list = CrateList(rarity)) {
        list->Value().emplace_back(reason);
        list->Save();
    }
}

void SaveData::RemoveUnopenedCrate(SupplyDropCrateRarity rarity) {
    if (auto* list = CrateList(rarity); list != nullptr && !list->Value().empty()) {
        list->Value().erase(list->Value().begin());
        list->Save();
    }
}

int SaveData::UnopenedCrateCount(SupplyDropCrateRarity rarity) {
    auto* list = CrateList(rarity);
    return list != nullptr ? static_cast<int>(list->Value().size()) : 0;
}

std::string SaveData::UnopenedCrateGetValue(SupplyDropCrateRarity rarity, int index) {
    auto* list = CrateList(rarity);
    if (list == nullptr)
        return " ";
    if (index < 0 || index >= static_cast<int>(list->Value().size())) {
        eng::Log::Warning("SaveData:: no unopened crate at index {}", index);
        return " ";
    }
    return list->Value()[static_cast<size_t>(index)];
}

void SaveData::DealClaimedAmountUpdate() {
    Slots().dealClaimedAmount.Save();
}
void SaveData::DealCardsDataUpdate() {
    Slots().dealCardsData.Save();
}
void SaveData::SpecialOfferSavedUnlockDataUpdate() {
    Slots().specialOfferSavedUnlockData.Save();
}

const std::string& SaveData::VelmontAccessToken() {
    return Slots().velmontAccessToken.Value();
}
void SaveData::SetVelmontAccessToken(std::string_view value) {
    Slots().velmontAccessToken.SetValue(value);
}

int SaveData::ExoTokens() {
    return Slots().exoTokens.Value();
}
void SaveData::SetExoTokens(int value) {
    Slots().exoTokens.SetValue(value);
}
int SaveData::SuperBoost() {
    return Slots().superBoost.Value();
}
void SaveData::SetSuperBoost(int value) {
    Slots().superBoost.SetValue(value);
}
int SaveData::ScoreMultiplier() {
    return Slots().scoreMultiplier.Value();
}
void SaveData::SetScoreMultiplier(int value) {
    Slots().scoreMultiplier.SetValue(value);
}
int SaveData::SkydivingBoosts() {
    return Slots().skydivingBoosts.Value();
}
void SaveData::SetSkydivingBoosts(int value) {
    Slots().skydivingBoosts.SetValue(value);
}
std::vector<std::string>& SaveData::UnopenedRareCratesStrings() {
    return Slots().unopenedRareCratesStrings.Value();
}
void SaveData::SetUnopenedRareCratesStrings(const std::vector<std::string>& value) {
    Slots().unopenedRareCratesStrings.SetValue(value);
}
std::vector<std::string>& SaveData::UnopenedEpicCratesStrings() {
    return Slots().unopenedEpicCratesStrings.Value();
}
void SaveData::SetUnopenedEpicCratesStrings(const std::vector<std::string>& value) {
    Slots().unopenedEpicCratesStrings.SetValue(value);
}
std::vector<std::string>& SaveData::UnopenedLegendaryCratesStrings() {
    return Slots().unopenedLegendaryCratesStrings.Value();
}
void SaveData::SetUnopenedLegendaryCratesStrings(const std::vector<std::string>& value) {
    Slots().unopenedLegendaryCratesStrings.SetValue(value);
}
bool SaveData::CompletedTutorial() {
    return Slots().completedTutorial.Value();
}
void SaveData::SetCompletedTutorial(bool value) {
    Slots().completedTutorial.SetValue(value);
}
bool SaveData::CompletedWallRunningTutorial() {
    return Slots().completedWallRunningTutorial.Value();
}
void SaveData::SetCompletedWallRunningTutorial(bool value) {
    Slots().completedWallRunningTutorial.SetValue(value);
}
bool SaveData::CompletedSupplyDropTutorial() {
    return Slots().completedSupplyDropTutorial.Value();
}
void SaveData::SetCompletedSupplyDropTutorial(bool value) {
    Slots().completedSupplyDropTutorial.SetValue(value);
}
bool SaveData::CompletedEventOnboarding() {
    return Slots().completedEventOnboarding.Value();
}
void SaveData::SetCompletedEventOnboarding(bool value) {
    Slots().completedEventOnboarding.SetValue(value);
}
bool SaveData::CompletedFirstSkydiveEvent() {
    return Slots().completedFirstSkydiveEvent.Value();
}
void SaveData::SetCompletedFirstSkydiveEvent(bool value) {
    Slots().completedFirstSkydiveEvent.SetValue(value);
}
bool SaveData::PlayedBefore() {
    return Slots().playedBefore.Value();
}
void SaveData::SetPlayedBefore(bool value) {
    Slots().playedBefore.SetValue(value);
}
int SaveData::RunsSinceCompletingTutorial() {
    return Slots().runsSinceCompletingTutorial.Value();
}
void SaveData::SetRunsSinceCompletingTutorial(int value) {
    Slots().runsSinceCompletingTutorial.SetValue(value);
}
int SaveData::GameOpens() {
    return Slots().gameOpens.Value();
}
void SaveData::SetGameOpens(int value) {
    Slots().gameOpens.SetValue(value);
}
int SaveData::NumberOfRuns() {
    return Slots().numberOfRuns.Value();
}
void SaveData::SetNumberOfRuns(int value) {
    Slots().numberOfRuns.SetValue(value);
}
int SaveData::RunsStarted() {
    return Slots().runsStarted.Value();
}
void SaveData::SetRunsStarted(int value) {
    Slots().runsStarted.SetValue(value);
}
int SaveData::TotalDistanceEverRan() {
    return Slots().totalDistanceEverRan.Value();
}
void SaveData::SetTotalDistanceEverRan(int value) {
    Slots().totalDistanceEverRan.SetValue(value);
}
float SaveData::BestScore() {
    return Slots().bestScore.Value();
}
void SaveData::SetBestScore(float value) {
    Slots().bestScore.SetValue(value);
}
float SaveData::BestDistance() {
    return Slots().bestDistance.Value();
}
void SaveData::SetBestDistance(float value) {
    Slots().bestDistance.SetValue(value);
}
int SaveData::TotalCoinsEverCollected() {
    return Slots().totalCoinsEverCollected.Value();
}
void SaveData::SetTotalCoinsEverCollected(int value) {
    Slots().totalCoinsEverCollected.SetValue(value);
}
int SaveData::TotalPowerupsCollected() {
    return Slots().totalPowerupsCollected.Value();
}
void SaveData::SetTotalPowerupsCollected(int value) {
    Slots().totalPowerupsCollected.SetValue(value);
}
int SaveData::TotalSupplyDropsOpened() {
    return Slots().totalSupplyDropsOpened.Value();
}
void SaveData::SetTotalSupplyDropsOpened(int value) {
    Slots().totalSupplyDropsOpened.SetValue(value);
}
int SaveData::TotalTimesGlided() {
    return Slots().totalTimesGlided.Value();
}
void SaveData::SetTotalTimesGlided(int value) {
    Slots().totalTimesGlided.SetValue(value);
}
int SaveData::RewardedAdvertsWatched() {
    return Slots().rewardedAdvertsWatched.Value();
}
void SaveData::SetRewardedAdvertsWatched(int value) {
    Slots().rewardedAdvertsWatched.SetValue(value);
}
bool SaveData::HasRated() {
    return Slots().hasRated.Value();
}
void SaveData::SetHasRated(bool value) {
    Slots().hasRated.SetValue(value);
}
bool SaveData::Revived() {
    return Slots().revived.Value();
}
void SaveData::SetRevived(bool value) {
    Slots().revived.SetValue(value);
}
bool SaveData::IapPurchased() {
    return Slots().iapPurchased.Value();
}
void SaveData::SetIapPurchased(bool value) {
    Slots().iapPurchased.SetValue(value);
}
bool SaveData::IOSShowConsentNextOpen() {
    return Slots().iOSShowConsentNextOpen.Value();
}
void SaveData::SetIOSShowConsentNextOpen(bool value) {
    Slots().iOSShowConsentNextOpen.SetValue(value);
}
bool SaveData::HasSetUserID() {
    return Slots().hasSetUserID.Value();
}
void SaveData::SetHasSetUserID(bool value) {
    Slots().hasSetUserID.SetValue(value);
}
bool SaveData::AppOpenAdvertsActive() {
    return Slots().appOpenAdvertsActive.Value();
}
void SaveData::SetAppOpenAdvertsActive(bool value) {
    Slots().appOpenAdvertsActive.SetValue(value);
}
bool SaveData::AcceptedNotificationPermission() {
    return Slots().acceptedNotificationPermission.Value();
}
void SaveData::SetAcceptedNotificationPermission(bool value) {
    Slots().acceptedNotificationPermission.SetValue(value);
}
eng::DateTime SaveData::NextTimeToAskForNotificationPermission() {
    return Slots().nextTimeToAskForNotificationPermission.Value();
}
void SaveData::SetNextTimeToAskForNotificationPermission(eng::DateTime value) {
    Slots().nextTimeToAskForNotificationPermission.SetValue(value);
}
eng::DateTime SaveData::NextTimeForTrialCharacter() {
    return Slots().nextTimeForTrialCharacter.Value();
}
void SaveData::SetNextTimeForTrialCharacter(eng::DateTime value) {
    Slots().nextTimeForTrialCharacter.SetValue(value);
}
eng::DateTime SaveData::LastEventInviteDate() {
    return Slots().lastEventInviteDate.Value();
}
void SaveData::SetLastEventInviteDate(eng::DateTime value) {
    Slots().lastEventInviteDate.SetValue(value);
}
const std::string& SaveData::IsoCountryCode() {
    return Slots().isoCountryCode.Value();
}
void SaveData::SetIsoCountryCode(std::string_view value) {
    Slots().isoCountryCode.SetValue(std::string(value));
}
bool SaveData::ShownQuestionnaire() {
    return Slots().shownQuestionnaire.Value();
}
void SaveData::SetShownQuestionnaire(bool value) {
    Slots().shownQuestionnaire.SetValue(value);
}
bool SaveData::VibrationsEnabled() {
    return Slots().vibrationsEnabled.Value();
}
void SaveData::SetVibrationsEnabled(bool value) {
    Slots().vibrationsEnabled.SetValue(value);
}
bool SaveData::NotificationsEnabled() {
    return Slots().notificationsEnabled.Value();
}
void SaveData::SetNotificationsEnabled(bool value) {
    Slots().notificationsEnabled.SetValue(value);
}
eng::DateTime SaveData::DailyTaskLastOpen() {
    return Slots().dailyTaskLastOpen.Value();
}
void SaveData::SetDailyTaskLastOpen(eng::DateTime value) {
    Slots().dailyTaskLastOpen.SetValue(value);
}
int SaveData::DailyTasksCompleted() {
    return Slots().dailyTasksCompleted.Value();
}
void SaveData::SetDailyTasksCompleted(int value) {
    Slots().dailyTasksCompleted.SetValue(value);
}
const std::string& SaveData::DailyTaskOne() {
    return Slots().dailyTaskOne.Value();
}
void SaveData::SetDailyTaskOne(std::string_view value) {
    Slots().dailyTaskOne.SetValue(std::string(value));
}
const std::string& SaveData::DailyTaskTwo() {
    return Slots().dailyTaskTwo.Value();
}
void SaveData::SetDailyTaskTwo(std::string_view value) {
    Slots().dailyTaskTwo.SetValue(std::string(value));
}
const std::string& SaveData::DailyTaskThree() {
    return Slots().dailyTaskThree.Value();
}
void SaveData::SetDailyTaskThree(std::string_view value) {
    Slots().dailyTaskThree.SetValue(std::string(value));
}
const std::string& SaveData::DailyTaskFour() {
    return Slots().dailyTaskFour.Value();
}
void SaveData::SetDailyTaskFour(std::string_view value) {
    Slots().dailyTaskFour.SetValue(std::string(value));
}
const std::string& SaveData::DailyTaskFive() {
    return Slots().dailyTaskFive.Value();
}
void SaveData::SetDailyTaskFive(std::string_view value) {
    Slots().dailyTaskFive.SetValue(std::string(value));
}
int SaveData::DailyTaskKeys() {
    return Slots().dailyTaskKeys.Value();
}
void SaveData::SetDailyTaskKeys(int value) {
    Slots().dailyTaskKeys.SetValue(value);
}
int SaveData::XpPickupUpgradeLevel() {
    return Slots().xpPickupUpgradeLevel.Value();
}
void SaveData::SetXpPickupUpgradeLevel(int value) {
    Slots().xpPickupUpgradeLevel.SetValue(value);
}
int SaveData::PinataRocketUpgradeLevel() {
    return Slots().pinataRocketUpgradeLevel.Value();
}
void SaveData::SetPinataRocketUpgradeLevel(int value) {
    Slots().pinataRocketUpgradeLevel.SetValue(value);
}
int SaveData::DoubleJumpUpgradeLevel() {
    return Slots().doubleJumpUpgradeLevel.Value();
}
void SaveData::SetDoubleJumpUpgradeLevel(int value) {
    Slots().doubleJumpUpgradeLevel.SetValue(value);
}
int SaveData::MagnetUpgradeLevel() {
    return Slots().magnetUpgradeLevel.Value();
}
void SaveData::SetMagnetUpgradeLevel(int value) {
    Slots().magnetUpgradeLevel.SetValue(value);
}
eng::DateTime SaveData::SupplyDropLastOpen() {
    return Slots().supplyDropLastOpen.Value();
}
void SaveData::SetSupplyDropLastOpen(eng::DateTime value) {
    Slots().supplyDropLastOpen.SetValue(value);
}
eng::DateTime SaveData::SupplyDropLastGiftedRareFree() {
    return Slots().supplyDropLastGiftedRareFree.Value();
}
void SaveData::SetSupplyDropLastGiftedRareFree(eng::DateTime value) {
    Slots().supplyDropLastGiftedRareFree.SetValue(value);
}
eng::DateTime SaveData::SupplyDropLastGiftedRareVideo() {
    return Slots().supplyDropLastGiftedRareVideo.Value();
}
void SaveData::SetSupplyDropLastGiftedRareVideo(eng::DateTime value) {
    Slots().supplyDropLastGiftedRareVideo.SetValue(value);
}
eng::DateTime SaveData::SupplyDropNextCrateOpenTime() {
    return Slots().supplyDropNextCrateOpenTime.Value();
}
void SaveData::SetSupplyDropNextCrateOpenTime(eng::DateTime value) {
    Slots().supplyDropNextCrateOpenTime.SetValue(value);
}
int SaveData::SupplyDropRareFreeStockpile() {
    return Slots().supplyDropRareFreeStockpile.Value();
}
void SaveData::SetSupplyDropRareFreeStockpile(int value) {
    Slots().supplyDropRareFreeStockpile.SetValue(value);
}
int SaveData::SupplyDropRareVideoStockpile() {
    return Slots().supplyDropRareVideoStockpile.Value();
}
void SaveData::SetSupplyDropRareVideoStockpile(int value) {
    Slots().supplyDropRareVideoStockpile.SetValue(value);
}
int SaveData::SupplyDropTimeSkipsToday() {
    return Slots().supplyDropTimeSkipsToday.Value();
}
void SaveData::SetSupplyDropTimeSkipsToday(int value) {
    Slots().supplyDropTimeSkipsToday.SetValue(value);
}
bool SaveData::SupplyDropOpeningSkipEnabled() {
    return Slots().supplyDropOpeningSkipEnabled.Value();
}
void SaveData::SetSupplyDropOpeningSkipEnabled(bool value) {
    Slots().supplyDropOpeningSkipEnabled.SetValue(value);
}
eng::DateTime SaveData::DateToGetEpicCrateBribe() {
    return Slots().dateToGetEpicCrateBribe.Value();
}
void SaveData::SetDateToGetEpicCrateBribe(eng::DateTime value) {
    Slots().dateToGetEpicCrateBribe.SetValue(value);
}
std::vector<LootCrateStatus>& SaveData::CurrentLootCrateStatuses() {
    return Slots().currentLootCrateStatuses.Value();
}
void SaveData::SetCurrentLootCrateStatuses(const std::vector<LootCrateStatus>& value) {
    Slots().currentLootCrateStatuses.SetValue(value);
}
eng::DateTime SaveData::SupplyDropNewNextOpenTime() {
    return Slots().supplyDropNewNextOpenTime.Value();
}
void SaveData::SetSupplyDropNewNextOpenTime(eng::DateTime value) {
    Slots().supplyDropNewNextOpenTime.SetValue(value);
}
eng::DateTime SaveData::LastDailyDealDay() {
    return Slots().lastDailyDealDay.Value();
}
void SaveData::SetLastDailyDealDay(eng::DateTime value) {
    Slots().lastDailyDealDay.SetValue(value);
}
int SaveData::DailyDealDayIndex() {
    return Slots().dailyDealDayIndex.Value();
}
void SaveData::SetDailyDealDayIndex(int value) {
    Slots().dailyDealDayIndex.SetValue(value);
}
bool SaveData::ClaimedDailyDealFree() {
    return Slots().claimedDailyDealFree.Value();
}
void SaveData::SetClaimedDailyDealFree(bool value) {
    Slots().claimedDailyDealFree.SetValue(value);
}
bool SaveData::ClaimedDailyDealVideo() {
    return Slots().claimedDailyDealVideo.Value();
}
void SaveData::SetClaimedDailyDealVideo(bool value) {
    Slots().claimedDailyDealVideo.SetValue(value);
}
std::vector<int>& SaveData::DealClaimedAmount() {
    return Slots().dealClaimedAmount.Value();
}
void SaveData::SetDealClaimedAmount(const std::vector<int>& value) {
    Slots().dealClaimedAmount.SetValue(value);
}
std::vector<int>& SaveData::DealCardsData() {
    return Slots().dealCardsData.Value();
}
void SaveData::SetDealCardsData(const std::vector<int>& value) {
    Slots().dealCardsData.SetValue(value);
}
eng::DateTime SaveData::NextSpecialOfferRefresh() {
    return Slots().nextSpecialOfferRefresh.Value();
}
void SaveData::SetNextSpecialOfferRefresh(eng::DateTime value) {
    Slots().nextSpecialOfferRefresh.SetValue(value);
}
int SaveData::SpecialOfferDayIndex() {
    return Slots().specialOfferDayIndex.Value();
}
void SaveData::SetSpecialOfferDayIndex(int value) {
    Slots().specialOfferDayIndex.SetValue(value);
}
std::vector<int>& SaveData::SpecialOfferSavedUnlockData() {
    return Slots().specialOfferSavedUnlockData.Value();
}
void SaveData::SetSpecialOfferSavedUnlockData(const std::vector<int>& value) {
    Slots().specialOfferSavedUnlockData.SetValue(value);
}
bool SaveData::HasSeenNewSpecialOffers() {
    return Slots().hasSeenNewSpecialOffers.Value();
}
void SaveData::SetHasSeenNewSpecialOffers(bool value) {
    Slots().hasSeenNewSpecialOffers.SetValue(value);
}
eng::DateTime SaveData::VideoRewardLastUsed() {
    return Slots().videoRewardLastUsed.Value();
}
void SaveData::SetVideoRewardLastUsed(eng::DateTime value) {
    Slots().videoRewardLastUsed.SetValue(value);
}
int SaveData::VideoRewardCurrentIndex() {
    return Slots().videoRewardCurrentIndex.Value();
}
void SaveData::SetVideoRewardCurrentIndex(int value) {
    Slots().videoRewardCurrentIndex.SetValue(value);
}
int SaveData::XpVideosWatchedToday() {
    return Slots().xpVideosWatchedToday.Value();
}
void SaveData::SetXpVideosWatchedToday(int value) {
    Slots().xpVideosWatchedToday.SetValue(value);
}
eng::DateTime SaveData::XpVideosLastDay() {
    return Slots().xpVideosLastDay.Value();
}
void SaveData::SetXpVideosLastDay(eng::DateTime value) {
    Slots().xpVideosLastDay.SetValue(value);
}
const std::string& SaveData::VelmontUserId() {
    return Slots().velmontUserId.Value();
}
void SaveData::SetVelmontUserId(std::string_view value) {
    Slots().velmontUserId.SetValue(std::string(value));
}
const std::string& SaveData::VelmontFirebaseToken() {
    return Slots().velmontFirebaseToken.Value();
}
void SaveData::SetVelmontFirebaseToken(std::string_view value) {
    Slots().velmontFirebaseToken.SetValue(std::string(value));
}
const std::string& SaveData::VelmontUserName() {
    return Slots().velmontUserName.Value();
}
void SaveData::SetVelmontUserName(std::string_view value) {
    Slots().velmontUserName.SetValue(std::string(value));
}
bool SaveData::HasResetVelmontData() {
    return Slots().hasResetVelmontData.Value();
}
void SaveData::SetHasResetVelmontData(bool value) {
    Slots().hasResetVelmontData.SetValue(value);
}
float SaveData::VelmontLastSkydivingHighscore() {
    return Slots().velmontLastSkydivingHighscore.Value();
}
void SaveData::SetVelmontLastSkydivingHighscore(float value) {
    Slots().velmontLastSkydivingHighscore.SetValue(value);
}
eng::DateTime SaveData::VelmontLastSkydivingReset() {
    return Slots().velmontLastSkydivingReset.Value();
}
void SaveData::SetVelmontLastSkydivingReset(eng::DateTime value) {
    Slots().velmontLastSkydivingReset.SetValue(value);
}
eng::DateTime SaveData::SeasonalEventEndDate() {
    return Slots().seasonalEventEndDate.Value();
}
void SaveData::SetSeasonalEventEndDate(eng::DateTime value) {
    Slots().seasonalEventEndDate.SetValue(value);
}
int SaveData::SeasonalTokensCollected() {
    return Slots().seasonalTokensCollected.Value();
}
void SaveData::SetSeasonalTokensCollected(int value) {
    Slots().seasonalTokensCollected.SetValue(value);
}
int SaveData::SeasonalEventIndex() {
    return Slots().seasonalEventIndex.Value();
}
void SaveData::SetSeasonalEventIndex(int value) {
    Slots().seasonalEventIndex.SetValue(value);
}
int SaveData::SeasonalEventLevel() {
    return Slots().seasonalEventLevel.Value();
}
void SaveData::SetSeasonalEventLevel(int value) {
    Slots().seasonalEventLevel.SetValue(value);
}

} // namespace fq
