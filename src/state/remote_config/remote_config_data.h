#pragma once
// The game's remote values: typed getters over the fetched texts, each falling back to its in-code
// default until a fetch has succeeded. A fetched value that is malformed, or a list shorter than
// its readers index, is answered with the default too, so no reader has to guard.
//
// Scalars are read afresh on every call and follow a fetch at once. Lists and JSON documents are
// parsed once and kept until ReloadData, which the service wrapper calls after activating a fetch.

#include "engine/core/event.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_keys.h"
#include "state/remote_config/remote_config_value.h"
#include "state/remote_config/speed_increase_step.h"

#include <bitset>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace fq {

class RemoteConfigSource;

class WFRemoteConfigData {
public:
    using DefaultValue = std::variant<int32_t, bool, std::string>;

    // The source may be absent (no service yet): every getter then answers its default.
    explicit WFRemoteConfigData(const RemoteConfigSource* source = nullptr);
    ~WFRemoteConfigData();
    WFRemoteConfigData(const WFRemoteConfigData&) = delete;
    WFRemoteConfigData& operator=(const WFRemoteConfigData&) = delete;

    void SetSource(const RemoteConfigSource* source) { source_ = source; }
    // Whether fetched values have been activated in this process.
    bool HasFetched() const;

    // What the service wrapper registers: key index to key text, key text to default.
    const std::map<int, std::string>& ConfigKeys() const { return configKeys_; }
    std::unordered_map<std::string, DefaultValue> ConfigDefaults() const;

    // Drops every parsed list and document and tells the listeners (the shop releases its
    // special-offer checks on it).
    void ReloadData();
    eng::Event<>& Reloaded() { return reloaded_; }

    // The fetched value once a fetch has succeeded and the key's form parses; else the default.
    RemoteConfigValue GetValue(RemoteConfigType type) const;

    // Whole numbers (seconds, counts and switches as documented with each key).
    int InterstitialAdCooldown() const { return Int(RemoteConfigType::InterstitialAdCooldown); }
    int FirstAdDeath() const { return Int(RemoteConfigType::FirstAdDeath); }
    int TimeBetweenInterstitials() const { return Int(RemoteConfigType::TimeBetweenInterstitials); }
    int SupplyDropKeys() const { return Int(RemoteConfigType::SupplyDropKeys); }
    int PortalTimer() const { return Int(RemoteConfigType::PortalTimer); }
    int InstaBuyButtonType() const { return Int(RemoteConfigType::InstaBuyButtonType); }
    int MenuTutorialVersion() const { return Int(RemoteConfigType::MenuTutorialVersion); }
    int LevelUpDoubleCoinsActivation() const { return Int(RemoteConfigType::LevelUpDoubleCoinsActivation); }
    int XpVideoMaxPerDay() const { return Int(RemoteConfigType::XPVideoMax); }
    int CoinsSFX() const { return Int(RemoteConfigType::CoinsSFX); }
    int NotifIcon() const { return Int(RemoteConfigType::NotifIcon); }
    int RealisticWeaponOnboarding() const { return Int(RemoteConfigType::RealisticWeaponOnboarding); }

    // Switches.
    bool CheatBoxEnabled() const { return Bool(RemoteConfigType::CheatBoxEnabled); }
    bool ShowiOSAppTransparencyDialogue() const { return Bool(RemoteConfigType::iOSAppTransparencyDialogue); }
    bool HideMainMenuBanner() const { return Bool(RemoteConfigType::HideMainMenuBanner); }
    bool FullScreenPlayButtonEnabled() const { return Bool(RemoteConfigType::FullScreenPlayButtonEnabled); }
    bool EnableSpecialOffers() const { return Bool(RemoteConfigType::EnableSpecialOffers); }
    bool BannersDisabled() const { return Bool(RemoteConfigType::BannersDisabled); }
    bool InterstitialsDisabled() const { return Bool(RemoteConfigType::InterstitialsDisabled); }
    bool HideMainMenuVideoButtons() const { return Bool(RemoteConfigType::HideMainMenuVideoButtons); }
    bool GooglePlayButtonEnabled() const { return Bool(RemoteConfigType::GooglePlayButtonEnabled); }
    bool EnableDanceMoves() const { return Bool(RemoteConfigType::EnableDanceMoves); }
    bool UseNewDeathMenu() const { return Bool(RemoteConfigType::UseNewDeathMenu); }
    bool SkydivingSwipingEnabled() const { return Bool(RemoteConfigType::SkydivingSwipingEnabled); }
    bool DissolveObstaclesInstant() const { return Bool(RemoteConfigType::DissolveObstaclesInstant); }
    bool QuestionnaireEnabled() const { return Bool(RemoteConfigType::QuestionnaireEnabled); }
    // Has no key: always on.
    static constexpr bool EnableNewUI = true;

