#pragma once
// The card reveal: a list of rewards shown as cards, one at a time. Each card drops in face down;
// a tap turns it over with the sound of its rarity and shows what it holds, and an item's token
// bar counts up from the item's tokens to the count after the reward. After the last card, or on
// skip, every card is laid out in a grid whose continue button ends the reveal and runs the
// caller's action. The reveal credits nothing itself: the caller's action does.
//
// One reveal lives in the main scene; `Instance` is it.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "engine/ui/theme/palette.h"
#include "shop/crates/reward_card.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class LootCardAnimator;

// A card of the grid; its references are set when it is made.
class SupplyDropGridCard final : public eng::Behaviour {
public:
    eng::Ref<eng::Object> cardRootObject;
    eng::Ref<eng::Object> rewardNameHolder;
    eng::Ref<eng::Object> rewardUpgradeReady;
    eng::Ref<eng::ui::Image> cardBackground;
    eng::Ref<eng::ui::Image> rewardImage;
    eng::Ref<eng::ui::Text> rewardNameText;
    eng::Ref<eng::ui::Text> rewardAmountText;
};

class CardRevealManager final : public eng::Behaviour {
public:
    static CardRevealManager* Instance;

    std::vector<RewardCard> rewardsList;
    std::vector<eng::Ref<SupplyDropGridCard>> gridCardsList;

    // --- set with the scene ---
    eng::Ref<eng::ui::Button> cardContinueButton;
    eng::Ref<eng::ui::Button> cardFastForwardButton;
    eng::Ref<eng::ui::Button> cardSkipButton;
    eng::Ref<eng::ui::Button> gridContinueButton;
    eng::Ref<eng::Object> panel;
    eng::Ref<eng::Object> rewardNameHolder;
    eng::Ref<eng::Object> cardCanvasObject; // the card's face
    eng::Ref<eng::Object> rewardUpgradeReady;
    eng::Ref<eng::Object> cardFlippedStarburst;
    eng::Ref<eng::Object> openingStage;
    eng::Ref<eng::Object> gridStage;
    std::vector<eng::Ref<eng::Object>> rewardAbilityStars;
    std::vector<eng::Ref<eng::Object>> rewardAbilityStarsBack;
    eng::Ref<eng::ui::Text> rewardRarityText;
    eng::Ref<eng::ui::Text> rewardTypeText;
    eng::Ref<eng::ui::Text> rewardNameText;
    eng::Ref<eng::ui::Text> rewardLevelText;
    eng::Ref<eng::ui::Text> rewardLevelProgressText;
    eng::Ref<eng::ui::Text> rewardAmountText;
    eng::Ref<eng::ui::Text> cardsLeftText;
    std::vector<eng::Ref<eng::Object>> cardsLeftStack; // the backs beside the count, front first
    eng::Ref<eng::Object> rewardLevelProgressSlider;   // the token bar; its fill is rewardSliderFillImage
    eng::Ref<eng::ui::Image> cardBackground;
    eng::Ref<eng::ui::Image> rewardImage;
    eng::Ref<eng::ui::Image> rewardSliderFillImage;
    // Bar fills and card faces by rarity (colours of the theme's boxes).
    eng::Rgba8 commonFillBar = 0, rareFillBar = 0, epicFillBar = 0;
    eng::Rgba8 genericCardBackground = 0, commonCardBackground = 0, rareCardBackground = 0,
               epicCardBackground = 0;
    eng::Rgba8 genericCardNoBarBackground = 0, commonCardNoBarBackground = 0, rareCardNoBarBackground = 0,
               epicCardNoBarBackground = 0;
    // Pictures of the rewards that are not items (icon names).
    std::string coinsSprite = "coin.svg", gemsSprite = "gem.svg", xpSprite = "xp.svg",
                superBoostSprite = "speed.svg", scoreMultiSprite = "score_doubler.svg",
                ammoSprite = "ammo.svg";
    // Pictures of the item tokens by kind.
    std::string gunTokenSprite = "gun.svg", boardTokenSprite = "board.svg",
                characterTokenSprite = "character.svg";
    eng::Ref<LootCardAnimator> lootCardAnimator;
    eng::Ref<SupplyDropGridCard> gridCardTemplate;
    // Makes a grid card like the template under the given parent (the grid's own copies).
    std::function<SupplyDropGridCard*(eng::Object& parent)> makeGridCard;
    // The grid: cards of this size (reference pixels) in rows of at most `gridColumns`, centred.
    eng::Vec2 gridCardSize{150.0f, 196.0f};
    float gridSpacing = 14.0f;
    int gridColumns = 3;

    // --- state ---
    eng::RoutineHandle IAnimateProgressRoutine;
    eng::RoutineHandle IShowNextCardRoutine;
    int currentCardIndex = 0;
    std::function<void()> onFinishedAction;
    bool isSkipEnabled = false;

    static constexpr const char* CardEnter = "Enter";
    static constexpr const char* CardFlip = "Flip";
    static constexpr const char* CardReset = "Reset";
    static constexpr const char* CardExit = "Exit";
    static constexpr float waitZeroPointTwoFive = 0.25f;

    void SetUp(bool skipEnabled, std::function<void()> onFinished, const std::vector<RewardCard>& rewards);
    void Show();
    void OpenCardOnClick();
    void FastForwardOnClick();
    void SkipOnClick();
    void Hide();

    // The count the token bar shows part way: C + A x t, t clamped to 0..1, halves to even.
    static int AnimatedCount(int current, int amount, float t);
    // Whether the reveal is up.
    bool Showing() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetTrigger(const char* trigger);
    void CheckNextStep();
    void SkipToGrid();
    void SetUpGridView();
    void SetStep(eng::RoutineHandle& handle, eng::Routine routine);
    void StopTracked();
    // `small`: a grid tile, where a character reads better by its head and shoulders.
    std::string PictureOf(const RewardCard& card, bool small = false) const;

    static eng::Routine CardEntryRoutine(CardRevealManager* self);
    static eng::Routine AnimateProgress(CardRevealManager* self, int current, int max, int amount,
                                        bool upgrade);
    static eng::Routine ShowNextCard(CardRevealManager* self, Rarity rarity);
    static eng::Routine ExitRoutine(CardRevealManager* self);

    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
