/*
 * Pins what SaveData stores, under which keys, and which side effects its setters report. SaveData
 * is static and is given its store, hooks, clock and secret store from outside, so the fixture
 * connects its own before a test and disconnects them afterwards. It also keeps values once read,
 * so a test that writes to the store directly must reset those values before reading. Side effects
 * arrive as lines of text in call order, which lets a test compare the complete sequence at once.
 */
#include "engine/core/clock.h"
#include "engine/io/key_value_store.h"
#include "state/save_data.h"
#include "state/save_data_hooks.h"
#include "state/secret_store.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq {
namespace {

using eng::DateTime;

// Records every side effect as one line of text.
class RecordingHooks : public SaveDataHooks {
public:
    void PlayMenuSpendCoins() override { calls.push_back("sound coins"); }
    void PlayMenuSpendGems() override { calls.push_back("sound gems"); }
    // The enum is written as its number, so an expected line such as "task 31 60" means task type
    // 31 advanced by 60.
    void AddDailyTaskProgress(DailyTaskType type, int amount) override {
        calls.push_back("task " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
    }
    // The amount is cut to a whole number to keep the line free of decimals.
    void AddChallengeProgress(ChallengeTypes type, float amount) override {
        calls.push_back("challenge " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(static_cast<int>(amount)));
    }
    void LogSpendCurrency(std::string_view currency, int amount) override {
        calls.push_back("spend " + std::string(currency) + " " + std::to_string(amount));
    }
    void LogEarnCurrency(std::string_view currency, int amount) override {
        calls.push_back("earn " + std::string(currency) + " " + std::to_string(amount));
    }
    void LogEvent(std::string_view name, std::string_view parameter, int value) override {
        calls.push_back("event " + std::string(name) + " " + std::string(parameter) + " " +
                        std::to_string(value));
    }
    void SupplyDropCollected() override { calls.push_back("crate row"); }
    // Together with the fixture's clock at 10:00, this wait puts the next crate opening at 11:30.
    float QueueMaxWaitMinutes() override { return 90.0f; }
    void ReloadGun() override { calls.push_back("reload"); }
    void UpdateAmmoText() override { calls.push_back("ammo text"); }
    // Small fixed sizes give the selection tests their bounds: character ids end at 13, those of
    // the other catalogues at 2.
    int CatalogueSize(ItemCatalogue catalogue) override {
        return catalogue == ItemCatalogue::Character ? 14 : 3;
    }

    std::vector<std::string> calls;
};

// Owns everything SaveData is pointed at, so those objects live exactly as long as one test.
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::Init(store);
        SaveData::SetHooks(&hooks);
        SaveData::SetClock(&clock);
        SaveData::SetSecretStore(&secrets);
        // Values kept from an earlier test would otherwise outlive it, since SaveData's state is
        // static; the reset follows the new connections so that later reads use this test's store.
        SaveData::ResetWFSaveClasses();
        currency = SaveData::CurrencyUpdated().Subscribe([this] { ++currencyRaised; });
    }
    // SaveData outlives the fixture, so its pointers to these members are cleared before the
    // members are destroyed.
    void TearDown() override {
        SaveData::SetHooks(nullptr);
        SaveData::SetClock(nullptr);
        SaveData::SetSecretStore(nullptr);
        save::SetStore(nullptr);
    }
    // Stores raw values as a saved file would hold them and makes SaveData read them afresh.
    void Stored(std::string_view key, int value) {
        // The raw write goes past SaveData's setters, so no bound is applied and no hook is
        // called; the reset then makes the next read see it.
        store.SetInt(key, value);
        SaveData::ResetWFSaveClasses();
    }

    eng::MemoryKeyValueStore store;
    MemorySecretStore secrets;
    RecordingHooks hooks;
    // A fixed starting time makes results that depend on the clock exact.
    eng::SimulatedClock clock{DateTime::FromParts(2024, 5, 1, 10, 0)};
    eng::Subscription currency;
    int currencyRaised = 0;
};

