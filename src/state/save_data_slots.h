/*
 * Keeps the one set of saved values that the process shares, reached through Slots(), and the
 * helpers that guard what is read from or written to them. gSecrets and gHooks start null and are
 * tested on use: without them SecretValue goes to the ordinary store and Hooks() hands out a
 * default object. SelectedId and SavedCount stand between a slot and its reader and store any
 * repair they make, so a read through them can write. SetNonNegative bounds a value on its way in.
 */
#pragma once
// The saved values behind SaveData: one wrapper per value, and the set-up they share. Only the
// files of SaveData include this.

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/key_value_store.h"
#include "state/save_data.h"
#include "state/save_data_hooks.h"
#include "state/secret_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fq::save_detail {

// The same key names the token in the secret store and in the preference store, which is how
// Value() finds a plain copy to move. Changing it would lose sight of tokens already saved in
// either.
constexpr std::string_view kAccessTokenKey = "VelmontAccessToken";

// These three pointers are borrowed: nothing here deletes them, so the objects must outlive their
// use by the slots. As inline variables they are one set, shared by all source files that include
// this header.
inline SecretStore* gSecrets = nullptr;
inline SaveDataHooks* gHooks = nullptr;
inline const eng::Clock* gClock = nullptr;

// Callers need no null check: while gHooks is null they get a default SaveDataHooks. The pointer
// is tested on each call, so hooks set later take effect at the next call.
inline SaveDataHooks& Hooks() {
    static SaveDataHooks none;
    return gHooks != nullptr ? *gHooks : none;
}

// Clamps while the value is still 64 bits wide and narrows afterwards; casting first could turn a
// large sum into a negative number. With a 32-bit int, 3,000,000,000 gives 2,147,483,647.
inline int Saturate(int64_t value) {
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
                // A token already among the secrets wins over the plain copy. The plain key is
                // deleted in both cases, so the move is not repeated on later reads.
                if (!gSecrets->Get(kAccessTokenKey))
                    gSecrets->Set(kAccessTokenKey, plain);
                store->DeleteKey(kAccessTokenKey);
            }
            value_ = gSecrets->Get(kAccessTokenKey).value_or(std::string());
            isLoaded_ = true;
        } else {
            bool ok = true;
            value_ = save::codec::ReadString(kAccessTokenKey, {}, ok);
            // Without a preference store ok comes back false and the slot stays unloaded, so the
            // next call tries again. After a successful read here, setting gSecrets does not
            // change what Value() returns until ResetIsLoaded.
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
    // value_ is kept; only the flag drops, which makes the next Value() read the store again.
    // SaveSlot::ResetAll calls this through the base class.
    void ResetIsLoaded() override { isLoaded_ = false; }

private:
    bool isLoaded_ = false;
    std::string value_;
};

// The quoted text is the key a value is saved under, and several differ from the member's name,
// such as runsStarted under RunsDone. Renaming a member leaves saves alone, but a changed key
// makes existing saves read as the default given beside it.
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
    SaveData::WFSaveList<int> owedRewards{"OwedRewards"};
    SaveData::WFSaveInt owedMysteryBoxes{"OwedMysteryBoxes", 0};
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
    // The five task slots default to the text NONE, so code testing for an unset task has to
    // compare with that word and not with an empty string.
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
    // Starts at -1, while dailyDealDayIndex starts at 0. SavedCount must get least = -1 for this
    // slot: with its usual 0, a fresh -1 would be clamped to 0 and stored.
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

// Built on the first call and kept for the run. The registry is created at the latest while this
// object is being built, so at exit it is destroyed after the slots, whose destructors still need
// it.
inline SaveSlots& Slots() {
    static SaveSlots slots;
    return slots;
}

// Points into the shared Slots(), so the caller changes the saved list itself and must not delete
// it. A number cast to the enum that matches no case gives nullptr, which callers have to check.
inline SaveData::WFSaveList<std::string>* CrateList(SupplyDropCrateRarity rarity) {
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
inline int SelectedId(SaveData::WFSaveInt& slot, ItemCatalogue catalogue) {
    const int id = slot.Value();
    const int size = Hooks().CatalogueSize(catalogue);
    // A negative size switches off the upper test and leaves only id < 0. With a size of 4, ids 0
    // to 3 pass and 4 is replaced by 0.
    if (id < 0 || (size >= 0 && id > size - 1)) {
        eng::Log::Warning("SaveData:: saved item id {} is outside its catalogue; using 0", id);
        slot.SetValue(0);
        return 0;
    }
    return id;
}

// The most a balance, stock or count may be saved with: far beyond any player's, and far enough
// below the largest whole number that what a game adds to it cannot overflow.
constexpr int kMostSavedCount = 999'999'999;

// A balance, stock or count saved below `least` (zero, or -1 for a day index that starts before
// the first day) or above kMostSavedCount (a damaged or edited save) reads as the nearer bound,
// which is stored. Only the first read from the store is repaired: a value that goes out of
// bounds in play stays visible to the checks that look for it.
inline int SavedCount(SaveData::WFSaveInt& slot, int least = 0) {
    // Must be asked before Value(), which loads the slot: asked afterwards, a first read would
    // look like a later one and go unrepaired.
    const bool fromStore = !slot.IsLoaded();
    const int value = slot.Value();
    // With least = -1, a stored -7 gives -1 and a stored 2,000,000,000 gives 999,999,999.
    const int repaired = std::clamp(value, least, kMostSavedCount);
    if (fromStore && repaired != value) {
        eng::Log::Warning("SaveData:: saved {} is {}; using {}", slot.Key(), value, repaired);
        slot.SetValue(repaired);
    }
    // On later reads the raw value goes out: if play has brought a balance to -5, this returns -5
    // and stores nothing.
    return fromStore ? repaired : value;
}

// Leaves the slot at the larger of value and 0: -3 ends as 0 and 7 stays 7.
inline void SetNonNegative(SaveData::WFSaveInt& slot, int value) {
    slot.SetValue(value);
    slot.SetValue(std::max(value, 0));
}

} // namespace fq::save_detail
