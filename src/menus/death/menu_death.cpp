/*
 * Runs the end-of-run screen, from the tallies to the buttons that leave it. Show resets the
 * widgets, ends the run on its controller and starts ShowSequence, which waits for the consent
 * form and advert, counts up the rows through TallyRow and then ends either in the crate tutorial
 * or in the video offer and lower buttons. The animating flag ties the parts together: the routine
 * holds it until it ends, and the click handlers and back button do nothing while it is set. The
 * figures come from the shared GameData, which VideoShown also marks once the doubled coins are
 * claimed.
 */
#include "menus/death/menu_death.h"

#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/core/rewarded_video.h"
#include "menus/death/death_rules.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/items/character_preview.h"
#include "menus/items/render_tex_cam_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "shop/screen/menu_shop.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

void SetScale(const eng::Ref<eng::Object>& object, float scale) {
    if (eng::Object* o = object.Get())
        o->SetLocalScale(eng::Vec3(scale));
}

void SetScale(const eng::Ref<eng::ui::Button>& button, float scale) {
    if (eng::ui::Button* b = button.Get())
        b->GetObject().SetLocalScale(eng::Vec3(scale));
}

// The run's values as the rows show them: whole numbers, thousands separated.
std::string Plus(double value) {
    // The clamp keeps the cast to a 64-bit integer defined for huge scores, and within 9.0e15 a
    // double still holds whole numbers exactly. The cast drops the fraction, so 12.9 shows as +12.
    return "+" + eng::culture::FormatThousands(static_cast<int64_t>(std::clamp(value, -9.0e15, 9.0e15)));
}

} // namespace

void MenuDeath::Start() {
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuDeath::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(doubleCoinsButton, &MenuDeath::DoubleCoinsOnClick);
    bind(shopButton, &MenuDeath::ShopOnClick);
    bind(careerHubButton, &MenuDeath::CareerHubOnClick);
    bind(charactersButton, &MenuDeath::CharactersOnClick);
    bind(continueButton, &MenuDeath::ContinueOnClick);
    bind(tutorialContinueButton, &MenuDeath::ContinueOnClick);
    bind(exitButton, &MenuDeath::CloseOnClick);
    // ParticleAt overwrites the particle's position, so its resting place is read here, before the
    // first flight, and serves as the start of each one.
    if (eng::Object* particle = lootCrateParticle.Get())
        if (const auto* rect = particle->GetComponent<eng::ui::RectTransform>())
            lootParticleStartPos = rect->anchoredPosition;
}

void MenuDeath::Show(bool /*animate*/) {
    GameData* game = world ? world->game : nullptr;
    if (!game)
        return;
    game->ClaimedDoubleCoinsThisRun = false;
    eng::SetActive(lootCratesHolder, game->LootCratesCollectedInRun > 0);
    eng::SetActive(doubleCoinsButton, false);
    eng::SetActive(lowerButtonsHolder, false);
    eng::SetActive(tutorialHolder, false);
    eng::SetActive(lootCrateParticle, false);
    eng::SetActive(lootCrateRenderHolder, false);
    eng::SetActive(lootCrateRawImage, false);
    eng::SetActive(exitButton, false);

    if (world->run && world->run->controller) {
        csHobbin& controller = *world->run->controller;
        controller.ApplyInstantCameraTransform(controller.MenuCamTransforms.MainMenu, false);
        controller.EndGame();
    }
    // TallyRow grows a row from nothing, so the rows start at zero scale; otherwise they could
    // stand at their last size during the consent form and advert.
    for (const eng::Ref<eng::Object>& row : {scoreHolder, coinsHolder, xpHolder, lootCratesHolder})
        SetScale(row, 0.0f);
    const int level = world->xp ? world->xp->XPLevelUser() : 1;
    SetText(scoreMultiplierText, fmt::format("<size=70%>x</size>{0}", level));
    for (const eng::Ref<eng::ui::Text>& label : {scoreText, coinsText, xpText, lootCratesText})
        SetText(label, "+0");
    SetUpCharacter();
    UpdateShopButtonBanner();
    StartRoutine(ShowSequence(this));
    IMenu::Show(false);
    if (world->analytics)
        world->analytics->Analytics().LogPageView("Death_Menu");
}

void MenuDeath::Hide() {
    eng::SetActive(lootCrateRenderHolder, false);
    if (RenderTexCamManager* camera = charCamManager.Get())
        camera->Disable();
    IMenu::Hide();
}

