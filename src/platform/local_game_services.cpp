/*
 * Keeps sign-in state, achievements and best scores in memory, mirrored in one JSON file. The file
 * is read once, at construction; later changes rewrite it whole, and a wipe deletes it. SignIn
 * only parks its callback, and Tick does the signing in, so a caller that never ticks stays signed
 * out.
 */
#include "platform/local_game_services.h"

#include "engine/core/log.h"
#include "engine/io/file_io.h"

#include <cerrno>
#include <nlohmann/json.hpp>

namespace fq {

LocalGameServices::LocalGameServices(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void LocalGameServices::Load() {
    std::string bytes;
    const eng::FileStatus status = eng::ReadFile(file_, bytes);
    if (!status.Ok()) {
        if (status.error != ENOENT)
            eng::Log::Warning("WFGameServices:: {}", status.message);
        return;
    }
    // With exceptions off, malformed text yields a discarded value that is no object, so the check
    // below catches both bad syntax and a wrong top-level type.
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object()) {
        eng::Log::Warning("WFGameServices:: {} is damaged; set aside", file_.string());
        eng::MoveAside(file_, ".damaged");
        return;
    }
    if (const auto it = json.find("achievements"); it != json.end() && it->is_array())
        for (const auto& id : *it)
            if (id.is_string())
                achievements_.insert(id.get<std::string>());
    if (const auto it = json.find("signedIn"); it != json.end() && it->is_boolean())
        signedIn_ = it->get<bool>();
    if (const auto it = json.find("leaderboards"); it != json.end() && it->is_object())
        for (const auto& [board, score] : it->items())
            if (score.is_number_integer())
                best_[board] = score.get<int64_t>();
}

void LocalGameServices::Save() const {
    nlohmann::json json{{"signedIn", signedIn_}, {"achievements", achievements_}, {"leaderboards", best_}};
    if (file_.has_parent_path())
        eng::EnsureDirectory(file_.parent_path());
    const eng::FileStatus status = eng::WriteFileAtomically(file_, json.dump(1));
    if (!status.Ok())
        eng::Log::Warning("WFGameServices:: {}", status.message);
}

void LocalGameServices::SignIn(std::function<void(bool ok)> done) {
    // A non-empty function is what marks a sign-in as pending, so an empty callback is swapped for
    // one that does nothing; otherwise Tick would skip it.
    pendingSignIn_ = done ? std::move(done) : [](bool) {};
}

void LocalGameServices::Tick() {
    if (!pendingSignIn_)
        return;
    // The member is emptied before the callback runs, so the callback may call SignIn again
    // without its new request being lost.
    auto done = std::move(pendingSignIn_);
    pendingSignIn_ = nullptr;
    signedIn_ = true;
    Save();
    done(true);
}

bool LocalGameServices::UnlockAchievement(const std::string& id) {
    if (!signedIn_)
        return false;
    if (achievements_.insert(id).second)
        Save();
    return true;
}

bool LocalGameServices::PostScore(const std::string& board, int64_t score) {
    if (!signedIn_)
        return false;
    auto [it, added] = best_.emplace(board, score);
    // A board's first score is kept even when negative. After 100, posting 80 returns true but
    // writes nothing, while 120 replaces it.
    if (added || score > it->second) {
        it->second = score;
        Save();
    }
    return true;
}

int64_t LocalGameServices::Best(const std::string& board) const {
    const auto it = best_.find(board);
    return it == best_.end() ? 0 : it->second;
}

void LocalGameServices::Wipe() {
    achievements_.clear();
    best_.clear();
    signedIn_ = false;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
}

} // namespace fq