// On an empty store, defaults are not uniformly zero: event tokens start at 5, ammo at 256 and the
// special offer day at -1, before the first day.
TEST_F(SaveDataTest, FreshStoreReadsDefaults) {
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(SaveData::EventTokens(), 5);
    EXPECT_EQ(SaveData::Ammo(), 256);
    EXPECT_EQ(SaveData::SpecialOfferDayIndex(), -1);
    EXPECT_TRUE(SaveData::VibrationsEnabled());
    EXPECT_TRUE(SaveData::NotificationsEnabled());
    EXPECT_FALSE(SaveData::PlayedBefore());
    for (auto task : {SaveData::DailyTaskOne, SaveData::DailyTaskTwo, SaveData::DailyTaskThree,
                      SaveData::DailyTaskFour, SaveData::DailyTaskFive})
        EXPECT_EQ(task(), "NONE");
    EXPECT_EQ(SaveData::Music(), 1.0f);
    EXPECT_EQ(SaveData::Sound(), 1.0f);
    for (auto date :
         {SaveData::SupplyDropLastOpen, SaveData::DailyTaskLastOpen, SaveData::SeasonalEventEndDate,
          SaveData::VelmontLastSkydivingReset, SaveData::NextTimeForTrialCharacter})
        EXPECT_EQ(date(), DateTime::Min());
    EXPECT_EQ(SaveData::OnboardingStageEnum(), OnboardingTutorialStage::PreOnboarding);
    EXPECT_TRUE(SaveData::CurrentLootCrateStatuses().empty());
    EXPECT_EQ(SaveData::VelmontAccessToken(), "");
    // Reading must stay free of side effects, even when it supplies a default.
    EXPECT_TRUE(hooks.calls.empty());
}

// Several keys differ from their method names, such as "FirstPlay" for PlayedBefore and "RunsDone"
// for RunsStarted. Changing a key to match would make existing saves read as if the value had not
// been stored.
TEST_F(SaveDataTest, SavedKeysAreThoseOfStoredFiles) {
    SaveData::SetPlayedBefore(true);
    SaveData::SetGameOpens(3);
    SaveData::SetRunsStarted(4);
    SaveData::SetTotalDistanceEverRan(500);
    SaveData::SetTotalCoinsEverCollected(60);
    SaveData::SetXpPickupUpgradeLevel(2);
    SaveData::SetSupplyDropLastGiftedRareFree(DateTime::FromParts(2024, 1, 2, 3, 4, 5));
    SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::ForcePlay);
    SaveData::SetBestScore(12.5f);
    EXPECT_EQ(store.GetInt("FirstPlay"), 1);
    EXPECT_EQ(store.GetInt("gameOpens"), 3);
    EXPECT_EQ(store.GetInt("RunsDone"), 4);
    EXPECT_EQ(store.GetInt("TotalDistance"), 500);
    EXPECT_EQ(store.GetInt("TotalCoins"), 60);
    EXPECT_EQ(store.GetInt("XPPickupUpgradeLevel"), 2);
    // Dates are stored day first: 2 January becomes 02/01/2024.
    EXPECT_EQ(store.GetString("SupplyDropLastClaimRareFree"), "02/01/2024 03:04:05");
    // The stage is saved as its number, so inserting or reordering enum values before 13 would
    // give old saves another meaning.
    EXPECT_EQ(store.GetInt("OnboardingStage"), 13);
    EXPECT_EQ(SaveData::OnboardingStageInt(), 13);
    EXPECT_EQ(store.GetFloat("BestScore"), 12.5f);
}

