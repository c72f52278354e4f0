#pragma once
// The end-of-run screen shown by default. It is stacked at the bottom of the screens that follow
// a run, so it is seen last. It tears down the finished run's track, may show the consent form
// and an interstitial, counts up the run's score, coins and XP, shows the equipped character's
// details and offers two rewarded videos that pay the run's coins or its XP again. Its buttons
// lead on to the next run (through the character screen), the career hub, the shop or the hub;
// the first three are laid over it, so coming back shows the same numbers without counting.

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"

#include <vector>

namespace eng {
class MeshRenderer;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class ItemDetails;
class RenderTexCamManager;
class SupplyDropRowManager;

class MenuDeathNew final : public IMenu {
public:
    // Counting speed: each counter takes about two thirds of a second.
    static constexpr float kTallyRate = 1.5f;

    bool hidden = true;
    bool isAnimating = false;
    bool hasHitHighscore = false;
    int scoreThisRun = 0, distanceThisRun = 0, coinsCollectedThisRun = 0, xpGainedThisRun = 0;

    // --- set with the scene ---
    eng::Ref<eng::ui::Text> coinsValue, scoreValue, xpGainedText;
    eng::Ref<eng::ui::Text> doubleCoinsAmountText, doubleXpAmountText;
    eng::Ref<eng::ui::Text> shopButtonBannerText;
    eng::Ref<eng::ui::Text> testingRunSpeed, testingSegmentName, testingPreviousSegmentName, testingTileName;
    eng::Ref<eng::ui::Button> careerHubButton, shopButton, PlayButton, doubleCoinsButton, doubleXpButton,
        supplyDropTutorialButton, closeButton;
    eng::Ref<eng::Object> testingBox;
    eng::Ref<eng::Object> supplyDropTutorial;
    eng::Ref<eng::Object> shopButtonBanner;
    eng::Ref<eng::Object> promoArea;
    eng::Ref<ItemDetails> characterDetails;
    eng::Ref<RenderTexCamManager> charCamManager; // draws the character into the details' picture
    eng::Ref<eng::MeshRenderer> shadowRenderer;   // the preview's floor shadow
    eng::Ref<eng::ui::Image> spotlightImage;      // the glow behind the character
    // The crate row, and where its slots are laid out on this screen.
    eng::Ref<SupplyDropRowManager> supplyDropManager;
    eng::Ref<eng::Object> supplyDropRowHolder;
    // The best score and the player's level under the tally.
    eng::Ref<eng::ui::Text> bestValue, levelText;
    eng::Ref<eng::ui::Image> levelFill;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void UpdateShopButtonBanner();

    void PlayButtonOnClick();
    void CareerHubOnClick();
    void ShopOnClick();
    void DoubleCoinOnClick();
    void DoubleXpOnClick();
    void SupplyDropTutorialOnClick();
    void HomeOnClick();

    void VideoShown();
    void VideoFailed();
    void VideoShownXp();
    void VideoFailedXp();

    // A counter's value after one more frame towards `total`: it moves by the frame's share at
    // the tally rate (at least 1) and never past the total; the score also jumps to its total
    // once within 2 of it.
    static int TallyStep(int shown, int total, float frameSeconds, bool snapNearTotal);

    const char* ScreenName() const override { return "MenuDeathNew"; }

private:
    enum class Leave { Play, CareerHub, Shop, Home };
    static eng::Routine ShowSequence(MenuDeathNew* self, bool animate);
    static eng::Routine TallyScores(MenuDeathNew* self, int score, int coins, int xp);
    static eng::Routine AnimatedHide(MenuDeathNew* self, Leave leave);
    void AnimatedShow(bool hasSeenDeathMenuThisRun);
    void ShowStoredValues();
    void SetUpCharacter();
    void ShowLevel();

    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