    // Texts.
    std::string LatestReleaseVersion() const { return Text(RemoteConfigType::LatestReleaseVersion); }
    std::string MiniConsentYesNoDescriptionText() const {
        return Text(RemoteConfigType::iOSMiniConsentYNText);
    }
    std::string MiniConsentOkDescriptionText() const { return Text(RemoteConfigType::iOSMiniConsentOkText); }

    // XP of a completed daily task by difficulty (easy, medium, hard).
    const std::vector<int>& MissionXPRewards() const;

    // Gem prices of an epic and a legendary crate.
    const std::vector<int>& SupplyDropCost() const;
    int EpicChestGemCost() const { return SupplyDropCost()[0]; }
    int LegendaryChestGemCost() const { return SupplyDropCost()[1]; }

    const std::vector<int>& SupplyDropSpawnData() const;
    int SupplyDropMaxSecondsToSpawn() const { return SupplyDropSpawnData()[0]; }
    int SupplyDropMaxMinutesToOpen() const { return SupplyDropSpawnData()[1]; }
    int SupplyDropMaxGemsOpenCost() const { return SupplyDropSpawnData()[2]; }
    int SupplyDropMinutesReductionForVideoWatch() const { return SupplyDropSpawnData()[3]; }
    int SupplyDropMaxVideosPerDay() const { return SupplyDropSpawnData()[4]; }

    const std::vector<int>& SupplyDropRareData() const;
    int SupplyDropRareMaxFreeStockpile() const { return SupplyDropRareData()[0]; }
    int SupplyDropRareFreeHoursRefreshRate() const { return SupplyDropRareData()[1]; }
    int SupplyDropRareMaxVideoStockpile() const { return SupplyDropRareData()[2]; }
    int SupplyDropRareVideoHoursRefreshRate() const { return SupplyDropRareData()[3]; }

    // Percent chance of gems in a rare crate, least and most gems.
    const std::vector<int>& SupplyDropRareGemsBalancing() const;
    int SupplyDropRareGemsProbability() const { return SupplyDropRareGemsBalancing()[0]; }
    int SupplyDropRareGemsMin() const { return SupplyDropRareGemsBalancing()[1]; }
    int SupplyDropRareGemsMax() const { return SupplyDropRareGemsBalancing()[2]; }

    // Item cards in crates, one list per card rarity: chance in a rare, epic and legendary crate
    // (percent), then least and most tokens from each of the three crates.
    const std::vector<int>& SupplyDropEpicRewardsData() const;
    const std::vector<int>& SupplyDropRareRewardsData() const;
    const std::vector<int>& SupplyDropCommonRewardsData() const;
    int SupplyDropEpicRewardRareChestProbability() const { return SupplyDropEpicRewardsData()[0]; }
    int SupplyDropEpicRewardEpicChestProbability() const { return SupplyDropEpicRewardsData()[1]; }
    int SupplyDropEpicRewardLegendaryChestProbability() const { return SupplyDropEpicRewardsData()[2]; }
    int SupplyDropEpicRewardRareChestMin() const { return SupplyDropEpicRewardsData()[3]; }
    int SupplyDropEpicRewardRareChestMax() const { return SupplyDropEpicRewardsData()[4]; }
    int SupplyDropEpicRewardEpicChestMin() const { return SupplyDropEpicRewardsData()[5]; }
    int SupplyDropEpicRewardEpicChestMax() const { return SupplyDropEpicRewardsData()[6]; }
    int SupplyDropEpicRewardLegendaryChestMin() const { return SupplyDropEpicRewardsData()[7]; }
    int SupplyDropEpicRewardLegendaryChestMax() const { return SupplyDropEpicRewardsData()[8]; }
    int SupplyDropRareRewardRareChestProbability() const { return SupplyDropRareRewardsData()[0]; }
    int SupplyDropRareRewardEpicChestProbability() const { return SupplyDropRareRewardsData()[1]; }
    int SupplyDropRareRewardLegendaryChestProbability() const { return SupplyDropRareRewardsData()[2]; }
    int SupplyDropRareRewardRareChestMin() const { return SupplyDropRareRewardsData()[3]; }
    int SupplyDropRareRewardRareChestMax() const { return SupplyDropRareRewardsData()[4]; }
    int SupplyDropRareRewardEpicChestMin() const { return SupplyDropRareRewardsData()[5]; }
    int SupplyDropRareRewardEpicChestMax() const { return SupplyDropRareRewardsData()[6]; }
    int SupplyDropRareRewardLegendaryChestMin() const { return SupplyDropRareRewardsData()[7]; }
    int SupplyDropRareRewardLegendaryChestMax() const { return SupplyDropRareRewardsData()[8]; }
    int SupplyDropCommonRewardRareChestProbability() const { return SupplyDropCommonRewardsData()[0]; }
    int SupplyDropCommonRewardEpicChestProbability() const { return SupplyDropCommonRewardsData()[1]; }
    int SupplyDropCommonRewardLegendaryChestProbability() const { return SupplyDropCommonRewardsData()[2]; }
    int SupplyDropCommonRewardRareChestMin() const { return SupplyDropCommonRewardsData()[3]; }
    int SupplyDropCommonRewardRareChestMax() const { return SupplyDropCommonRewardsData()[4]; }
    int SupplyDropCommonRewardEpicChestMin() const { return SupplyDropCommonRewardsData()[5]; }
    int SupplyDropCommonRewardEpicChestMax() const { return SupplyDropCommonRewardsData()[6]; }
    int SupplyDropCommonRewardLegendaryChestMin() const { return SupplyDropCommonRewardsData()[7]; }
    int SupplyDropCommonRewardLegendaryChestMax() const { return SupplyDropCommonRewardsData()[8]; }

