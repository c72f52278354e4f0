#pragma once
// Game services: sign-in, achievements and the leaderboard. WFGameServicesInterface is the base
// used where there are no services (every call takes its unsupported path); WFGameServicesLocal
// keeps everything on this machine through the platform layer's LocalGameServices. The app
// makes one and hands it to the run controller, the settings screen and AchievementManager.

#include "engine/core/event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fq {

class LocalGameServices;

enum class GameServicesSignedIn { NotSignedIn = 0, StillSigningIn = 1, SignedIn = 2 };

enum class AchievementType {
    NONE = 0,
    ReachLevel10 = 1,
    ReachLevel50 = 2,
    Collect10kCoins = 3,
    Collect100kCoins = 4,
    Run100Times = 5,
    Run1000Times = 6,
    Run1kMetresOneRun = 7,
    Run5kMetresOneRun = 8,
};

struct WFAchievementID {
    std::string name, description, androidID, amazonID, iOSID;
    int index = 0, steps = 0;
    AchievementType type = AchievementType::NONE;
    int64_t goal = 0;
    bool oneRun = false, isComplete = false, incremental = false, isDirty = false;
    int64_t _progress = 0;
};

struct WFLeaderboardID {
    std::string name, androidID, amazonID, iOSID;
};

// The tables of what exists. The local services know each entry by its name.
const std::vector<WFAchievementID>& Achievements();
const std::vector<WFLeaderboardID>& Leaderboards();

class WFGameServicesInterface {
public:
    virtual ~WFGameServicesInterface() = default;

    virtual GameServicesSignedIn IsSignedIn() const { return GameServicesSignedIn::NotSignedIn; }
    virtual bool GameServicesSupported() const { return false; }
    virtual void Create() {}
    void Create(std::vector<WFAchievementID> achievements, std::vector<WFLeaderboardID> leaderboards);
    virtual void SignIn(bool fromUserInput, const std::function<void(GameServicesSignedIn)>& onFinished);
    virtual void SignOut() {}
    virtual void ShowAchievements() {}
    virtual void ShowLeaderboard(const WFLeaderboardID& /*id*/) {}
    virtual void ShowLeaderboards() {}
    // Reports every table entry of the type whose goal `value` reaches; false while not signed
    // in (nothing is sent then).
    virtual bool UnlockAchievement(AchievementType type, int64_t value);
    virtual bool UnlockAchievement(const WFAchievementID& id);
    virtual void UpdateLeaderboard(const WFLeaderboardID& id, int64_t score);
    // Runs when a services object that a device lacks is asked to show its achievements or boards.
    [[nodiscard]] eng::Subscription AddListenerUnsupportedPlatform(std::function<void()> listener) {
        return unsupportedPlatformAction_.Subscribe(std::move(listener));
    }
    const std::vector<std::string>& GetFriendIDsList() const { return friendIDsList_; }

protected:
    eng::Event<> unsupportedPlatformAction_;
    std::vector<WFAchievementID> achievementsArray_;
    std::vector<WFLeaderboardID> leaderboardsArray_;
    std::vector<std::string> friendIDsList_;
};

class WFGameServicesLocal final : public WFGameServicesInterface {
public:
    explicit WFGameServicesLocal(LocalGameServices& services) : services_(services) {}
    using WFGameServicesInterface::Create;

    GameServicesSignedIn IsSignedIn() const override;
    bool GameServicesSupported() const override { return true; }
    void Create() override;
    void SignIn(bool fromUserInput, const std::function<void(GameServicesSignedIn)>& onFinished) override;
    void SignOut() override;
    bool UnlockAchievement(AchievementType type, int64_t value) override;
    bool UnlockAchievement(const WFAchievementID& id) override;
    void UpdateLeaderboard(const WFLeaderboardID& id, int64_t score) override;
    // Local services have no screens of their own; the app may show them from these events.
    eng::Event<> achievementsShown, leaderboardsShown;
    eng::Event<const WFLeaderboardID&> leaderboardShown;
    void ShowAchievements() override;
    void ShowLeaderboard(const WFLeaderboardID& id) override;
    void ShowLeaderboards() override;

private:
    LocalGameServices& services_;
};

// When achievements are earned.
class AchievementManager {
public:
    explicit AchievementManager(WFGameServicesInterface& services) : services_(services) {}

    // `userLevel` is the shown level (index + 1); on every XP update.
    void CheckLevelAchievementProgress(int userLevel);
    void CheckCollectCoinsAchievementProgress(int totalCoinsEverCollected);
    void CheckRunTimesAchievementProgress(int numberOfRuns);
    void CheckRunDistanceAchievementProgress(int distanceThisRun);

private:
    WFGameServicesInterface& services_;
};

} // namespace fq
