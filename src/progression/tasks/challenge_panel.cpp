/*
 * Shows one chain's state in a row of widgets and passes on presses of its collect button. The
 * manager computes the values and calls SetData followed by SetComplete, or SetDataFullyComplete
 * for a finished chain. The row decides nothing about rewards: a press goes to a callback set from
 * outside. Widgets are held by weak references and each is checked before use, so a row lacking
 * some of them still works.
 */
#include "progression/tasks/challenge_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/items/sprite_manager.h"
#include "progression/tasks/challenge_manager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

std::string PercentText(float percentage) {
    std::string text = fmt::format("{:.2f}", percentage);
    // Zeros are stripped before the point: "50.00" becomes "50." and then "50", while "33.30"
    // becomes "33.3". The point stops the loop, so "100.00" keeps the zeros of its whole part.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text + "%";
}

void ChallengePanel::Start() {
    if (eng::ui::Button* b = collectReward.Get())
        click_ = b->onClick.Subscribe([this] { CollectRewardPressed(); });
}

void ChallengePanel::SetData(float percentage, int reward, const std::string& description,
                             const std::string& icon) {
    if (eng::ui::Text* t = progressText.Get())
        t->SetLiteral(PercentText(percentage));
    if (eng::ui::Image* bar = progressBar.Get())
        bar->fillAmount = percentage / 100.0f;
    if (eng::ui::Text* t = xpRewardText.Get())
        t->SetLiteral(std::to_string(reward));
    if (eng::ui::Text* t = descriptionText.Get())
        t->SetLiteral(description);
    if (eng::ui::Image* i = challengeIcon.Get())
        ShowSlotPicture(*i, icon);
    if (eng::Object* done = challengeCompleteObj.Get())
        done->SetActive(false);
    // The level equals the number of levels already collected, hence the number of stars to light.
    // A row without a chain shows none.
    ActivateStars(challenge ? challenge->Level() : 0);
}

void ChallengePanel::SetDataFullyComplete(const std::string& description, const std::string& icon) {
    if (eng::ui::Text* t = progressText.Get())
        t->SetLiteral("FULLY COMPLETE");
    if (eng::ui::Image* bar = progressBar.Get())
        bar->fillAmount = 1.0f;
    if (eng::Object* done = challengeCompleteObj.Get())
        done->SetActive(true);
    SetDisplayOrder(1 << 20); // after every other row
    if (eng::ui::Text* t = xpRewardText.Get())
        t->SetLiteral("0");
    if (eng::ui::Text* t = descriptionText.Get())
        t->SetLiteral(description);
    if (eng::ui::Image* i = challengeIcon.Get())
        ShowSlotPicture(*i, icon);
    ShowCollect(false);
    // Passing the number of stars as the level lights all of them, however many the row has.
    ActivateStars(static_cast<int>(progressMedals.size()));
}

void ChallengePanel::SetComplete(bool complete) {
    // Runs on each call with a complete level, not just when the state changes, so the callback
    // must bear being repeated.
    if (complete && markReady)
        markReady();
    ShowCollect(complete);
}

void ChallengePanel::ShowCollect(bool shown) {
    if (eng::ui::Button* b = collectReward.Get())
        b->GetObject().SetActive(shown);
}

void ChallengePanel::ActivateStars(int level) {
    for (size_t k = 0; k < progressMedals.size(); ++k)
        if (eng::Object* star = progressMedals[k].Get())
            star->SetActive(level >= static_cast<int>(k) + 1);
}

void ChallengePanel::CollectRewardPressed() {
    if (collectRewardPressed)
        collectRewardPressed();
}

void ChallengePanel::SetDisplayOrder(int order) {
    // The wanted order is stored unclamped, while the position in the parent is limited to the
    // last child. With 11 children, an order of 1 << 20 ends up at index 10.
    displayOrder = order;
    eng::Object& row = GetObject();
    if (eng::Object* parent = row.Parent()) {
        const int last = static_cast<int>(parent->ChildCount()) - 1;
        row.SetSiblingIndex(std::min(order, last));
    }
}

} // namespace fq