TEST_F(SaveDataTest, BalancesReportSpendingAndEarning) {
    SaveData::SetCoins(100);
    // The opening balance is set up first and its reports cleared, so what follows comes from the
    // change from 100 to 40 alone.
    hooks.calls.clear();
    currencyRaised = 0;
    SaveData::SetCoins(40);
    // A lower balance is treated as spending, and the difference of 60 is reported, not the new
    // balance.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"sound coins", "task 31 60", "spend Coins 60"}));
    EXPECT_EQ(currencyRaised, 1);
    hooks.calls.clear();
    SaveData::SetCoins(100);
    SaveData::SetCoins(100);
    EXPECT_TRUE(hooks.calls.empty()); // earning coins is reported by AddCoins only
    // Setting 100 a second time changes nothing but still raises the event, so the count goes from
    // 1 to 3.
    EXPECT_EQ(currencyRaised, 3);
    EXPECT_EQ(store.GetInt("Coins"), 100);

    SaveData::SetGems(10);
    SaveData::SetGems(4);
    SaveData::SetEventTokens(2);
    SaveData::SetEventTokens(9);
    // Gems and event tokens, unlike coins, report a rise from the setter. The tokens start at
    // their default of 5, so 2 is a spend of 3 and 9 then earns 7; spending them plays the gem
    // sound but advances no daily task.
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"earn Gems 10", "sound gems", "task 30 6", "spend Gems 6",
                                        "sound gems", "spend EventHubTokens 3", "earn EventHubTokens 7"}));
}

TEST_F(SaveDataTest, LifetimeCoinMilestones) {
    // The index counts the milestones reached and the threshold is the last of them, with -1
    // before the first. Reaching a milestone exactly counts: 1249 gives index 0 and 1250 gives 1.
    const std::tuple<int, int, int> cases[] = {{-5, 0, -1},       {1249, 0, -1},    {1250, 1, 1250},
                                               {4999, 3, 3750},   {7500, 5, 7500},  {19999, 6, 10000},
                                               {20000, 7, 20000}, {31000, 8, 30000}};
    for (const auto& [coins, index, threshold] : cases) {
        EXPECT_EQ(SaveData::LifetimeIndex(coins).index, index) << coins;
        EXPECT_EQ(SaveData::LifetimeIndex(coins).threshold, threshold) << coins;
    }

    // 1100 lies below the first milestone. Adding 300 brings the lifetime total to 1400, which
    // passes 1250, and the event carries the milestone rather than the total.
    SaveData::SetLifetimeCoins(1100);
    SaveData::AddCoins(300);
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"event TotalCoins LifetimeCoins 1250", "earn Coins 300"}));
    EXPECT_EQ(SaveData::Coins(), 300);
    SaveData::SetLifetimeCoins(9000);
    hooks.calls.clear();
    // Going from 9000 to 31000 passes 10000, 20000 and 30000 in one step, but just the highest is
    // reported.
    SaveData::SetLifetimeCoins(31000);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"event TotalCoins LifetimeCoins 30000"}));
}

TEST_F(SaveDataTest, LootCratesStartTheQueueAndNeverGoNegative) {
    SaveData::SetLootCrates(2);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"crate row"}));
    EXPECT_EQ(SaveData::SupplyDropNextCrateOpenTime(), DateTime::FromParts(2024, 5, 1, 11, 30));
    EXPECT_EQ(store.GetInt("LootCrates"), 2);
    SaveData::SetLootCrates(-3);
    // The fallback of 7 would show if the key were missing, so a 0 here proves that the bounded
    // value was written.
    EXPECT_EQ(store.GetInt("LootCrates", 7), 0);
    SaveData::SetQueuedEpicCrates(-2);
    EXPECT_EQ(store.GetInt("QueuedEpicCrates", 7), 0);
}

TEST_F(SaveDataTest, AmmoReloadsAnEmptyGunAndStopsAt999) {
    // Emptying the gun may report things of its own, so the record is cleared before the refill
    // under test.
    SaveData::SetAmmo(0);
    hooks.calls.clear();
    SaveData::SetAmmo(50);
    // A refill from zero advances the challenge, reloads the gun and then updates the text, in
    // that order.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"challenge 3 1", "reload", "ammo text"}));
    SaveData::SetAmmo(1500);
    EXPECT_EQ(store.GetInt("Ammo"), 999);
}

