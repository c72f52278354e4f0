#pragma once
// The challenges screen: a row per character's chain, sorted with the rows ready to collect
// first and the finished ones last, and the count of finished chains.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"

#include <functional>
#include <vector>

namespace eng::ui {
class Button;
class ContentSizeFit;
class ScrollView;
class Text;
} // namespace eng::ui

namespace fq {

class ChallengePanel;

class MenuChallenges final : public IMenu {
public:
    eng::Ref<eng::ui::Button> careerHubButton, dailyTasksButton, collectionsButton, playButton, closeButton;
    eng::Ref<ChallengePanel> baseAwardPanel;
    eng::Ref<eng::ui::ScrollView> awardScroll;
    eng::Ref<eng::ui::Text> challengesCompletedText;
    eng::Ref<eng::ui::ContentSizeFit> scrollSizeFitter, characterChallengesSizeFitter;
    eng::Ref<eng::Object> dailyTasksExclamation;
    bool animating = false;
    // Makes a new row like the template, under the same list (set with the scene).
    std::function<ChallengePanel&()> duplicateRow;

    // Binds the chains to copies of the template row (the screen's creation).
    void SetupRows();

    void Start() override;
    void Show(bool animate) override;
    void OnBackButtonPressed() override;
    void CoinClick() override;
    void GemClick() override;
    void EventTokensOnClick() override;
    const char* ScreenName() const override { return "MenuChallenges"; }

    void CareerHubOnClick();
    void DailyTasksOnClick();
    void CollectionsOnClick();
    void PlayOnClick();
    void BackButtonOnClick();
    void UpdateChallengesCompletedText();

private:
    static eng::Routine RefreshLayout(MenuChallenges* self);
    std::vector<eng::Subscription> bindings_;
    bool rowsBound_ = false;
};

} // namespace fq
