/*
 * Shows the result of a skydiving race, pays its reward and leads on to the lobby, shop, hub or
 * main menu. A race is armed first through ArmRewardsForNewRace; the next Show arranges the
 * podium, takes the single payment from the ledger and stores the totals in coinsCollected,
 * xpCollected and tokensCollected. Later showings reuse those totals, and so do the promo
 * handlers, which pay the coins or tokens a second time after a video or questionnaire. The
 * finishers' data and playerFinishPosition must be set before Show.
 */
#include "online/events/menu_event_complete.h"

#include "engine/animation/animator.h"
#include "engine/core/culture.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/character_preview.h"
#include "menus/items/render_tex_cam_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "online/events/event_time_text.h"
#include "player/animation/player_animation.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>

namespace fq {

namespace {

// "ME" in yellow (1, 235/255, 4/255).
const eng::Rgba8 kMeColour = eng::PackRgba(0xFF, 0xEB, 0x04, 0xFF);
// Character ids wrap at this count: the walk in MakeAllPodiumUnique goes from 13 back to 0.
constexpr int kCharacterKinds = 14;

void SetButtonShown(const eng::Ref<eng::ui::Button>& button, bool shown) {
    if (eng::ui::Button* b = button.Get())
        b->GetObject().SetActive(shown);
}

// A missing world or advert service counts as not ready, which keeps both promo buttons hidden.
bool VideoReady(const MenuWorld* world) {
    return world && world->adverts && world->adverts->Rewarded().IsReady();
}

} // namespace

// The run counters are cleared together with the arming because ClaimReward adds them to the
// prize; coins left from an earlier run would otherwise be paid again.
void MenuEventComplete::ArmRewardsForNewRace(MenuWorld* world) {
    rewardLedger.ArmForNewRace();
    if (world && world->game) {
        world->game->CoinsCollectedOnRun = 0;
        world->game->xpGainedThisRun = 0;
    }
}

// --- podium places ---

void MenuEventComplete::PodiumItem::SetUp(const SkydiveAI::PodiumData& data, MenuWorld* world) {
    // Other players' names are shown as they are, never read as markup.
    if (eng::ui::Text* t = nameText.Get()) {
        t->SetLiteral(data.userName);
        // The same label can have shown "ME" in yellow after an earlier race, so the colour is set
        // back each time.
        t->color = 0xFFFFFFFFu;
    }
    SetTime(data.finishTime);
    eng::ui::SetText(levelText, "Lv " + std::to_string(data.userLevel));
    ShowCharacter(data.characterId, world);
}

// The player's entry comes from the game state and the save, not from the finishers' data. Without
// game data the time is 0 and reads "--:--.--"; without XP data the level is 1.
void MenuEventComplete::PodiumItem::SetUpMe(MenuWorld* world) {
    if (eng::ui::Text* t = nameText.Get()) {
        t->SetText("ME");
        t->color = kMeColour;
    }
    SetTime(world && world->game ? world->game->SkydivingFinishTime : 0.0f);
    eng::ui::SetText(levelText, "Lv " + std::to_string(world && world->xp ? world->xp->XPLevelUser() : 1));
    ShowCharacter(SaveData::CharacterSelected(), world);
}

void MenuEventComplete::PodiumItem::SetTime(float raw) {
    eng::ui::SetText(timeText, FormatFinishTime(raw));
}

// Only disables the preview camera; the reference stays, so ShowCharacter can use the same one at
// the next showing.
void MenuEventComplete::PodiumItem::DestroyCharacter() {
    if (RenderTexCamManager* camera = characterObject.Get())
        camera->Disable();
}

void MenuEventComplete::PodiumItem::ShowCharacter(int characterId, MenuWorld* world) {
    ShowCharacterPreview(characterObject.Get(), world,
                         {.characterId = characterId, .renderTexturePixels = 480});
}

// --- the screen ---

void MenuEventComplete::Start() {
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuEventComplete::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(continueButton, &MenuEventComplete::ContinueOnClick);
    bind(exitButton, &MenuEventComplete::OnBackButtonPressed);
    bind(tutorialExitButton, &MenuEventComplete::OnBackButtonPressed);
    bind(shopButton, &MenuEventComplete::ShopOnClick);
    bind(coinsPromoButton, &MenuEventComplete::CoinsPromoOnClick);
    bind(tokensPromoButton, &MenuEventComplete::TokensPromoOnClick);
}

void MenuEventComplete::Show(bool /*animate*/) {
    if (world && world->run && world->run->controller)
        world->run->controller->EndGame();
    // Both layouts are switched off first, since an earlier race may have left the other one on.
    eng::SetActive(winnerHolder, false);
    eng::SetActive(loserHolder, false);
    eng::SetActive(renderCamWinnerHolder, false);
    eng::SetActive(renderCamLoserHolder, false);

    // Has to run before the places are filled, because each preview is built from the characterId
    // that this call may change.
    MakeAllPodiumUnique();
    const PodiumArrangement podium = ArrangePodium(playerFinishPosition);
    const SkydiveAI::PodiumData* finishers[3] = {&firstPlace, &secondPlace, &thirdPlace};
    auto fill = [&](PodiumItem& item, int who) {
        // A player in place 2 gives steps {0, -1, 2}: the first and third finishers keep their
        // steps and the player takes the second. In place 5 the steps stay {0, 1, 2} and the
        // player is shown beside them.
        if (who < 0)
            item.SetUpMe(world);
        else
            item.SetUp(*finishers[who], world);
    };
    if (podium.winnerLayout) {
        eng::SetActive(winnerHolder, true);
        eng::SetActive(renderCamWinnerHolder, true);
        fill(winnerFirstPlace, podium.steps[0]);
        fill(winnerSecondPlace, podium.steps[1]);
        fill(winnerThirdPlace, podium.steps[2]);
    } else {
        eng::SetActive(loserHolder, true);
        eng::SetActive(renderCamLoserHolder, true);
        fill(loserFirstPlace, podium.steps[0]);
        fill(loserSecondPlace, podium.steps[1]);
        fill(loserThirdPlace, podium.steps[2]);
        loserYourPlace.SetUpMe(world);
        eng::ui::SetText(loserPositionText, std::to_string(playerFinishPosition));
    }

    // A race pays once: showing its result again (back from the shop or a popup) only shows what
    // was paid.
    if (rewardLedger.TakePayment()) {
        // The promos are renewed only with a new payment. If every showing reset them, reopening
        // the result would let the same reward be doubled again.
        coinsPromoUsed_ = false;
        tokensPromoUsed_ = false;
        ClaimReward(RewardForPlace(playerFinishPosition));
    } else {
        ShowRewardTexts();
        ShowPromos();
    }

    eng::SetActive(renderCamHolder, true);
    // The tutorial exit appears until the first event is marked complete, which
    // OnBackButtonPressed does.
    eng::SetActive(tutorialExitHolder, !SaveData::CompletedFirstSkydiveEvent());
    IMenu::Show(false);
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("EventHubSkyDivingEndOfLevel");
}

void MenuEventComplete::Hide() {
    // Covers the places of both layouts, so it needn't know which one was shown; a place without a
    // camera is skipped.
    for (PodiumItem* item : {&winnerFirstPlace, &winnerSecondPlace, &winnerThirdPlace, &loserFirstPlace,
                             &loserSecondPlace, &loserThirdPlace, &loserYourPlace})
        item->DestroyCharacter();
    eng::SetActive(renderCamHolder, false);
    IMenu::Hide();
}

// Place 1 is entry 0 of the hub's list. A place outside the list, such as 11 in a list of 10, or a
// missing hub yields a default Rewards.
MenuEventHub::Rewards MenuEventComplete::RewardForPlace(int place) const {
    const MenuEventHub* hub = world && world->manager ? world->manager->eventsHubMenu.Get() : nullptr;
    if (!hub)
        return {};
    const std::vector<MenuEventHub::Rewards>& list = hub->GetEventRewardsList();
    if (place < 1 || place > static_cast<int>(list.size()))
        return {};
    return list[static_cast<size_t>(place - 1)];
}

// Negative amounts count as 0. With a prize of 500 coins and 200 XP after a run that brought 40
// coins and 30 XP, the screen shows +540 and +230; 540 coins are added to the save, but only 200
// XP. Call it only after TakePayment has returned true, as nothing in here prevents a second
// payment.
void MenuEventComplete::ClaimReward(const MenuEventHub::Rewards& reward) {
    const GameData* game = world ? world->game : nullptr;
    coinsCollected = std::max(0, reward.coinRewards) + (game ? std::max(0, game->CoinsCollectedOnRun) : 0);
    xpCollected = (game ? std::max(0, game->xpGainedThisRun) : 0) + std::max(0, reward.xpRewards);
    tokensCollected = std::max(0, reward.tokenRewards);
    ShowRewardTexts();
    if (coinsCollected > 0)
        SaveData::AddCoins(coinsCollected);
    // The run's own XP was granted as it was earned; only the prize is added here.
    if (reward.xpRewards > 0 && world && world->xp)
        world->xp->AddXP(reward.xpRewards, "CompletedEvent");
    if (tokensCollected > 0)
        SaveData::SetEventTokens(SaveData::EventTokens() + tokensCollected);
    // Comes after the totals are stored, since they decide which promo is offered.
    ShowPromos();
}

void MenuEventComplete::ShowRewardTexts() {
    eng::ui::SetText(coinsEarnedText, "+" + eng::culture::FormatThousands(coinsCollected));
    eng::ui::SetText(xpEarnedText, "+" + eng::culture::FormatThousands(xpCollected));
    eng::ui::SetText(tokensEarnedText, "+" + eng::culture::FormatThousands(tokensCollected));
}

// Both buttons are hidden first, so the one not chosen can't linger from an earlier result. Once
// the tokens promo is used, the coins promo does not take its place, because tokensCollected stays
// above 0.
void MenuEventComplete::ShowPromos() {
    SetButtonShown(coinsPromoButton, false);
    SetButtonShown(tokensPromoButton, false);
    const bool ready = VideoReady(world);
    // At most one promo: the tokens' when the place pays tokens.
    if (tokensCollected > 0)
        SetButtonShown(tokensPromoButton, ready && !tokensPromoUsed_);
    else if (coinsCollected > 0)
        SetButtonShown(coinsPromoButton, ready && !coinsPromoUsed_);
}

// Gives the three finishers characters that differ from the player's and from each other, writing
// the new ids into their data. Without a random source the walk decides: if the player has 3 and
// the first two finishers have 3 and 4, the first becomes 4 and the second 5. A later showing
// changes nothing unless the player has since selected a character that a finisher wears.
void MenuEventComplete::MakeAllPodiumUnique() {
    std::vector<int> used{SaveData::CharacterSelected()};
    eng::Random* random = world ? world->random : nullptr;
    auto unique = [&](SkydiveAI::PodiumData& place, bool keep) {
        for (int guard = 0; std::find(used.begin(), used.end(), place.characterId) != used.end(); ++guard) {
            // Fourteen kinds and at most three taken: a free one turns up at once; the walk is
            // only a bound on chance.
            place.characterId = random && guard < 64 ? random->Range(0, kCharacterKinds)
                                                     : (place.characterId + 1) % kCharacterKinds;
        }
        if (keep)
            used.push_back(place.characterId);
    };
    unique(firstPlace, true);
    unique(secondPlace, true);
    // Nothing is compared after the third place, so its id need not be recorded.
    unique(thirdPlace, false);
}

// Unlike the shop and back buttons, this leaves EventType as it is before opening the lobby.
void MenuEventComplete::ContinueOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        manager->ClearToMainMenu(false, false);
        manager->DisplayEventsLobby();
    }
}

