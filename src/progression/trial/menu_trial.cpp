/*
 * Runs the two screens of the character trial and acts on the choices made there. The offer asks
 * for a rewarded video, or a questionnaire in its place; when that reports back, the trial flags
 * and the lent character, board and gun are stored and the manager goes back to the hub, which
 * starts the run. The closing screen ends that run, shows its figures from GameData, puts off the
 * next offer and sells the bundle. Both reach the game through `world`, whose parts may be null,
 * and both fill their preview picture in Show and disable its camera in Hide.
 */
#include "progression/trial/menu_trial.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/character_preview.h"
#include "menus/items/render_tex_cam_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "player/animation/player_animation.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "shop/store/billing_instance.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

// An unset button is passed over, so a layout may leave one out. The callback keeps the raw menu
// pointer, so the subscription must not outlive the menu; callers pass the list the menu itself
// owns.
template <class Menu>
void Bind(std::vector<eng::Subscription>& subs, const eng::Ref<eng::ui::Button>& button, Menu* menu,
          void (Menu::*handler)()) {
    if (eng::ui::Button* b = button.Get())
        subs.push_back(b->onClick.Subscribe([menu, handler] { (menu->*handler)(); }));
}

// Rounds halves away from zero, so 1234.5 becomes 1235. The clamp comes before the cast because
// converting a double outside the int64_t range is undefined; 9.0e15 is also below 2^53, where
// doubles still hold each whole number exactly.
int64_t Whole(float value) {
    return static_cast<int64_t>(std::clamp(std::round(static_cast<double>(value)), -9.0e15, 9.0e15));
}

} // namespace

// Without a world or its analytics the action goes unlogged and the caller carries on.
void LogTrialAction(const MenuWorld* world, const char* action) {
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent(
            "TrialCharacter",
            {WFAnalyticsParameter("Character", "Armstrong"), WFAnalyticsParameter("Action", action)});
}

// --- the offer ---

void MenuTrialCharacter::Start() {
    Bind(subscriptions_, closeButton, this, &MenuTrialCharacter::CloseOnClick);
    Bind(subscriptions_, tryButton, this, &MenuTrialCharacter::TryOnClick);
}

void MenuTrialCharacter::Show(bool animate) {
    IMenu::Show(animate);
    ShowCharacterPreview(renderCamManager.Get(), world,
                         {.characterId = kTrialCharacterId, .renderTexturePixels = 1080});
    LogTrialAction(world, "Shown");
}

void MenuTrialCharacter::Hide() {
    IMenu::Hide();
    if (RenderTexCamManager* camera = renderCamManager.Get())
        camera->Disable();
}

void MenuTrialCharacter::TryOnClick() {
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("VideoWatched", "Slot", "TryCharacter");
    // The callback may run long after the press, so it carries a handle and looks the menu up
    // again; if the menu is gone by then, nothing happens.
    eng::Ref<MenuTrialCharacter> self(*this);
    auto watched = [self] {
        if (MenuTrialCharacter* menu = self.Get())
            menu->OnVideoWatched();
    };
    // The questionnaire gets the same callback as the video, so either one leads to
    // OnVideoWatched. A true result means it has taken over, and no advert is requested.
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    // A video that is not ready or fails changes nothing: the offer stays.
    if (world && world->adverts)
        world->adverts->Rewarded().Show("TryCharacter", watched, [] {});
}

void MenuTrialCharacter::OnVideoWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    LogTrialAction(world, "Try");
    // The flags and the three selections must be in place before the manager is called, since the
    // hub reads the trial state as it is shown.
    if (world && world->game) {
        world->game->TrialActive = true;
        world->game->UsedTrialSuperBoost = false;
    }
    // These calls overwrite the player's saved selection with the lent set, character 3,
    // hoverboard 9 and gun 4; the earlier choice is not kept here.
    SaveData::SetCharacterSelected(kTrialCharacterId);
    SaveData::SetHoverboardSelected(kTrialHoverboardId);
    SaveData::SetWeaponSelected(kTrialGunId);
    // The hub, shown with the trial set, starts the run at once.
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->ClearToMainMenu(true, false);
}

void MenuTrialCharacter::CloseOnClick() {
    LogTrialAction(world, "SkipTry");
    NMenuManager* manager = world ? world->manager : nullptr;
    // The base class is named outright because this class's own OnBackButtonPressed calls
    // CloseOnClick, and a plain call would recurse without end.
    if (FromPlayButton && manager)
        manager->ClearToMainMenu(true, true); // the run the player asked for, without the trial
    else
        IMenu::OnBackButtonPressed();
}

void MenuTrialCharacter::OnBackButtonPressed() {
    CloseOnClick();
}

// --- after the trial run ---

void MenuTrialComplete::Start() {
    Bind(subscriptions_, closeButton, this, &MenuTrialComplete::CloseOnClick);
    Bind(subscriptions_, purchaseButton, this, &MenuTrialComplete::PurchaseOnClick);
}

void MenuTrialComplete::Show(bool animate) {
    IMenu::Show(animate);
    // The run is ended before the figures are read below, so whatever EndGame changes in them is
    // what the player sees.
    if (world && world->run && world->run->controller)
        world->run->controller->EndGame();
    ShowCharacterPreview(renderCamManager.Get(), world,
                         {.characterId = kTrialCharacterId, .renderTexturePixels = 1080});
    // Without game data the three figures read 0 and the high score banner stays off.
    const GameData* game = world ? world->game : nullptr;
    SetText(scoreText, eng::culture::FormatThousands(game ? Whole(game->ScoreThisRun) : 0));
    SetText(coinsText, eng::culture::FormatThousands(game ? game->CoinsCollectedOnRun : 0));
    SetText(xpText, eng::culture::FormatThousands(game ? game->xpGainedThisRun : 0));
    if (eng::Object* banner = highscoreBanner.Get())
        banner->SetActive(game && game->HitHighscore);
    const WFIAP* bundle = BillingInstance::FindProduct(IAPType::ArmstrongTrialPack);
    SetText(purchasePriceText, bundle ? bundle->price : "Buy");
    // The pause counts from each showing of this screen, whether or not the player buys: shown at
    // noon, it stores noon of the next day.
    if (world && world->engine)
        SaveData::SetNextTimeForTrialCharacter(world->engine->GetClock().Now().AddHours(kTrialPauseHours));
}

void MenuTrialComplete::Hide() {
    IMenu::Hide();
    if (RenderTexCamManager* camera = renderCamManager.Get())
        camera->Disable();
}

void MenuTrialComplete::PurchaseOnClick() {
    // Without the bundle in the store's list (the store not up yet) there is nothing to buy: the
    // press does nothing.
    WFIAP* bundle = BillingInstance::FindProduct(IAPType::ArmstrongTrialPack);
    if (!bundle)
        return;
    LogTrialAction(world, "Buy");
    BillingInstance::RequestPurchase(*bundle);
}

void MenuTrialComplete::CloseOnClick() {
    LogTrialAction(world, "SkipBuy");
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->ClearToMainMenu(true, false);
}

void MenuTrialComplete::OnBackButtonPressed() {
    CloseOnClick();
}

} // namespace fq
