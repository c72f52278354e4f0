/*
 * Holds the compile-time table that gives each remote value its text key and in-code default.
 * Lookup is plain array indexing by the enum's number, with no search, so a row's position is part
 * of its meaning and a static assertion ties the two together. The table and the literals its
 * views point into live for the whole program, so references handed out here stay valid and need
 * no set-up call first.
 */
#include "state/remote_config/remote_config_keys.h"

namespace fq {
namespace {

using T = RemoteConfigType;
using namespace std::string_view_literals;

// Both mini consent rows use this one text, so an edit changes both defaults. The two literals are
// joined without a separator, hence the space after "each".
constexpr std::string_view kConsentText =
    "We need to be able to follow your cookies in order to deliver an appropriate experience to each "
    "user. Nothing we track is personally identifiable information";

// The "max" of 0.8 is what kFastestRunSpeed (8.0) is described as ten times of. That constant is
// written out separately, so it does not follow a change made here.
constexpr std::string_view kSpeedIncreaseDefault =
    R"({"starting":0.4,"max": 0.8,"steps":[{"time":0,"increase":0.0015},{"time":80,"increase":0.028}]})";

// The event type is matched with case by LobbyInviteEventType, so "skyDiving" must keep this exact
// spelling or the default would read as None.
constexpr std::string_view kLobbyInviteDefault =
    R"({"enabled": true, "secondsBetween": 500, "eventType": "skyDiving", "responseTimeSeconds": 10})";

// The service stores booleans and texts apart from numbers, so the variant alternative matters:
// `int32_t{60}` is a number, `true` a boolean, `"..."sv` a text.
constexpr std::array<RemoteConfigKey, kRemoteConfigCount> kKeys{{
    {T::MissionXPReward, "MissionXP", "100,250,600"sv},
    {T::InterstitialAdCooldown, "AdCooldown", int32_t{60}},
    {T::FirstAdDeath, "FirstAdDeath", int32_t{1}},
    {T::TimeBetweenInterstitials, "GameplayTimeBetweenInterstitials_Seconds", int32_t{60}},
    {T::SupplyDropKeys, "LootKeys", int32_t{50}},
    {T::SupplyDropCost, "LootCost", "50,200"sv},
    {T::SupplyDropSpawnRate, "LootInGame", "300,180,20,30,20"sv},
    {T::SupplyDropFreeData, "LootFree", "2,4,2,4"sv},
    {T::SupplyDropGemsReward, "LootGems", "100,10,15"sv},
    {T::SupplyDropEpicRewardData, "LootEpic", "10,20,100,1,1,1,1,3,5"sv},
    {T::SupplyDropRareRewardData, "LootRare", "50,100,100,1,1,1,1,6,8"sv},
    {T::SupplyDropCommonRewardData, "LootCommon", "100,100,100,6,12,10,18,28,60"sv},
    {T::PortalTimer, "PortalTimer", int32_t{300}},
    {T::CheatBoxEnabled, "CheatBoxEnabled", false},
    {T::LatestReleaseVersion, "LatestReleaseVersion", "0.0.1"sv},
    {T::iOSAppTransparencyDialogue, "iOSAppTransparencyDialogue", true},
    {T::iOSConsentFormChange, "iOSConsentFormChange", int32_t{0}},
    {T::iOSMiniConsentYNText, "MiniConsentYNText", kConsentText},
    {T::iOSMiniConsentOkText, "MiniConsentOkText", kConsentText},
    {T::HideMainMenuBanner, "HideMainMenuBanner", false},
    {T::InstaBuyButtonType, "InstaBuyButtonType", int32_t{3}},
    {T::FullScreenPlayButtonEnabled, "FullScreenPlayButtonEnabled", false},
    {T::MysteryBoxRarityChances, "MysteryBoxRarityChances", "66,26.49,7.5,0.01"sv},
    {T::MysteryBoxCommonChances, "MysteryBoxCommonChances", "10,10,10,10,10,8,15,12,15"sv},
    {T::MysteryBoxRareChances, "MysteryBoxRareChances", "9,8,8,7,4,4,17,18,5,8,6,6"sv},
    {T::MysteryBoxEpicChances, "MysteryBoxEpicChances", "5,12,10,13,60"sv},
    {T::MenuTutorialVersion, "MenuTutorialVersion", int32_t{1}},
    {T::LevelUpDoubleCoinsActivation, "LevelUpDoubleCoinsActivation", int32_t{1}},
    {T::SpecialOfferData, "SpecialOfferData", "1:2:3,4,5,6:7:8"sv},
    {T::EnableSpecialOffers, "SpecialOffers_OnOff", true},
    {T::XPVideoMax, "XPVideo_MaxPerDay", int32_t{4}},
    {T::XPVideoRanges, "XPVideo_Ranges", "25,20,15,10,5"sv},
    {T::StartingEnvironment, "StartingEnvironment", "S,W,R"sv},
    {T::BannersDisabled, "BannersDisabled", false},
    {T::InterstitialsDisabled, "InterstitalsDisabled", false},
    {T::SpeedIncrease, "SpeedIncrease", kSpeedIncreaseDefault},
    {T::AppOpenAdActive, "AppOpenAdvertActive", false},
    {T::NotificationTime, "NotificationTime", "8:45"sv},
    {T::HideMainMenuVideoButtons, "HideMainMenuVideos", false},
    {T::GooglePlayButtonEnabled, "GooglePlayButtonEnabled", false},
    {T::CoinsSFX, "CoinsSFX", int32_t{1}},
    {T::NotifIcon, "NotifIcon", int32_t{0}},
    {T::EnableDanceMoves, "DanceMoves", true},
    {T::RealisticWeaponOnboarding, "RealisticWeaponOnboarding", int32_t{1}},
    {T::UseNewDeathMenu, "UseNewDeathMenu", false},
    {T::LobbyInvite, "LobbyInvite", kLobbyInviteDefault},
    {T::SkydivingSwipingEnabled, "SkydivingSwipingEnabled", false},
    {T::DissolveObstaclesInstant, "DissolveObstaclesInstant", false},
    {T::QuestionnaireEnabled, "QuestionnaireEnabled", false},
}};

// Compares each row's type with its position: row 5, for example, must be SupplyDropCost. A
// forgotten row is caught too, because std::array fills the tail with zeroed entries whose type is
// 0, which cannot match the last index.
constexpr bool InIndexOrder() {
    for (int i = 0; i < kRemoteConfigCount; ++i)
        if (static_cast<int>(kKeys[static_cast<size_t>(i)].type) != i)
            return false;
    return true;
}
// A new enumerator needs its row at the same position and a higher kRemoteConfigCount. The check
// runs only up to that count, so it does not notice an enumerator added at the end without either.
static_assert(InIndexOrder(), "the key table must follow the RemoteConfigType order");

} // namespace

const std::array<RemoteConfigKey, kRemoteConfigCount>& RemoteConfigKeyTable() {
    return kKeys;
}

// The type must be one of the declared enumerators; the index is not range-checked, so a number
// cast from elsewhere has to be checked by the caller.
const RemoteConfigKey& RemoteConfigKeyOf(RemoteConfigType type) {
    return kKeys[static_cast<size_t>(type)];
}

} // namespace fq