void MenuEventComplete::ShopOnClick() {
    if (world && world->game)
        world->game->EventType = GameData::EventTypeEnum::None;
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager)
        return;
    manager->ClearToMainMenu(false, false);
    // The hub is stacked before the shop is pushed, so that it lies beneath the shop.
    if (MenuEventHub* hub = manager->eventsHubMenu.Get())
        manager->StackMenu(hub, false);
    manager->DisplayEventsShop();
}

void MenuEventComplete::CoinsPromoOnClick() {
    // The callback may run long after the click, so it holds a Ref and does nothing if the menu is
    // gone by then.
    eng::Ref<MenuEventComplete> self(*this);
    auto watched = [self] {
        if (MenuEventComplete* menu = self.Get())
            menu->OnCoinsPromoWatched();
    };
    // The questionnaire receives the same callback as the video, so either way the reward goes
    // through OnCoinsPromoWatched.
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    if (world && world->adverts)
        world->adverts->Rewarded().Show("EventCompleteCoinsPromo", watched, [] {});
}

void MenuEventComplete::TokensPromoOnClick() {
    eng::Ref<MenuEventComplete> self(*this);
    auto watched = [self] {
        if (MenuEventComplete* menu = self.Get())
            menu->OnTokensPromoWatched();
    };
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    if (world && world->adverts)
        world->adverts->Rewarded().Show("EventCompleteTokenPromo", watched, [] {});
}