    // Mystery box: rarity chances in percent (common, rare, epic table, jackpot), then the weights
    // of each table's rewards by position.
    const std::vector<float>& MysteryBoxRarityChances() const;
    const std::vector<int>& MysteryBoxCommonChances() const;
    const std::vector<int>& MysteryBoxRareChances() const;
    const std::vector<int>& MysteryBoxEpicChances() const;

    // Per offer day, the special-offer configuration ids of its packs.
    const std::vector<std::vector<std::string>>& SpecialOfferData() const;

    // Percent of the level's XP span an XP video grants, by level band.
    const std::vector<int>& XpVideoRanges() const;

    // Starting theme letter per run, cycled.
    const std::vector<std::string>& StartingEnvironment() const;

    // (hours, minutes).
    std::pair<int, int> NotificationTime() const;

    // Run speed document: starting and top speed (units per frame step of the run), speed steps.
    // A speed at or below zero or above kFastestRunSpeed reads as the default's.
    static constexpr float kFastestRunSpeed = 8.0f; // ten times the default top speed
    const nlohmann::json& SpeedIncreaseRawData() const;
    float SpeedIncreaseStartingSpeed() const;
    float SpeedIncreaseMaxSpeed() const;
    // Refreshed only after the document itself has been read anew (see ReloadData).
    const std::vector<SpeedIncreaseStep>& SpeedIncreaseSteps() const;

    // Lobby invitations of the online events.
    const nlohmann::json& GetLobbyInviteJson() const;
    bool LobbyInviteEnabled() const;
    float LobbyInviteSecondsBetween() const;
    // SkyDiving for "skyDiving" exactly (case counts), else None.
    GameData::EventTypeEnum LobbyInviteEventType() const;
    float LobbyInviteResponseTime() const;

private:
    int Int(RemoteConfigType type) const;
    bool Bool(RemoteConfigType type) const;
    std::string Text(RemoteConfigType type) const;
    float RunSpeed(const char* name) const;
    const std::vector<int>& IntList(std::optional<std::vector<int>>& cache, RemoteConfigType type,
                                    size_t minCount) const;

    const RemoteConfigSource* source_ = nullptr;
    // Keys whose malformed fetched value has been logged since the last reload.
    mutable std::bitset<kRemoteConfigCount> warnedMalformed_;
    std::map<int, std::string> configKeys_;
    eng::Event<> reloaded_;

    // Parsed once per reload; process-wide through the one object the app keeps.
    mutable std::optional<std::vector<int>> missionXPRewards_;
    mutable std::optional<std::vector<int>> supplyDropCost_;
    mutable std::optional<std::vector<int>> supplyDropSpawnData_;
    mutable std::optional<std::vector<int>> supplyDropRareData_;
    mutable std::optional<std::vector<int>> supplyDropRareGemsBalancing_;
    mutable std::optional<std::vector<int>> supplyDropEpicRewardsData_;
    mutable std::optional<std::vector<int>> supplyDropRareRewardsData_;
    mutable std::optional<std::vector<int>> supplyDropCommonRewardsData_;
    mutable std::optional<std::vector<int>> mysteryBoxCommonChances_;
    mutable std::optional<std::vector<int>> mysteryBoxRareChances_;
    mutable std::optional<std::vector<int>> mysteryBoxEpicChances_;
    mutable std::optional<std::vector<int>> xpVideoRanges_;
    mutable std::optional<std::vector<float>> mysteryBoxRarityChances_;
    mutable std::optional<std::vector<std::vector<std::string>>> specialOfferData_;
    mutable std::optional<std::vector<std::string>> startingEnvironment_;
    mutable std::optional<std::pair<int, int>> notificationTime_;
    mutable std::unique_ptr<nlohmann::json> speedIncreaseRawData_;
    mutable std::optional<std::vector<SpeedIncreaseStep>> speedIncreaseSteps_;
    mutable std::unique_ptr<nlohmann::json> lobbyInviteJson_;
    mutable std::optional<bool> cachedLobbyInviteEnabled_;
    mutable std::optional<float> cachedLobbyInviteSecondsBetween_;
};

} // namespace fq