void MenuDeath::OnBackButtonPressed() {
    if (animating)
        return;
    IMenu::OnBackButtonPressed();
}

void MenuDeath::SetUpCharacter() {
    if (!world || !world->characters)
        return;
    const CharacterRecord* character = world->characters->GetDataForID(SaveData::CharacterSelected());
    if (!character)
        return;
    const Rarity rarity = character->Def().rarity;
    LightPreview(rarity == Rarity::COMMON ? commonColour
                 : rarity == Rarity::RARE ? rareColour
                 : rarity == Rarity::EPIC ? epicColour
                                          : 0,
                 spotlightImage.Get(), shadowRenderer.Get());
    ShowCharacterPreview(charCamManager.Get(), world,
                         {.characterId = character->ItemId(),
                          .renderTexturePixels = 720,
                          .yawDegrees = kEndScreenPreviewYaw,
                          .trigger = "HoldingGun",
                          .gunId = SaveData::WeaponSelected(),
                          .gunPitchDegrees = kHoldingGunPitch});
}

void MenuDeath::UpdateShopButtonBanner() {
    MenuShop::ShowBanner(world, shopButtonBanner, shopButtonBannerText);
}

// The particle's anchor in the panel, the point its anchored position counts from.
eng::Vec2 MenuDeath::ParticleAnchor() const {
    // The result is in the same pixels as LayoutRect: a panel from (0, 0) sized 1000 by 2000 with
    // anchorMin (0.5, 0.5) gives (500, 1000). Without a rect on the panel or particle it is zero.
    const eng::Object* panel = Panel.Get();
    const eng::Object* particle = lootCrateParticle.Get();
    const auto* root = panel ? panel->GetComponent<eng::ui::RectTransform>() : nullptr;
    const auto* rect = particle ? particle->GetComponent<eng::ui::RectTransform>() : nullptr;
    if (!root || !rect)
        return eng::Vec2(0.0f);
    const eng::ui::Rect area = root->LayoutRect();
    return area.min + rect->anchorMin * area.size;
}

// Gives the button's centre as an anchored position for the particle: a centre at (500, 1800) with
// the anchor at (500, 1000) gives (0, 800). When the button or panel has no rect it returns the
// start position, so the particle stays put.
eng::Vec2 MenuDeath::CentreOf(const eng::Ref<eng::ui::Button>& button) const {
    const eng::ui::Button* b = button.Get();
    const eng::Object* panel = Panel.Get();
    const auto* target = b ? b->GetObject().GetComponent<eng::ui::RectTransform>() : nullptr;
    const auto* root = panel ? panel->GetComponent<eng::ui::RectTransform>() : nullptr;
    if (!target || !root)
        return lootParticleStartPos;
    return target->LayoutRect().Center() - ParticleAnchor();
}

// The crate flies from its start to the target turning about the screen's lower left corner, as
// a point of the screen turns between two directions from there: a curve, not a straight line.
void MenuDeath::ParticleAt(eng::Vec2 target, float t) {
    eng::Object* particle = lootCrateParticle.Get();
    const eng::Object* panel = Panel.Get();
    auto* rect = particle ? particle->GetComponent<eng::ui::RectTransform>() : nullptr;
    const auto* root = panel ? panel->GetComponent<eng::ui::RectTransform>() : nullptr;
    if (!rect || !root)
        return;
    // Panel pixels (y down, from the anchor) to and from vectors out of the lower left corner.
    const eng::ui::Rect area = root->LayoutRect();
    const eng::Vec2 anchor = ParticleAnchor();
    const auto out = [&](eng::Vec2 p) {
        const eng::Vec2 at = anchor + p;
        return eng::Vec3(at.x - area.min.x, area.Max().y - at.y, 0.0f);
    };
    // Equal lengths stay equal on the way: halfway from (0, 1000) to (1000, 0) is about (707,
    // 707), where a straight line would pass (500, 500). The callers leave t unclamped, so the
    // last step can be slightly over 1, and they hide the particle straight after it.
    const eng::Vec3 w = eng::Slerp(out(lootParticleStartPos), out(target), t);
    rect->anchoredPosition = eng::Vec2(area.min.x + w.x, area.Max().y - w.y) - anchor;
}

