#pragma once
// The list of the day's five tasks, one row each with its text, progress and two rewards. The
// daily tasks screen and the pause menu each hold one; a new day's draw refreshes it.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "progression/tasks/daily_task.h"

#include <array>
#include <string>

namespace eng::ui {
class Image;
class Text;
} // namespace eng::ui

namespace fq {

class DailyTasksManager;

class DailyTaskPanel final : public eng::Behaviour {
public:
    struct TaskTab {
        eng::Ref<eng::Object> taskCompletedObject;
        eng::Ref<eng::ui::Text> taskDescription, taskCompletion, rewardOneAmountText, rewardTwoAmountText;
        eng::Ref<eng::ui::Image> taskCompletionSlider, rewardOneImage, rewardTwoImage;
        eng::Ref<eng::Object> row;

        void UpdateTab(const DailyTask& task, const DailyTasksManager& manager);
        static std::string GetSpriteForRewardType(DailyTaskRewardType type);
    };

    // The panel made last; the reward pictures are its.
    static DailyTaskPanel* TaskPanel();

    std::string keySprite = "hub_key.svg", xpSprite = "xp.svg", rareSupplyDropSprite = "crate_rare.svg",
                epicSupplyDropSprite = "crate_epic.svg";
    std::array<TaskTab, 5> taskTabs;
    eng::Ref<eng::Object> panel;

    void Awake() override;
    void OnDestroy() override;
    // Row i shows the manager's task i; rows without a task are hidden.
    void UpdateTabs();
};

} // namespace fq
