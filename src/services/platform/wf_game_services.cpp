/*
 * Provides the achievement and leaderboard tables, a base that declines each request, and a local
 * version that forwards requests to the platform's services. Create stores the tables in the
 * services object, and unlocking by type searches them, so it finds nothing before that call.
 * AchievementManager turns game totals into unlock calls through the base interface, so it works
 * the same with either version. The local version sends nothing and raises no show event unless
 * the player is signed in.
 */
#include "services/platform/wf_game_services.h"

#include "engine/core/log.h"
#include "platform/local_game_services.h"

namespace fq {

namespace {
// The goal is left at 0, so for these entries UnlockAchievement accepts any value that is not
// negative; the real thresholds are in AchievementManager.
WFAchievementID Entry(AchievementType type, const char* name, const char* description, const char* iOSID) {
    WFAchievementID id;
    id.type = type;
    id.name = name;
    id.description = description;
    id.iOSID = iOSID;
    id.androidID = name; // the local services know entries by name
    return id;
}
} // namespace

const std::vector<WFAchievementID>& Achievements() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<WFAchievementID> table = {
        Entry(AchievementType::ReachLevel10, "achievement_level_10", "Reach Level 10", "level10"),
        Entry(AchievementType::ReachLevel50, "achievement_level_50", "Reach Level 50", "level50"),
        Entry(AchievementType::Collect10kCoins, "achievement_big_shot",
              "Collect 10,000 coins total while running", "bigshot"),
        Entry(AchievementType::Collect100kCoins, "achievement_money_bags",
              "Collect 100,000 coins total while running", "moneybags"),
        Entry(AchievementType::Run100Times, "achievement_cross_trainer", "Run 100 times", "crosstrainer"),
        Entry(AchievementType::Run1000Times, "achievement_treadmill", "Run 1,000 times", "treadmill"),
        Entry(AchievementType::Run1kMetresOneRun, "achievement_1k_runner", "Run 1,000 Meters in 1 run",
              "1krunner"),
        Entry(AchievementType::Run5kMetresOneRun, "achievement_5k_runner", "Run 5,000 Meters in 1 run",
              "5krunner"),
    };
    return table;
}

const std::vector<WFLeaderboardID>& Leaderboards() {
    static const std::vector<WFLeaderboardID> table = {
        {"leaderboard_leaderboard", "leaderboard_leaderboard", "", "leaderboard"},
    };
    return table;
}

// The base: no services.

void WFGameServicesInterface::Create(std::vector<WFAchievementID> achievements,
                                     std::vector<WFLeaderboardID> leaderboards) {
    // The tables are stored before the virtual Create runs, so an override can already use them.
    achievementsArray_ = std::move(achievements);
    leaderboardsArray_ = std::move(leaderboards);
    Create();
}

// Answers within the call, so a caller waiting for the result is not left hanging where there are
// no services.
void WFGameServicesInterface::SignIn(bool, const std::function<void(GameServicesSignedIn)>& onFinished) {
    if (onFinished)
        onFinished(GameServicesSignedIn::NotSignedIn);
}

bool WFGameServicesInterface::UnlockAchievement(AchievementType, int64_t) {
    return false;
}
bool WFGameServicesInterface::UnlockAchievement(const WFAchievementID&) {
    return false;
}
void WFGameServicesInterface::UpdateLeaderboard(const WFLeaderboardID&, int64_t) {}

// Local services.

GameServicesSignedIn WFGameServicesLocal::IsSignedIn() const {
    // Being signed in wins over a sign-in still in progress.
    if (services_.SignedIn())
        return GameServicesSignedIn::SignedIn;
    return services_.SigningIn() ? GameServicesSignedIn::StillSigningIn : GameServicesSignedIn::NotSignedIn;
}

void WFGameServicesLocal::Create() {
    eng::Log::Info("WFGameServices:: Create");
}

void WFGameServicesLocal::SignIn(bool, const std::function<void(GameServicesSignedIn)>& onFinished) {
    eng::Log::Info("WFGameServices:: Signing In");
    // The caller's function is copied into the callback, since the reference may no longer be
    // valid if the services answer later.
    services_.SignIn([onFinished](bool ok) {
        if (ok)
            eng::Log::Info("WFGameServices:: Successfully Signed In");
        else
            eng::Log::Error("WFGameServices:: Failed to sign in. Reason: {}", "local services refused");
        if (onFinished)
            onFinished(ok ? GameServicesSignedIn::SignedIn : GameServicesSignedIn::NotSignedIn);
    });
}