// Grows one row and counts up its label together over half a second, as t runs at twice real time:
// after 0.25 seconds a value of 300 reads +150 at half scale. The last pass clamps k to 1, so the
// row ends at full size on its true value however long the frame was. The refs are taken by value
// so that they live in the routine across frames.
eng::Routine MenuDeath::TallyRow(MenuDeath* self, eng::Ref<eng::Object> row, eng::Ref<eng::ui::Text> label,
                                 double value) {
    float t = 0.0f;
    GameAudioController::PlayScoreTallyEnd();
    GameAudioController::PlayScoreTally();
    while (t < 1.0f) {
        co_await eng::NextFrame{};
        t += 2.0f * self->Time().deltaTime;
        const float k = std::clamp(t, 0.0f, 1.0f);
        SetScale(row, k);
        SetText(label, Plus(value * k));
    }
}

// Each step waits for the one before. There are two ways out, the tutorial and the full set of
// buttons, and both must clear animating, or no button on the screen would answer.
eng::Routine MenuDeath::ShowSequence(MenuDeath* self) {
    self->animating = true;
    // The tallies start after the consent form and advert have closed, so they do not play out
    // behind them.
    co_await ConsentAndAdvert(self->world);
    GameData& game = *self->world->game;

    co_await TallyRow(self, self->scoreHolder, self->scoreText, game.ScoreThisRun);
    co_await TallyRow(self, self->coinsHolder, self->coinsText, game.CoinsCollectedOnRun);
    co_await TallyRow(self, self->xpHolder, self->xpText, game.xpGainedThisRun);
    if (game.LootCratesCollectedInRun > 0)
        co_await TallyRow(self, self->lootCratesHolder, self->lootCratesText, game.LootCratesCollectedInRun);
    GameAudioController::PlayScoreTallyEnd();
    co_await eng::WaitSeconds{0.5f};

    const bool crates = game.LootCratesCollectedInRun >= 1;
    if (crates) {
        eng::SetActive(self->lootCrateRenderHolder, true);
        eng::SetActive(self->lootCrateRawImage, true);
        co_await eng::WaitSeconds{0.5f};
    }

    // In this stage of onboarding the normal ending is skipped: there is no video offer, lower
    // buttons or exit button, and the tutorial's continue button is the way on.
    if (SaveData::OnboardingStageEnum() == OnboardingTutorialStage::Death2CrateTutorial) {
        eng::ui::Image* background = self->tutorialBackgroundImage.Get();
        if (background)
            background->color = eng::PackRgba(0, 0, 0, 0);
        SetScale(self->tutorialContinueButton, 0.0f);
        eng::SetActive(self->tutorialHand, false);
        eng::SetActive(self->tutorialHolder, true);
        const eng::Vec2 target = self->CentreOf(self->tutorialContinueButton);
        eng::SetActive(self->lootCrateParticle, true);
        float t = 0.0f;
        for (;;) {
            co_await eng::NextFrame{};
            t += self->Time().deltaTime;
            SetScale(self->tutorialContinueButton, std::clamp(t, 0.0f, 1.0f));
            self->ParticleAt(target, t);
            if (t >= 1.0f)
                break;
        }
        eng::SetActive(self->lootCrateParticle, false);
        co_await eng::WaitSeconds{0.5f};
        eng::SetActive(self->tutorialHand, true);
        // The backdrop fades to 70 percent black in a second; at full strength the alpha is 0.7 *
        // 255, cut down to 178.
        t = 0.0f;
        do {
            t += self->Time().deltaTime;
            if (eng::ui::Image* b = self->tutorialBackgroundImage.Get())
                b->color =
                    eng::PackRgba(0, 0, 0, static_cast<uint8_t>(0.7f * 255.0f * std::clamp(t, 0.0f, 1.0f)));
            if (t < 1.0f)
                co_await eng::NextFrame{};
        } while (t < 1.0f);
        self->animating = false;
        co_return;
    }

    // Readiness is read once, after the tallies; a video that becomes ready later does not bring
    // up the offer during this sequence.
    const bool videoReady = self->world->adverts && self->world->adverts->Rewarded().IsReady();
    if (game.CoinsCollectedOnRun > 0 && !game.ClaimedDoubleCoinsThisRun && videoReady) {
        SetScale(self->doubleCoinsButton, 0.0f);
        eng::SetActive(self->doubleCoinsButton, true);
        float t = 0.0f;
        do {
            t += 2.0f * self->Time().deltaTime;
            SetScale(self->doubleCoinsButton, std::clamp(t, 0.0f, 1.0f));
            if (t < 1.0f)
                co_await eng::NextFrame{};
        } while (t < 1.0f);
        co_await eng::WaitSeconds{0.5f};
    }

    const std::vector<eng::Ref<eng::ui::Button>> buttons{self->continueButton, self->shopButton,
                                                         self->careerHubButton, self->exitButton,
                                                         self->charactersButton};
    // Scaled to zero before the holder and exit button go active, so they do not flash at full
    // size.
    for (const eng::Ref<eng::ui::Button>& button : buttons)
        SetScale(button, 0.0f);
    eng::SetActive(self->lowerButtonsHolder, true);
    eng::SetActive(self->exitButton, true);

    // With crates, the buttons grow while the crate flies to the continue button over one second.
    // Without any, this is skipped and the loop further down takes the buttons from zero to full
    // size at once.
    if (game.LootCratesCollectedInRun > 0) {
        const eng::Vec2 target = self->CentreOf(self->continueButton);
        eng::SetActive(self->lootCrateParticle, true);
        float t = 0.0f;
        co_await eng::NextFrame{};
        for (;;) {
            t += self->Time().deltaTime;
            for (const eng::Ref<eng::ui::Button>& button : buttons)
                SetScale(button, std::clamp(t, 0.0f, 1.0f));
            self->ParticleAt(target, t);
            if (t >= 1.0f)
                break;
            co_await eng::NextFrame{};
        }
        eng::SetActive(self->lootCrateParticle, false);
        co_await eng::WaitSeconds{0.5f};
    }
    for (const eng::Ref<eng::ui::Button>& button : buttons)
        SetScale(button, 1.0f);
    self->animating = false;
}

