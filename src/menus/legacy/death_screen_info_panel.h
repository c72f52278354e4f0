#pragma once
// A one-line panel for the end of a run: news of a leaderboard or an award when there is some,
// otherwise a hint picked at random. No screen shows it at present.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <string>

namespace eng {
class Random;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

struct GameData;

class DeathScreenInfoPanel final : public eng::Behaviour {
public:
    static constexpr std::array<const char*, 6> kHints = {
        "Hint: Double tap to equip a helmet!",
        "Hint: Come back daily for new tasks!",
        "Info: The Top Run leaderboard resets every week.",
        "Tip: Ressurect to run further and get a better score!",
        "Tip: Use boosts at the start of a run to get a headstart!",
        "Hint: Complete missions to increase your score multiplier!"};

    // --- set with the scene ---
    GameData* game = nullptr;
    eng::Random* random = nullptr;
    eng::Ref<eng::ui::Text> infoText;
    eng::Ref<eng::ui::Image> infoIcon;
    std::string highscoreSprite = "trophy.svg", topRunSprite = "star.svg", awardsSprite = "chest.svg",
                hintSprite = "level.svg";

    bool weeklyLeaderboardReady = false;
    bool highscoreLeaderboardReady = false;
    bool awardReady = false;

    void Show();
    void Hide();
};

} // namespace fq
