#pragma once
// One row of the challenges screen: a character's chain with its current level's text, progress,
// XP reward, stars for the levels done and the collect button.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace eng::ui {
class Button;
class Image;
class Text;
} // namespace eng::ui

namespace fq {

class Challenge;

class ChallengePanel final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::Text> progressText, xpRewardText, descriptionText;
    eng::Ref<eng::ui::Image> progressBar;
    eng::Ref<eng::ui::Button> collectReward;
    eng::Ref<eng::Object> challengeCompleteObj;
    std::vector<eng::Ref<eng::Object>> progressMedals;
    eng::Ref<eng::ui::Image> challengeIcon;
    std::function<void()> collectRewardPressed;
    Challenge* challenge = nullptr;
    int displayOrder = 0;

    void Start() override;
    void SetData(float percentage, int reward, const std::string& description, const std::string& icon);
    void SetDataFullyComplete(const std::string& description, const std::string& icon);
    void SetComplete(bool complete);
    void ActivateStars(int level);
    void CollectRewardPressed();
    void ShowCollect(bool shown);
    // The row's place in its list (0 first).
    void SetDisplayOrder(int order);

    // Set with the scene: whether a row shows its collect button raises the shared flag.
    std::function<void()> markReady;

private:
    eng::Subscription click_;
};

// The percentage as a row shows it: up to two decimals, no trailing zeros ("33.33", "50").
std::string PercentText(float percentage);

} // namespace fq
