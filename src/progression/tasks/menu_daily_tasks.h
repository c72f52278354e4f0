#pragma once
// The daily tasks screen: the day's five tasks with their progress and rewards, the keys saved
// towards the legendary crate with its claim, and the way to the career pages and a run.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "menus/core/imenu.h"

#include <vector>

namespace eng::ui {
class Button;
class Image;
class Text;
} // namespace eng::ui

namespace fq {

class DailyTaskPanel;

class MenuDailyTasks final : public IMenu {
public:
    eng::Ref<DailyTaskPanel> dailyTaskPanel;
    eng::Ref<eng::ui::Button> careerHubButton, challengesButton, collectionsButton, playButton,
        claimLegendaryCrateButton, closeButton;
    eng::Ref<eng::ui::Image> legendaryCrateSlider;
    eng::Ref<eng::ui::Text> legendaryCrateProgressText;
    eng::Ref<eng::Object> challengesExclamation;

    // The keys a legendary crate costs (remote "LootKeys").
    static int KeysForLegendaryCrate(const MenuWorld* world);

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    const char* ScreenName() const override { return "MenuDailyTasks"; }

    void CareerHubOnClick();
    void ChallengesOnClick();
    void CollectionsOnClick();
    void PlayOnClick();
    void ClaimLegendaryCrateOnClick();

private:
    std::vector<eng::Subscription> bindings_;
};

} // namespace fq