TEST_F(SaveDataTest, SelectedIdsOutsideTheirCatalogueFallBackToTheFirst) {
    const std::tuple<const char*, int, int (*)(), int> cases[] = {
        {"CharacterSelected", 40, SaveData::CharacterSelected, 0},
        {"CharacterSelected", 13, SaveData::CharacterSelected, 13},
        {"CharacterSelected", -2, SaveData::CharacterSelected, 0},
        {"WeaponSelected", 3, SaveData::WeaponSelected, 0},
        {"HoverboardSelected", 2, SaveData::HoverboardSelected, 2},
        {"ParachuteSelected", -1, SaveData::ParachuteSelected, 0},
    };
    for (const auto& [key, stored, read, expected] : cases) {
        Stored(key, stored);
        EXPECT_EQ(read(), expected) << key << " " << stored;
        // The read also repairs the save: the corrected id is written back, so the bad one does
        // not return on the next load.
        EXPECT_EQ(store.GetInt(key), expected) << key << " " << stored;
    }
}

// A damaged or edited save must not show a balance or count below zero, nor one that overflows
// when the game adds to it; one that goes below zero in play is left for the checks that look for it.
TEST_F(SaveDataTest, BalancesAndCountsSavedOutOfBoundsReadAsTheNearerBound) {
    // Each row pairs a reader with its setter because the two differ: out-of-range saved values
    // are bounded on reading, while a setter may go below zero.
    const std::tuple<const char*, int (*)(), void (*)(int)> cases[] = {
        {"Coins", SaveData::Coins, SaveData::SetCoins},
        {"Gems", SaveData::Gems, SaveData::SetGems},
        {"EventTokens", SaveData::EventTokens, SaveData::SetEventTokens},
        {"SuperBoost", SaveData::SuperBoost, SaveData::SetSuperBoost},
        {"SkydivingBoosts", SaveData::SkydivingBoosts, SaveData::SetSkydivingBoosts},
        {"QueuedEpicCrates", SaveData::QueuedEpicCrates, SaveData::SetQueuedEpicCrates},
        {"DailyTaskKeys", SaveData::DailyTaskKeys, SaveData::SetDailyTaskKeys},
        {"gameOpens", SaveData::GameOpens, SaveData::SetGameOpens},
        {"TotalDistance", SaveData::TotalDistanceEverRan, SaveData::SetTotalDistanceEverRan},
        {"DailyDealDayIndex", SaveData::DailyDealDayIndex, SaveData::SetDailyDealDayIndex},
    };
    for (const auto& [key, read, write] : cases) {
        // The lowest int is written as a subtraction because 2147483648 does not fit an int before
        // the minus sign is applied.
        Stored(key, -2147483647 - 1);
        EXPECT_EQ(read(), 0) << key;
        EXPECT_EQ(store.GetInt(key), 0) << key;
        Stored(key, 2147483647);
        // The cap of 999999999 leaves more than 1.1 billion below the int limit, so an ordinary
        // addition to a repaired balance does not overflow.
        EXPECT_EQ(read(), 999999999) << key;
        EXPECT_EQ(store.GetInt(key), 999999999) << key;
        Stored(key, 12);
        EXPECT_EQ(read(), 12) << key;
        write(-3);
        // The setter keeps -3 for these values except QueuedEpicCrates, which stops at 0.
        // Converting to std::string makes this compare the text, not the two pointers.
        EXPECT_EQ(read(), key == std::string("QueuedEpicCrates") ? 0 : -3) << key;
    }
    // The special offers' day index starts at -1, before the first day.
    Stored("SpecialOfferDayIndex", -1);
    // The lower bound here is -1 instead of 0, so the starting value is not mistaken for damage.
    EXPECT_EQ(SaveData::SpecialOfferDayIndex(), -1);
    Stored("SpecialOfferDayIndex", -2147483647 - 1);
    EXPECT_EQ(SaveData::SpecialOfferDayIndex(), -1);
    Stored("SpecialOfferDayIndex", 2147483647);
    EXPECT_EQ(SaveData::SpecialOfferDayIndex(), 999999999);
}

