#pragma once
// The end-of-run screen that remote configuration can choose over the default one. It tears down
// the finished run's track, may show the consent form and an interstitial, grows and counts up
// the run's score, coins, XP and loot crates one row after the other, offers a rewarded video
// that pays the run's coins again, and sends the player on: straight into the next run, to the
// hub, the shop, the career hub or the character screen. During the onboarding's crate lesson it
// offers only its own continue button.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"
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

class RenderTexCamManager;

class MenuDeath final : public IMenu {
public:
    // --- set with the scene ---
    eng::Ref<eng::Object> scoreHolder, coinsHolder, xpHolder, lootCratesHolder;
    eng::Ref<eng::Object> tutorialHolder, tutorialHand;
    eng::Ref<eng::Object> lowerButtonsHolder;
    eng::Ref<eng::Object> shopButtonBanner;
    eng::Ref<eng::Object> lootCrateRenderHolder, lootCrateRawImage;
    eng::Ref<eng::Object> lootCrateParticle;
    eng::Ref<eng::ui::Button> doubleCoinsButton, shopButton, careerHubButton, charactersButton,
        continueButton, tutorialContinueButton, exitButton;
    eng::Ref<eng::MeshRenderer> shadowRenderer; // the floor shadow under the character preview
    eng::Ref<eng::ui::Image> spotlightImage;
    eng::Ref<RenderTexCamManager> charCamManager; // draws the equipped character holding its gun
    eng::Ref<eng::ui::Image> tutorialBackgroundImage;
    eng::Ref<eng::ui::Text> scoreText, coinsText, xpText, lootCratesText;
    eng::Ref<eng::ui::Text> scoreMultiplierText;
    eng::Ref<eng::ui::Text> shopButtonBannerText;
    // The spotlight's and the shadow's colour for each rarity of the equipped character (common,
    // rare, epic).
    eng::Rgba8 commonColour = 0, rareColour = 0, epicColour = 0;

    bool animating = false;
    eng::Vec2 lootParticleStartPos{0.0f}; // the particle's place before the screen's first frame

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void SetUpCharacter();
    void UpdateShopButtonBanner();

    void DoubleCoinsOnClick();
    void ShopOnClick();
    void CareerHubOnClick();
    void CharactersOnClick();
    void ContinueOnClick();
    void CloseOnClick();
    void VideoShown();
    void VideoFailed();

    const char* ScreenName() const override { return "MenuDeath"; }

private:
    static eng::Routine ShowSequence(MenuDeath* self);
    static eng::Routine TallyRow(MenuDeath* self, eng::Ref<eng::Object> row, eng::Ref<eng::ui::Text> label,
                                 double value);
    void ParticleAt(eng::Vec2 target, float t);
    eng::Vec2 CentreOf(const eng::Ref<eng::ui::Button>& button) const;
    eng::Vec2 ParticleAnchor() const;

    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
