// The first-run tutorial: on each lesson tile the runner slows to a halt at a fixed point of the
// cell until the player makes that tile's swipe; other swipes do nothing, and obstacles are
// harmless except on two tiles. Reaching "Tutorial End" completes it for good.

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "player/runner/game_player.h"
#include "run/levels/wf_tile.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace fq {

namespace {

using Dir = Swipe::SwipeDirection;

// One lesson: its tile, the swipe it teaches, the progress after which the swipe is accepted,
// and the slow-down that halts the runner while it waits.
struct Lesson {
    std::string_view tile;
    Dir expected;
    float acceptAfter;   // the swipe acts once t is above this; below 0: always
    bool acceptFromEdge; // accepted at t equal to acceptAfter as well (the wall run)
    float slowFrom;      // below this the factor stays as it was
    float stopAt;        // above this the factor is 0
    float factorZero;    // the factor is (factorZero - t) * factorScale in between
    float factorScale;
    bool promptUntilStop; // the prompt shows only until the stop point
};

constexpr Lesson kLessons[] = {
    {"Tutorial Switch", Dir::Left, -1, false, 0.2f, 0.3f, 0.3f, 10, false},
    {"Tutorial Swipe Left", Dir::Left, -1, false, 0.2f, 0.5f, 0.4f, 5, false},
    {"Tutorial Swipe Right", Dir::Right, -1, false, 0.2f, 0.5f, 0.4f, 5, false},
    {"Tutorial Jump", Dir::Up, 0.32f, false, 0.3f, 0.38f, 0.38f, 10, false},
    {"Tutorial Slide", Dir::Down, 0.35f, false, 0.32f, 0.4f, 0.4f, 10, false},
    {"Tutorial Wall Run", Dir::Right, 0.05f, true, -1, 0.2f, 0.2f, 5, true},
};

const Lesson* FindLesson(std::string_view name, bool ignoreCase) {
    for (const Lesson& lesson : kLessons) {
        const bool same = ignoreCase
                              ? std::equal(name.begin(), name.end(), lesson.tile.begin(), lesson.tile.end(),
                                           [](char a, char b) {
                                               return std::tolower(static_cast<unsigned char>(a)) ==
                                                      std::tolower(static_cast<unsigned char>(b));
                                           })
                              : name == lesson.tile;
        if (same)
            return &lesson;
    }
    return nullptr;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The tile name of the runner's cell, or null when the cell or its tile is missing.
const std::string* CurrentTileName(const GameData& game) {
    const stCell* cell = game.PlayerCurrentCell;
    if (cell == nullptr || cell->TileDefinition == nullptr)
        return nullptr;
    return &cell->TileDefinition->Name;
}

} // namespace

void GamePlayer::UpdateTutorial() {
    if (SaveData::CompletedTutorial())
        return;
    GameData& game = *world_.game;
    bool prompt = false;
    bool known = false;
    if (const std::string* name = CurrentTileName(game)) {
        tutorialCurrentCellName = *name;
        const float t = PlayerTimer;
        if (const Lesson* lesson = FindLesson(*name, false)) {
            known = true;
            if (swipeTutorialLastCellName == *name) {
                tutorialMult = 1;
            } else {
                prompt = !lesson->promptUntilStop || t <= lesson->stopAt;
                if (t > lesson->stopAt)
                    tutorialMult = 0;
                else if (t > lesson->slowFrom)
                    tutorialMult = (lesson->factorZero - t) * lesson->factorScale;
                // Below the slow-down range the factor stays as it was.
            }
        } else if (*name == "Tutorial Intro" || *name == "Tutorial Enemy" || *name == "Tutorial Coins") {
            known = true;
            prompt = true;
        } else if (*name == "Tutorial End") {
            known = true;
            SaveData::SetCompletedTutorial(true);
            tutorialMult = std::max(tutorialMult, 1.0f);
            prompt = true;
        }
    }
    if (!known)
        tutorialMult = std::max(tutorialMult, 1.0f);
    if (world_.hooks)
        world_.hooks->SetTutorialActive(prompt);
    game.TutorialSpeed = tutorialMult;
}

bool GamePlayer::TutorialAllowsSwipe(Swipe::SwipeDirection direction) {
    // The filter holds until the tutorial is complete (nothing sets the gun lessons' flag).
    if (SaveData::CompletedTutorial() && !world_.game->GunTutorialActive)
        return true;
    const std::string* name = CurrentTileName(*world_.game);
    if (name == nullptr || name->empty())
        return false;
    const bool done = EqualsIgnoreCase(swipeTutorialLastCellName, *name);
    if (const Lesson* lesson = FindLesson(*name, true)) {
        if (done)
            return false;
        if (lesson->acceptAfter >= 0) {
            const bool inTime = lesson->acceptFromEdge ? PlayerTimer >= lesson->acceptAfter
                                                       : PlayerTimer > lesson->acceptAfter;
            if (!inTime)
                return false;
        }
        if (direction != lesson->expected)
            return false;
        swipeTutorialLastCellName = *name;
        return true;
    }
    if (EqualsIgnoreCase(*name, "Tutorial Enemy") || EqualsIgnoreCase(*name, "Tutorial End") ||
        EqualsIgnoreCase(*name, "Tutorial Coins")) {
        swipeTutorialLastCellName = *name;
        return true;
    }
    return false;
}

bool GamePlayer::TutorialIgnoresObstacle(const eng::Object* hit) const {
    if (SaveData::CompletedTutorial())
        return false;
    const std::string* name = CurrentTileName(*world_.game);
    if (name == nullptr || name->empty()) {
        eng::Log::Info("NotCompletedTutorial and PCC == null || PCC.TD == null");
        return true;
    }
    if (EqualsIgnoreCase(*name, "Tutorial Enemy") || EqualsIgnoreCase(*name, "Tutorial Switch"))
        return false;
    eng::Log::Info("Not completed tutorial yet. {}", hit ? hit->Tag() : std::string());
    return true;
}

} // namespace fq