void WFGameServicesLocal::SignOut() {
    eng::Log::Info("WFGameServices:: Sign Out");
    services_.SignOut();
}

// True when at least one matching entry was accepted. A type with no entry in the table gives
// false, the same as a refusal.
bool WFGameServicesLocal::UnlockAchievement(AchievementType type, int64_t value) {
    if (!services_.SignedIn())
        return false;
    bool any = false;
    for (const WFAchievementID& a : achievementsArray_) {
        if (a.type != type || value < a.goal)
            continue;
        const bool ok = services_.UnlockAchievement(a.androidID);
        if (ok)
            eng::Log::Info("WFGameServices:: Unlock Achievement {} reported successfully", a.name);
        else
            eng::Log::Error("WFGameServices:: Unlock Achievement {} was unsuccessful", a.name);
        // The report is made before this line, so an earlier success does not stop later matching
        // entries from being reported.
        any = any || ok;
    }
    return any;
}

// Skips the table, the type and the goal, and reports the given entry's androidID directly.
bool WFGameServicesLocal::UnlockAchievement(const WFAchievementID& id) {
    if (!services_.SignedIn())
        return false;
    const bool ok = services_.UnlockAchievement(id.androidID);
    if (ok)
        eng::Log::Info("WFGameServices:: Achievement unlocked successfully");
    else
        eng::Log::Error("WFGameServices:: Achievement unlock was unsuccessful");
    return ok;
}

// Without a sign-in the score is dropped, not kept for later.
void WFGameServicesLocal::UpdateLeaderboard(const WFLeaderboardID& id, int64_t score) {
    if (!services_.SignedIn())
        return;
    if (services_.PostScore(id.androidID, score))
        eng::Log::Info("WFGameServices:: Score posted to leaderboard successfully");
    else
        eng::Log::Error("WFGameServices:: Score not posted to leaderboard");
}

void WFGameServicesLocal::ShowAchievements() {
    if (services_.SignedIn())
        achievementsShown.Raise();
}

// The listeners receive the caller's entry by reference; one that needs it after the event should
// keep a copy.
void WFGameServicesLocal::ShowLeaderboard(const WFLeaderboardID& id) {
    if (!services_.SignedIn())
        return;
    eng::Log::Info("WFGameServices:: Show Leaderboard '{}'", id.androidID);
    leaderboardShown.Raise(id);
}

void WFGameServicesLocal::ShowLeaderboards() {
    if (!services_.SignedIn())
        return;
    eng::Log::Info("WFGameServices:: Show leaderboards");
    leaderboardsShown.Raise();
}

// When achievements are earned.

void AchievementManager::CheckLevelAchievementProgress(int userLevel) {
    if (userLevel >= 10)
        services_.UnlockAchievement(AchievementType::ReachLevel10, 100);
    if (userLevel >= 50)
        services_.UnlockAchievement(AchievementType::ReachLevel50, 100);
}

void AchievementManager::CheckCollectCoinsAchievementProgress(int totalCoinsEverCollected) {
    // The same as at least 10,000 for whole coins: 9,999 reports nothing and 10,000 reports the
    // first achievement. A total of 100,000 reports both.
    if (totalCoinsEverCollected > 9999)
        services_.UnlockAchievement(AchievementType::Collect10kCoins, 10000);
    if (totalCoinsEverCollected > 99999)
        services_.UnlockAchievement(AchievementType::Collect100kCoins, 100000);
}

// Expects the lifetime number of runs. At 1,000 runs both entries are reported, so a player who
// was signed out at run 100 still gets the first one later.
void AchievementManager::CheckRunTimesAchievementProgress(int numberOfRuns) {
    if (numberOfRuns >= 100)
        services_.UnlockAchievement(AchievementType::Run100Times, 100);
    if (numberOfRuns >= 1000)
        services_.UnlockAchievement(AchievementType::Run1000Times, 1000);
}

// Expects the distance of a single run, not a total: two runs of 600 report nothing, while one run
// of 5,000 reports both.
void AchievementManager::CheckRunDistanceAchievementProgress(int distanceThisRun) {
    if (distanceThisRun >= 1000)
        services_.UnlockAchievement(AchievementType::Run1kMetresOneRun, 1000);
    if (distanceThisRun > 4999)
        services_.UnlockAchievement(AchievementType::Run5kMetresOneRun, 5000);
}

} // namespace fq
