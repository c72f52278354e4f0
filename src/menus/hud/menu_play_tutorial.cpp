// The first run's lesson prompts: the panel follows the tile the runner is on while the runner
// waits for the tile's gesture, and closes with the training-complete message.
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/hud/menu_play.h"
#include "run/levels/wf_tile.h"
#include "run/track/st_cell.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace fq {

namespace {

// The hint a lesson tile shows: the arrow of its swipe or the tapping hand, each with its keys
// written beside it.
enum class Hint { None, Left, Right, Up, Down, Tap };

struct Lesson {
    std::string_view tile;
    std::string_view text;
    Hint hint; // a lesson that waits for a swipe shows its arrow
};

constexpr Lesson kLessons[] = {
    {"Tutorial Intro", "TRAINING SIMULATION STARTED", Hint::None},
    {"Tutorial Swipe Right", "", Hint::Right},
    {"Tutorial Swipe Left", "", Hint::Left},
    {"Tutorial Wall Run", "", Hint::Right},
    {"Tutorial Jump", "", Hint::Up},
    {"Tutorial Slide", "", Hint::Down},
    // The run stops here until a swipe left, so the arrow shows with the text.
    {"Tutorial Switch", "Run over switches to activate hidden paths!", Hint::Left},
    // The enemy is shot with a tap, which nothing before has shown.
    {"Tutorial Enemy", "Destroy Aliens!", Hint::Tap},
    {"Tutorial Coins", "Collect Coins!", Hint::None},
    {"Tutorial End", "TRAINING COMPLETE.\nTime to Battle!", Hint::None},
};

constexpr std::string_view kComplete = "TRAINING COMPLETE.\nTime to Battle!";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool Active(const eng::Ref<eng::Object>& object) {
    const eng::Object* o = object.Get();
    return o && o->ActiveSelf();
}

} // namespace

void MenuPlay::SetTutorialObjsInactive() {
    SetActive(TutorialLeftArrow, false);
    SetActive(TutorialRightArrow, false);
    SetActive(TutorialDownArrow, false);
    SetActive(TutorialUpArrow, false);
    SetActive(FingerTap, false);
}

bool MenuPlay::TutorialStep(bool first) {
    if (!first && !SaveData::CompletedTutorial()) {
        SetActive(universalItemsHolder, false);
        SetActive(normalRunHolder, false);
        const GameData* game = world ? world->game : nullptr;
        const stCell* cell = game ? game->PlayerCurrentCell : nullptr;
        const WFTile* tile = cell && cell->TileDefinition ? cell->TileDefinition.get() : nullptr;
        if (!tile || !activateTutorial || tile->Name.empty() ||
            EqualsIgnoringCase(tile->Name, "Straight Empty Tall")) {
            SetActive(tutorial, false);
            return true;
        }
        if (!Active(tutorial)) {
            SetTutorialObjsInactive();
            SetActive(tutorial, true);
        }
        for (const Lesson& lesson : kLessons) {
            if (tile->Name != lesson.tile)
                continue;
            if (eng::ui::Text* text = tutorialText.Get())
                text->SetText(std::string(lesson.text));
            // The hand belongs to the shooting lesson alone; an arrow stays under a later text.
            if (lesson.hint == Hint::None)
                SetActive(FingerTap, false);
            if (lesson.hint != Hint::None) {
                const eng::Ref<eng::Object>& arrow = lesson.hint == Hint::Left    ? TutorialLeftArrow
                                                     : lesson.hint == Hint::Right ? TutorialRightArrow
                                                     : lesson.hint == Hint::Up    ? TutorialUpArrow
                                                     : lesson.hint == Hint::Down  ? TutorialDownArrow
                                                                                  : FingerTap;
                if (!Active(arrow)) {
                    SetTutorialObjsInactive();
                    SetActive(arrow, true);
                }
            }
            break;
        }
        if (tile->Name == "Tutorial Intro" && !loggedTutorialStart) {
            loggedTutorialStart = true;
            if (world && world->analytics) {
                world->analytics->Analytics().LogEvent("Tutorial_Begin", "Tutorial_Begin",
                                                       std::string("Tutorial_Begin"));
                world->analytics->Analytics().LogEvent("Onboarding", "value", std::string("TutorialBegin"));
            }
        }
        return true;
    }
    return !SaveData::CompletedTutorial();
}

eng::Routine MenuPlay::UpdateMainTutorial() {
    bool first = true;
    while (TutorialStep(first)) {
        first = false;
        co_await eng::NextFrame{};
    }
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("Onboarding", "value", std::string("TutorialComplete"));
    SetTutorialObjsInactive();
    SetActive(tutorial, true);
    if (eng::ui::Text* text = tutorialText.Get())
        text->SetText(std::string(kComplete));
    for (;;) {
        if (endTutorialTime > 0.0f) {
            endTutorialTime -= Time().deltaTime;
            co_await eng::NextFrame{};
            continue;
        }
        SetActive(tutorial, false);
        SetActive(universalItemsHolder, true);
        SetActive(normalRunHolder, true);
        co_return;
    }
}

} // namespace fq