void MenuEventComplete::OnCoinsPromoWatched() {
    if (coinsPromoUsed_)
        return;
    // Set before paying, so a repeated callback finds the promo used and pays nothing.
    coinsPromoUsed_ = true;
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    SetButtonShown(coinsPromoButton, false);
    // Adds the whole total once more, the run's coins included: 540 paid at first become 1080. XP
    // is not doubled.
    SaveData::AddCoins(coinsCollected);
}

void MenuEventComplete::OnTokensPromoWatched() {
    if (tokensPromoUsed_)
        return;
    tokensPromoUsed_ = true;
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    SetButtonShown(tokensPromoButton, false);
    // Doubles the place's tokens: 3 paid at first become 6.
    SaveData::SetEventTokens(SaveData::EventTokens() + tokensCollected);
}

// The first time, the screen shrinks away towards the main menu's event button; afterwards the
// same press opens the hub. Presses during the animation are ignored, so it can't be started
// twice.
void MenuEventComplete::OnBackButtonPressed() {
    if (animatingHide_)
        return;
    eng::SetActive(tutorialExitHolder, false);
    if (world && world->game)
        world->game->EventType = GameData::EventTypeEnum::None;
    NMenuManager* manager = world ? world->manager : nullptr;
    if (SaveData::CompletedFirstSkydiveEvent()) {
        if (manager) {
            manager->ClearToMainMenu(false, false);
            manager->DisplayEventsHub();
        }
    } else if (manager) {
        manager->ClearMenuStackDontHideCurrent(true);
        StartRoutine(AnimateHideCurrentMenu(this));
    }
    // Has to stay after the branch above, which reads the same flag; set earlier, it would make
    // the first exit go to the hub without the animation.
    SaveData::SetCompletedFirstSkydiveEvent(true);
}

