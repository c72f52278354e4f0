// SaveData's records of play: tutorials done, totals, settings, notifications, daily tasks and
// upgrade levels.

#include "state/save_data.h"
#include "state/save_data_slots.h"

namespace fq {

using namespace save_detail;

// Served from the slot's cached value after the first read, so a key changed directly in the store
// is not seen here until ResetWFSaveClasses.
bool SaveData::CompletedTutorial() {
    return Slots().completedTutorial.Value();
}
// Changes this flag alone: RunsSinceCompletingTutorial is a separate slot that the caller must
// start or clear itself.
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
// The tutorial flags are independent of each other, so completing one never marks another, and
// passing false makes a tutorial count as not done again.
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
    return SavedCount(Slots().runsSinceCompletingTutorial);
}
// Takes the new total, not an amount to add. To count one more run after 4, the caller reads 4 and
// passes 5.
void SaveData::SetRunsSinceCompletingTutorial(int value) {
    Slots().runsSinceCompletingTutorial.SetValue(value);
}
int SaveData::GameOpens() {
    return SavedCount(Slots().gameOpens);
}
void SaveData::SetGameOpens(int value) {
    Slots().gameOpens.SetValue(value);
}
// Kept apart from RunsStarted; neither setter touches the other, so code that counts both must set
// both.
int SaveData::NumberOfRuns() {
    return SavedCount(Slots().numberOfRuns);
}
void SaveData::SetNumberOfRuns(int value) {
    Slots().numberOfRuns.SetValue(value);
}
int SaveData::RunsStarted() {
    return SavedCount(Slots().runsStarted);
}
void SaveData::SetRunsStarted(int value) {
    Slots().runsStarted.SetValue(value);
}
int SaveData::TotalDistanceEverRan() {
    return SavedCount(Slots().totalDistanceEverRan);
}
// Also a running total: after a run of 300 on top of 1200, the caller passes 1500. The addition
// happens in the caller, which must keep it within int.
void SaveData::SetTotalDistanceEverRan(int value) {
    Slots().totalDistanceEverRan.SetValue(value);
}
float SaveData::BestScore() {
    return Slots().bestScore.Value();
}
// Overwrites without comparing. Passing 80 over a best of 120 stores 80, so the caller must check
// that the score is really higher before calling.
void SaveData::SetBestScore(float value) {
    Slots().bestScore.SetValue(value);
}
float SaveData::BestDistance() {
    return Slots().bestDistance.Value();
}
// Like SetBestScore, this leaves the comparison to the caller, and the two records are stored
// separately, so a run that beats both needs both calls.
void SaveData::SetBestDistance(float value) {
    Slots().bestDistance.SetValue(value);
}
int SaveData::TotalCoinsEverCollected() {
    return SavedCount(Slots().totalCoinsEverCollected);
}
// Not the same total as LifetimeCoins: AddCoins raises that one and leaves this one alone, and
// setting this one logs no milestone.
void SaveData::SetTotalCoinsEverCollected(int value) {
    Slots().totalCoinsEverCollected.SetValue(value);
}
int SaveData::TotalPowerupsCollected() {
    return SavedCount(Slots().totalPowerupsCollected);
}
void SaveData::SetTotalPowerupsCollected(int value) {
    Slots().totalPowerupsCollected.SetValue(value);
}
int SaveData::TotalSupplyDropsOpened() {
    return SavedCount(Slots().totalSupplyDropsOpened);
}
// Only the counter changes; the lists of unopened crates and the queued counts are left to their
// own methods.
void SaveData::SetTotalSupplyDropsOpened(int value) {
    Slots().totalSupplyDropsOpened.SetValue(value);
}
int SaveData::TotalTimesGlided() {
    return SavedCount(Slots().totalTimesGlided);
}
void SaveData::SetTotalTimesGlided(int value) {
    Slots().totalTimesGlided.SetValue(value);
}
int SaveData::RewardedAdvertsWatched() {
    return SavedCount(Slots().rewardedAdvertsWatched);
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
// A plain stored flag that nothing in SaveData clears at the start of a run. It keeps its value
// until it is set again or all data is deleted.
void SaveData::SetRevived(bool value) {
    Slots().revived.SetValue(value);
}
bool SaveData::IapPurchased() {
    return Slots().iapPurchased.Value();
}
// Records the purchase and nothing more: no balance changes and no hook is called, so whatever was
// bought must be granted separately.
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
// Records the permission only. NotificationsEnabled is a slot of its own, so code that needs both
// conditions has to read both.
void SaveData::SetAcceptedNotificationPermission(bool value) {
    Slots().acceptedNotificationPermission.SetValue(value);
}
eng::DateTime SaveData::NextTimeToAskForNotificationPermission() {
    return Slots().nextTimeToAskForNotificationPermission.Value();
}
// Stores the moment itself; comparing it with the current time is up to the caller. The same holds
// for the other dates in SaveData, none of whose getters looks at a clock.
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
// Refers to text held by the slot rather than to a copy. Copy it first if the old text is still
// needed after a later set.
const std::string& SaveData::IsoCountryCode() {
    return Slots().isoCountryCode.Value();
}
// The explicit conversion is needed because a string_view does not turn into a std::string by
// itself. It also copies the characters, so the caller's buffer may go away after the call. The
// code is stored as given, with no change of case.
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
// Moving this date does not renew anything: the five task texts and the completed count keep their
// values until their own setters are called.
void SaveData::SetDailyTaskLastOpen(eng::DateTime value) {
    Slots().dailyTaskLastOpen.SetValue(value);
}
int SaveData::DailyTasksCompleted() {
    return SavedCount(Slots().dailyTasksCompleted);
}
// Sets the count without calling the AddDailyTaskProgress hook, so it cannot feed back into the
// progress of a task.
void SaveData::SetDailyTasksCompleted(int value) {
    Slots().dailyTasksCompleted.SetValue(value);
}
const std::string& SaveData::DailyTaskOne() {
    return Slots().dailyTaskOne.Value();
}
// The text is stored without being parsed or checked. Each of the five tasks has its own slot, so
// replacing one leaves the other four as they were.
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
    return SavedCount(Slots().dailyTaskKeys);
}
// Keys are a balance too, but setting them raises no CurrencyUpdated; a display of keys has to be
// refreshed by the caller.
void SaveData::SetDailyTaskKeys(int value) {
    Slots().dailyTaskKeys.SetValue(value);
}
// Read straight from the slot, without the SavedCount step that the counters use, as are the three
// other upgrade levels.
int SaveData::XpPickupUpgradeLevel() {
    return Slots().xpPickupUpgradeLevel.Value();
}
// Stores the level as given, so the caller keeps it within 0 to 7. Neither the coins paid nor
// TotalCompletedUpgrades changes here; a purchase has to set those as well.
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
// SetLootCrates calls this when a first crate enters an empty queue. With a wait of 30 minutes at
// 10:00 it stores 10:30; a direct call replaces that time.
void SaveData::SetSupplyDropNextCrateOpenTime(eng::DateTime value) {
    Slots().supplyDropNextCrateOpenTime.SetValue(value);
}
int SaveData::SupplyDropRareFreeStockpile() {
    return SavedCount(Slots().supplyDropRareFreeStockpile);
}
// Stores the value as given, unlike the queued crate setters, which keep their counts from going
// below 0.
void SaveData::SetSupplyDropRareFreeStockpile(int value) {
    Slots().supplyDropRareFreeStockpile.SetValue(value);
}
int SaveData::SupplyDropRareVideoStockpile() {
    return SavedCount(Slots().supplyDropRareVideoStockpile);
}
void SaveData::SetSupplyDropRareVideoStockpile(int value) {
    Slots().supplyDropRareVideoStockpile.SetValue(value);
}
int SaveData::SupplyDropTimeSkipsToday() {
    return SavedCount(Slots().supplyDropTimeSkipsToday);
}
// Nothing here ties the count to a date, so the caller must set it back to 0 when a new day
// begins.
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
// This reference allows edits in place, but SaveData has no update method for the list as it has
// for the deal lists. Change a copy and pass it to the setter to have it stored.
std::vector<LootCrateStatus>& SaveData::CurrentLootCrateStatuses() {
    return Slots().currentLootCrateStatuses.Value();
}
void SaveData::SetCurrentLootCrateStatuses(const std::vector<LootCrateStatus>& value) {
    Slots().currentLootCrateStatuses.SetValue(value);
}
eng::DateTime SaveData::SupplyDropNewNextOpenTime() {
    return Slots().supplyDropNewNextOpenTime.Value();
}
// A different slot from SupplyDropNextCrateOpenTime. SetLootCrates writes only the other one, so
// this time changes only through this setter or a reset of the data.
void SaveData::SetSupplyDropNewNextOpenTime(eng::DateTime value) {
    Slots().supplyDropNewNextOpenTime.SetValue(value);
}
eng::DateTime SaveData::LastDailyDealDay() {
    return Slots().lastDailyDealDay.Value();
}
// Moves the day only. The day index, both claimed flags and the deal lists are separate slots, so
// a change of day has to reset them one by one.
void SaveData::SetLastDailyDealDay(eng::DateTime value) {
    Slots().lastDailyDealDay.SetValue(value);
}
int SaveData::DailyDealDayIndex() {
    return SavedCount(Slots().dailyDealDayIndex);
}
void SaveData::SetDailyDealDayIndex(int value) {
    Slots().dailyDealDayIndex.SetValue(value);
}
bool SaveData::ClaimedDailyDealFree() {
    return Slots().claimedDailyDealFree.Value();
}
// The free and the video claim are tracked apart, so taking one leaves the other open.
void SaveData::SetClaimedDailyDealFree(bool value) {
    Slots().claimedDailyDealFree.SetValue(value);
}
bool SaveData::ClaimedDailyDealVideo() {
    return Slots().claimedDailyDealVideo.Value();
}
void SaveData::SetClaimedDailyDealVideo(bool value) {
    Slots().claimedDailyDealVideo.SetValue(value);
}
// Edits made through the reference stay in the cached list until DealClaimedAmountUpdate stores
// them; without that call they are lost at the next reset of the wrappers.
std::vector<int>& SaveData::DealClaimedAmount() {
    return Slots().dealClaimedAmount.Value();
}
// Replaces the whole list and needs no DealClaimedAmountUpdate afterwards, because SetValue writes
// through.
void SaveData::SetDealClaimedAmount(const std::vector<int>& value) {
    Slots().dealClaimedAmount.SetValue(value);
}
// Follows the same rule as DealClaimedAmount, with DealCardsDataUpdate as the call that stores the
// edits.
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
    // The one counter here that passes -1 to SavedCount. Keep the argument: -1 is a value this
    // index may hold, and 0 is already a day.
    return SavedCount(Slots().specialOfferDayIndex, -1);
}
void SaveData::SetSpecialOfferDayIndex(int value) {
    Slots().specialOfferDayIndex.SetValue(value);
}
// After an edit in place, SpecialOfferSavedUnlockDataUpdate must be called to store it.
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
// Does not wrap or limit the index, so the caller must bring it back to the start after the last
// gift.
void SaveData::SetVideoRewardCurrentIndex(int value) {
    Slots().videoRewardCurrentIndex.SetValue(value);
}
int SaveData::XpVideosWatchedToday() {
    return SavedCount(Slots().xpVideosWatchedToday);
}
// Belongs with XpVideosLastDay: the caller compares that day with today, and on a new day sets
// this count to 0 and stores the new day.
void SaveData::SetXpVideosWatchedToday(int value) {
    Slots().xpVideosWatchedToday.SetValue(value);
}
eng::DateTime SaveData::XpVideosLastDay() {
    return Slots().xpVideosLastDay.Value();
}
void SaveData::SetXpVideosLastDay(eng::DateTime value) {
    Slots().xpVideosLastDay.SetValue(value);
}
// Kept in an ordinary slot, unlike VelmontAccessToken, so DeleteAllData clears it by emptying the
// store.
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
// Only remembers that the reset took place; the user id, name, tokens and high score are not
// touched by setting it.
void SaveData::SetHasResetVelmontData(bool value) {
    Slots().hasResetVelmontData.SetValue(value);
}
float SaveData::VelmontLastSkydivingHighscore() {
    return Slots().velmontLastSkydivingHighscore.Value();
}
// Replaces the score even with a lower one, which lets the caller start again from 0 after a
// reset. VelmontLastSkydivingReset is not moved along with it.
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
// Changing the end date leaves the collected tokens, event index and level alone, so starting
// another event means setting each of them.
void SaveData::SetSeasonalEventEndDate(eng::DateTime value) {
    Slots().seasonalEventEndDate.SetValue(value);
}
int SaveData::SeasonalTokensCollected() {
    return SavedCount(Slots().seasonalTokensCollected);
}
// Separate from the EventTokens balance: setting it logs no currency and raises no
// CurrencyUpdated, and spending event tokens does not lower it.
void SaveData::SetSeasonalTokensCollected(int value) {
    Slots().seasonalTokensCollected.SetValue(value);
}
// Returned exactly as saved, without SavedCount, so a negative index comes back negative. Check
// the range before using it to look something up.
int SaveData::SeasonalEventIndex() {
    return Slots().seasonalEventIndex.Value();
}
void SaveData::SetSeasonalEventIndex(int value) {
    Slots().seasonalEventIndex.SetValue(value);
}
int SaveData::SeasonalEventLevel() {
    return Slots().seasonalEventLevel.Value();
}
// The level is not worked out from the collected tokens; the caller decides when it rises and
// stores the result here.
void SaveData::SetSeasonalEventLevel(int value) {
    Slots().seasonalEventLevel.SetValue(value);
}

} // namespace fq
