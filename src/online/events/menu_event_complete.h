#pragma once
// The result of a completed skydiving event race: the podium, the player's place and the prizes
// for it, with the ways back to the lobby, the event shop and the hub.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"
#include "online/events/event_race_rules.h"
#include "online/events/menu_event_hub.h"
#include "online/skydive/skydive_ai.h"

#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class RenderTexCamManager;

class MenuEventComplete final : public IMenu {
public:
    // Filled by the race's ranking.
    static inline SkydiveAI::PodiumData firstPlace;
    static inline SkydiveAI::PodiumData secondPlace;
    static inline SkydiveAI::PodiumData thirdPlace;
    static inline int playerFinishPosition = 0; // 1 to 25

    // Whether the race that is being shown is still to be paid.
    static inline RaceRewardLedger rewardLedger;
    // Called as a race is handed to the dive: its result pays once, and the coins and XP it
    // collects start from nothing.
    static void ArmRewardsForNewRace(MenuWorld* world);

    // One place on the podium.
    struct PodiumItem {
        eng::Ref<eng::ui::Text> nameText, timeText, levelText;
        eng::Ref<eng::Object> characterHolder;
        eng::Ref<RenderTexCamManager> characterObject; // draws the place's character

        void SetUp(const SkydiveAI::PodiumData& data, MenuWorld* world);
        void SetUpMe(MenuWorld* world);
        void SetTime(float raw);
        void DestroyCharacter();
        void ShowCharacter(int characterId, MenuWorld* world);
    };

    // --- set with the scene ---
    eng::Ref<eng::ui::Button> continueButton, exitButton, shopButton, coinsPromoButton, tokensPromoButton,
        tutorialExitButton;
    eng::Ref<eng::ui::Text> coinsEarnedText, xpEarnedText, tokensEarnedText, loserPositionText;
    eng::Ref<eng::Object> renderCamWinnerHolder, renderCamLoserHolder, winnerHolder, loserHolder,
        renderCamHolder, tutorialExitHolder;
    eng::Ref<eng::Object> mainMenuEventButtonTrans;
    PodiumItem winnerFirstPlace, winnerSecondPlace, winnerThirdPlace;
    PodiumItem loserFirstPlace, loserSecondPlace, loserThirdPlace, loserYourPlace;

    // What this screen paid for the race shown.
    int coinsCollected = 0;
    int xpCollected = 0;
    int tokensCollected = 0;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void ContinueOnClick();
    void ShopOnClick();
    void CoinsPromoOnClick();
    void TokensPromoOnClick();
    void OnCoinsPromoWatched();
    void OnTokensPromoWatched();
    void ClaimReward(const MenuEventHub::Rewards& reward);
    void MakeAllPodiumUnique();

    const char* ScreenName() const override { return "MenuEventComplete"; }

private:
    static eng::Routine AnimateHideCurrentMenu(MenuEventComplete* self);
    MenuEventHub::Rewards RewardForPlace(int place) const;
    void ShowRewardTexts();
    void ShowPromos();

    // Each promo doubles once per race.
    bool coinsPromoUsed_ = false;
    bool tokensPromoUsed_ = false;
    bool paidReward_ = false;
    bool animatingHide_ = false;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