TEST_F(SaveDataTest, UnopenedCratesQueueOldestFirst) {
    SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Epic, "A");
    SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Epic, "B");
    // The queue is one comma-separated text with the oldest entry in front, so removal takes "A"
    // and "B" moves up to index 0.
    EXPECT_EQ(store.GetString("UnopenedEpicCratesStrings"), "A,B");
    SaveData::RemoveUnopenedCrate(SupplyDropCrateRarity::Epic);
    EXPECT_EQ(SaveData::UnopenedCrateGetValue(SupplyDropCrateRarity::Epic, 0), "B");
    EXPECT_EQ(SaveData::UnopenedCrateCount(SupplyDropCrateRarity::Epic), 1);

    // 3 lies outside the rarities handled, so adding and removing do nothing and the count is 0. A
    // missing entry reads as a single blank, not an empty string, which callers have to compare
    // against.
    const auto bad = static_cast<SupplyDropCrateRarity>(3);
    SaveData::AddUnopenedCrates(bad, "C");
    SaveData::RemoveUnopenedCrate(bad);
    EXPECT_EQ(SaveData::UnopenedCrateCount(bad), 0);
    EXPECT_EQ(SaveData::UnopenedCrateGetValue(bad, 0), " ");
    EXPECT_EQ(SaveData::UnopenedCrateGetValue(SupplyDropCrateRarity::Epic, 5), " ");
}

TEST_F(SaveDataTest, ListsChangedInPlaceAreStoredByTheirUpdate) {
    // The getter hands out a reference to the list in memory; a change made through it reaches the
    // store when the matching update is called.
    SaveData::DealCardsData() = {1, 4, 2, 7};
    SaveData::DealCardsDataUpdate();
    EXPECT_EQ(store.GetString("DealCardsData"), "1,4,2,7");
    // A setter needs no separate update, and the statuses are stored by name rather than number.
    SaveData::SetCurrentLootCrateStatuses({LootCrateStatus::Waiting, LootCrateStatus::None});
    EXPECT_EQ(store.GetString("CurrentLootCrateStatuses"), "Waiting,None");
}

TEST_F(SaveDataTest, AccessTokenIsKeptWithTheSecrets) {
    store.SetString("VelmontAccessToken", "old-plain");
    SaveData::ResetWFSaveClasses();
    // The move happens on this first read, which returns the old token and removes the plain copy,
    // so the check on the store has to come after it.
    EXPECT_EQ(SaveData::VelmontAccessToken(), "old-plain");
    EXPECT_FALSE(store.HasKey("VelmontAccessToken")); // moved out of the plain store
    SaveData::SetVelmontAccessToken("fresh");
    EXPECT_EQ(secrets.Get("VelmontAccessToken"), "fresh");
    EXPECT_FALSE(store.HasKey("VelmontAccessToken"));
}

TEST_F(SaveDataTest, DeletingAllDataLeavesNothingStale) {
    // A spread of kinds is filled in: numbers, text, a date, a selection, a secret, a crate queue
    // and a float. They are read once before the deletion so that copies are in memory, since a
    // deletion that emptied just the store would leave those showing.
    SaveData::SetCoins(500);
    SaveData::SetEventTokens(1);
    SaveData::SetDailyTaskOne("{json}");
    SaveData::SetLastDailyDealDay(DateTime::FromParts(2024, 2, 2));
    SaveData::SetCharacterSelected(3);
    SaveData::SetVelmontAccessToken("token");
    SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Rare, "Rare_TaskReward");
    SaveData::SetMusic(0.25f);
    (void)SaveData::Coins(), (void)SaveData::DailyTaskOne(), (void)SaveData::LastDailyDealDay();

    SaveData::DeleteAllData();
    EXPECT_EQ(SaveData::Coins(), 0);
    // Back to the default of 5, not 0: deleted data must read like a new save.
    EXPECT_EQ(SaveData::EventTokens(), 5);
    EXPECT_EQ(SaveData::DailyTaskOne(), "NONE");
    EXPECT_EQ(SaveData::LastDailyDealDay(), DateTime::Min());
    EXPECT_EQ(SaveData::CharacterSelected(), 0);
    EXPECT_EQ(SaveData::VelmontAccessToken(), "");
    EXPECT_EQ(SaveData::UnopenedCrateCount(SupplyDropCrateRarity::Rare), 0);
    EXPECT_EQ(SaveData::Music(), 1.0f);
    // The secret store is separate from the main one and has to be emptied as well, or the token
    // would come back on the next read.
    EXPECT_FALSE(secrets.Get("VelmontAccessToken"));
}

} // namespace
} // namespace fq