// Runs over about half a second, as t grows by twice the frame time: at 60 frames a second, some
// 30 steps. Without the event button the target equals the start, and the panel shrinks in place.
eng::Routine MenuEventComplete::AnimateHideCurrentMenu(MenuEventComplete* self) {
    eng::Object* panel = self->Panel.Get();
    if (!panel)
        co_return;
    self->animatingHide_ = true;
    const eng::Vec3 start = panel->Position();
    const eng::Vec3 target =
        self->mainMenuEventButtonTrans.Get() ? self->mainMenuEventButtonTrans.Get()->Position() : start;
    for (float t = 0.0f; t < 1.0f; t += self->Time().deltaTime * 2.0f) {
        const float f = std::clamp(t, 0.0f, 1.0f);
        panel->SetLocalScale(eng::Vec3(1.0f - f));
        panel->SetPosition(start + (target - start) * f);
        co_await eng::NextFrame{};
    }
    if (NMenuManager* manager = self->world ? self->world->manager : nullptr)
        manager->PopMenu(false, false);
    // Position and scale are restored only after the menu is popped, so the panel doesn't jump
    // back to full size before it leaves, and the next showing finds it unchanged.
    panel->SetPosition(start);
    panel->SetLocalScale(eng::Vec3(1.0f));
    self->animatingHide_ = false;
}

} // namespace fq
