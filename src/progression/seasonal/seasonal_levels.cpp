#include "progression/seasonal/seasonal_levels.h"

#include <fmt/format.h>

namespace fq {

namespace {

using Reward = SeasonalEventReward;

struct Step {
    int tokenGoal;
    std::vector<SeasonalEventManager::LevelRewardData> rewards;
};

// Twelve levels over a month: early goals take a run or two, the later ones a few days of play.
// The event's hoverboard sits halfway, its character at the top; the gems grow towards the end.
const Step kSteps[] = {
    {10, {{Reward::Coin, 500}}},
    {15, {{Reward::Xp, 300}}},
    {20, {{Reward::Coin, 1000}, {Reward::Gem, 5}}},
    {25, {{Reward::Gem, 10}}},
    {30, {{Reward::Coin, 2000}, {Reward::Xp, 600}}},
    {40, {{Reward::Board, 0}, {Reward::Coin, 1500}}},
    {50, {{Reward::Gem, 20}}},
    {60, {{Reward::Coin, 4000}, {Reward::Xp, 1000}}},
    {75, {{Reward::Gem, 30}, {Reward::Coin, 3000}}},
    {90, {{Reward::Xp, 2000}, {Reward::Gem, 25}}},
    {110, {{Reward::Coin, 8000}, {Reward::Gem, 40}}},
    {130, {{Reward::Character, 0}, {Reward::Gem, 50}}},
};

} // namespace

std::vector<SeasonalEventManager::LevelData> DefaultSeasonalLevels() {
    std::vector<SeasonalEventManager::LevelData> levels;
    int number = 1;
    for (const Step& step : kSteps) {
        SeasonalEventManager::LevelData& level = levels.emplace_back();
        level.levelName = fmt::format("Level {}", number++);
        level.tokenGoal = step.tokenGoal;
        level.rewards = step.rewards;
    }
    return levels;
}

} // namespace fq