// --- Buttons.

void MenuDeath::DoubleCoinsOnClick() {
    if (animating || !world || !world->adverts)
        return;
    // Logged at the tap, before the outcome is known, so videos that fail are counted too.
    if (world->analytics)
        world->analytics->Analytics().LogEvent("VideoWatched", "Slot", "DeathCoins");
    ShowRewardedVideo(*world->adverts, *this, "DeathCoins", &MenuDeath::VideoShown, &MenuDeath::VideoFailed);
}

// The claim is marked and the button hidden before the coins are paid, which closes the offer for
// this run. A run of 350 coins gets another 350; without a GameData the 0 passed on is raised to 1
// by PayDoubledCoins.
void MenuDeath::VideoShown() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    GameData* game = world ? world->game : nullptr;
    if (game)
        game->ClaimedDoubleCoinsThisRun = true;
    eng::SetActive(doubleCoinsButton, false);
    PayDoubledCoins(game ? game->CoinsCollectedOnRun : 0, world);
    animating = false;
}

// The offer button and the claim flag are left as they are, so the player can try the video again.
void MenuDeath::VideoFailed() {
    animating = false;
}

// Clears back to the main menu first, so the shop opens from there and not over this finished
// screen; the career hub and character handlers keep the same order.
void MenuDeath::ShopOnClick() {
    if (animating || !world || !world->manager)
        return;
    GameAudioController::PlayMenuForward();
    world->manager->ClearToMainMenu(false, false);
    world->manager->DisplayShopMenu(ShopNavigation::NEITHER, "DeathMenu");
}

void MenuDeath::CareerHubOnClick() {
    if (animating || !world || !world->manager)
        return;
    GameAudioController::PlayMenuForward();
    world->manager->ClearToMainMenu(false, false);
    world->manager->DisplayCareerHubMenu();
}

void MenuDeath::CharactersOnClick() {
    if (animating || !world || !world->manager)
        return;
    GameAudioController::PlayMenuForward();
    world->manager->ClearToMainMenu(false, false);
    world->manager->DisplayCharacterSelect();
}

void MenuDeath::ContinueOnClick() {
    if (animating || !world || !world->manager)
        return;
    // A trial offer comes before leaving: its menu is opened and the clear to the main menu is
    // skipped.
    if (MenuMain2New* hub = world->manager->menuMain2New.Get(); hub && hub->CanShowTrial()) {
        world->manager->DisplayTrialCharacterMenu(true);
        return;
    }
    world->manager->ClearToMainMenu(true, true);
}

// Unlike ContinueOnClick, this leaves without checking for a trial character to offer.
void MenuDeath::CloseOnClick() {
    if (animating || !world || !world->manager)
        return;
    GameAudioController::PlayMenuBack();
    world->manager->ClearToMainMenu(true, false);
}

} // namespace fq
