#pragma once
// The level-up screen of the end-of-run stack: the new level grows in behind a sliding arrow,
// then the level's three rewards appear one by one. When a reward is coins and a video is
// ready, a video doubles those coins (they were paid once when the level was reached). It
// cannot be closed until its continue button shows.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"
#include "state/xp/level_rewards.h"

#include <optional>
#include <vector>

namespace eng::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace eng::ui

namespace fq {

class XPData;

class MenuLevelUpPanel final : public IMenu {
public:
    struct LevelUpReward {
        eng::Ref<eng::Object> rewardHolder;
        eng::Ref<eng::ui::Image> rewardIcon;
        eng::Ref<eng::ui::Text> rewardAmountText;
        // `paidLevel`: the level index whose payment the slot shows.
        void SetRewardAmount(const XPData& xp, LevelRewardType type, int amount, int paidLevel);
    };

    // --- set with the scene ---
    eng::Ref<eng::ui::RectTransform> arrowHolderTransform;
    LevelUpReward rewardOne, rewardTwo, rewardThree;
    eng::Ref<eng::Object> starburst, miniStarsHolder;
    eng::Ref<eng::Object> continueButtonObject;
    eng::Ref<eng::Object> continueTextHolder;
    eng::Ref<eng::ui::Text> levelText;
    eng::Ref<eng::ui::Text> coinsDoubledText;
    eng::Ref<eng::ui::Button> tapToContinueButton;
    eng::Ref<eng::ui::Button> coinsDoubleUpButton;

    // --- state ---
    // The rewards of the level shown; none when the list has no row for it.
    std::optional<LevelRewards> latestLevelReward;
    eng::Vec2 arrowHolderStartPos{0.0f};

    void Start() override;
    void Show(bool animate) override;
    void OnBackButtonPressed() override;
    const char* ScreenName() const override { return "MenuLevelUpPanel"; }

    void ContinueOnClick();
    void CoinsDoubleUpOnClick();
    void DoubleUpWatched();

    // Whether the double-coins video is offered for these rewards at this player level.
    static bool OffersDoubleCoins(int activationLevel, int playerLevel, const LevelRewards& rewards,
                                  bool videoReady);
    // The coins the rewards pay (the sum of the Coins rewards).
    static int CoinsIn(const LevelRewards& rewards);

private:
    eng::Routine Animate();
    bool VideoReady() const;

    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
