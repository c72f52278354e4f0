#pragma once
// Game services as they run on this machine: signing in always succeeds (on the next Tick) and,
// as on a device, lasts until the player signs out, across restarts; unlocked achievements and
// the leaderboards' best scores are kept with it in `<data folder>/game_services.json`. Nothing
// leaves the machine.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace fq {

class LocalGameServices {
public:
    explicit LocalGameServices(std::filesystem::path file);

    void SignIn(std::function<void(bool ok)> done);
    void SignOut() {
        signedIn_ = false;
        Save();
    }
    bool SignedIn() const { return signedIn_; }
    bool SigningIn() const { return static_cast<bool>(pendingSignIn_); }
    void Tick();

    // Both false (and nothing kept) while not signed in.
    bool UnlockAchievement(const std::string& id);
    bool PostScore(const std::string& board, int64_t score);

    bool Unlocked(const std::string& id) const { return achievements_.count(id) > 0; }
    // The best score posted to the board; 0 when none.
    int64_t Best(const std::string& board) const;
    const std::set<std::string>& Achievements() const { return achievements_; }
    void Wipe();

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    bool signedIn_ = false;
    std::function<void(bool)> pendingSignIn_;
    std::set<std::string> achievements_;
    std::map<std::string, int64_t> best_;
};

} // namespace fq
