#pragma once
// The remote values the game reads: one entry per key, with its text key and in-code default.
// Lists and JSON documents hold their defaults as text.

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace fq {

enum class RemoteConfigType : int {
    MissionXPReward,
    InterstitialAdCooldown,
    FirstAdDeath,
    TimeBetweenInterstitials,
    SupplyDropKeys,
    SupplyDropCost,
    SupplyDropSpawnRate,
    SupplyDropFreeData,
    SupplyDropGemsReward,
    SupplyDropEpicRewardData,
    SupplyDropRareRewardData,
    SupplyDropCommonRewardData,
    PortalTimer,
    CheatBoxEnabled,
    LatestReleaseVersion,
    iOSAppTransparencyDialogue,
    iOSConsentFormChange,
    iOSMiniConsentYNText,
    iOSMiniConsentOkText,
    HideMainMenuBanner,
    InstaBuyButtonType,
    FullScreenPlayButtonEnabled,
    MysteryBoxRarityChances,
    MysteryBoxCommonChances,
    MysteryBoxRareChances,
    MysteryBoxEpicChances,
    MenuTutorialVersion,
    LevelUpDoubleCoinsActivation,
    SpecialOfferData,
    EnableSpecialOffers,
    XPVideoMax,
    XPVideoRanges,
    StartingEnvironment,
    BannersDisabled,
    InterstitialsDisabled,
    SpeedIncrease,
    AppOpenAdActive,
    NotificationTime,
    HideMainMenuVideoButtons,
    GooglePlayButtonEnabled,
    CoinsSFX,
    NotifIcon,
    EnableDanceMoves,
    RealisticWeaponOnboarding,
    UseNewDeathMenu,
    LobbyInvite,
    SkydivingSwipingEnabled,
    DissolveObstaclesInstant,
    QuestionnaireEnabled,
};

inline constexpr int kRemoteConfigCount = 49;

// A default as registered with the service: a 32-bit whole number, a boolean or a text.
using RemoteConfigKeyDefault = std::variant<int32_t, bool, std::string_view>;

struct RemoteConfigKey {
    RemoteConfigType type;
    std::string_view key;
    RemoteConfigKeyDefault defaultValue;
};

// Indexed by the RemoteConfigType value.
const std::array<RemoteConfigKey, kRemoteConfigCount>& RemoteConfigKeyTable();
const RemoteConfigKey& RemoteConfigKeyOf(RemoteConfigType type);

} // namespace fq
