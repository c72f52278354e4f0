/*
 * Fills the rows of the daily task list from the manager's active tasks. UpdateTabs pairs row i
 * with task i, and UpdateTab writes that task's text, progress, rewards and bar. The reward
 * pictures come from the panel that woke last, kept in gLastPanel, so rows of different panels
 * share one set of pictures.
 */
#include "progression/tasks/daily_task_panel.h"

#include "engine/core/culture.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "progression/tasks/daily_tasks_manager.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {
DailyTaskPanel* gLastPanel = nullptr;
} // namespace

DailyTaskPanel* DailyTaskPanel::TaskPanel() {
    return gLastPanel;
}

void DailyTaskPanel::Awake() {
    gLastPanel = this;
}

void DailyTaskPanel::OnDestroy() {
    // With two panels alive, destroying the older one must not drop the newer one's pointer.
    // Destroying the newer one leaves null, and the pictures fall back to the built-in names.
    if (gLastPanel == this)
        gLastPanel = nullptr;
}

std::string DailyTaskPanel::TaskTab::GetSpriteForRewardType(DailyTaskRewardType type) {
    const DailyTaskPanel* from = gLastPanel;
    switch (type) {
    case DailyTaskRewardType::Keys:
        return from ? from->keySprite : "hub_key.svg";
    case DailyTaskRewardType::RareLootCrate:
        return from ? from->rareSupplyDropSprite : "crate_rare.svg";
    case DailyTaskRewardType::EpicLootCrate:
        return from ? from->epicSupplyDropSprite : "crate_epic.svg";
    default:
        return from ? from->xpSprite : "xp.svg";
    }
}

void DailyTaskPanel::TaskTab::UpdateTab(const DailyTask& task, const DailyTasksManager& manager) {
    if (eng::Object* done = taskCompletedObject.Get())
        done->SetActive(task.Completed());
    if (eng::ui::Text* t = taskDescription.Get())
        t->SetLiteral(task.taskDescription);
    const int goal = task.Goal();
    if (eng::ui::Text* t = taskCompletion.Get())
        t->SetText(fmt::format("{}<color=#32E9FA>/{}", task.Progress(), goal));
    if (task.currentTask) {
        const DailyTask::Task& v = *task.currentTask;
        // XP is shown from MissionXP and not from the variant's own amount, because MissionXP is
        // also what Complete pays.
        auto amount = [&](DailyTaskRewardType type, int own) {
            return type == DailyTaskRewardType::XP ? manager.MissionXP(v.difficulty) : own;
        };
        if (eng::ui::Text* t = rewardOneAmountText.Get())
            t->SetText(eng::culture::FormatThousands(amount(v.rewardOneType, v.rewardOneAmount)));
        if (eng::ui::Text* t = rewardTwoAmountText.Get())
            t->SetText(eng::culture::FormatThousands(amount(v.rewardTwoType, v.rewardTwoAmount)));
        if (eng::ui::Image* i = rewardOneImage.Get())
            i->SetSvg(GetSpriteForRewardType(v.rewardOneType));
        if (eng::ui::Image* i = rewardTwoImage.Get())
            i->SetSvg(GetSpriteForRewardType(v.rewardTwoType));
    }
    // The casts matter: 3 of 10 must give 0.3, where integer division would give 0. A task without
    // a variant has goal 0 and shows an empty bar.
    if (eng::ui::Image* bar = taskCompletionSlider.Get())
        bar->fillAmount =
            goal > 0 ? std::clamp(static_cast<float>(task.Progress()) / static_cast<float>(goal), 0.0f, 1.0f)
                     : 0.0f;
}

void DailyTaskPanel::UpdateTabs() {
    DailyTasksManager* manager = DailyTasksManager::Manager();
    for (size_t i = 0; i < taskTabs.size(); ++i) {
        // Without a manager no task is looked up and the rows are hidden.
        const bool has = manager && i < manager->ActiveTasks.size();
        if (eng::Object* row = taskTabs[i].row.Get())
            row->SetActive(has);
        if (has)
            taskTabs[i].UpdateTab(*manager->ActiveTasks[i], *manager);
    }
}

} // namespace fq
