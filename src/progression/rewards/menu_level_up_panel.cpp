/*
 * Plays the level-up sequence and handles the offer to double its coins. Show copies the row of
 * rewards for the current level, fills the three slots while they are hidden, and starts Animate,
 * which reveals them on a timer and decides once whether to make the offer. The offer leads
 * through a video or a questionnaire to DoubleUpWatched, which pays the coins. Both the continue
 * press and the back key pop the menu, back only once the continue button is active.
 */
#include "progression/rewards/menu_level_up_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/sprite_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "progression/rewards/reward_items.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {

// Inclusive: level 50 can still get the offer, level 51 cannot.
constexpr int kTopLevelForDoubleCoins = 50;

} // namespace

// The level index goes only to the label; the picture depends on type and amount alone.
void MenuLevelUpPanel::LevelUpReward::SetRewardAmount(const XPData& xp, LevelRewardType type, int amount,
                                                      int paidLevel) {
    if (eng::ui::Text* label = rewardAmountText.Get())
        label->SetText(
            RewardLabel(xp, LevelReward{type, amount}, "UNLOCKED!", "<size=50%>x</size>", paidLevel));
    if (eng::ui::Image* icon = rewardIcon.Get())
        ShowSlotPicture(*icon, RewardPicture(xp, LevelReward{type, amount}));
}

// An activation level below 1 turns the offer off. With 3, levels 3 to 50 qualify, provided one of
// the rewards is coins and a video is ready.
bool MenuLevelUpPanel::OffersDoubleCoins(int activationLevel, int playerLevel, const LevelRewards& rewards,
                                         bool videoReady) {
    if (activationLevel < 1 || playerLevel < activationLevel || playerLevel > kTopLevelForDoubleCoins)
        return false;
    const std::array<LevelReward, 3> all = RewardsOf(rewards);
    const bool hasCoins = std::any_of(all.begin(), all.end(),
                                      [](const LevelReward& r) { return r.type == LevelRewardType::Coins; });
    return hasCoins && videoReady;
}

// Other reward types are skipped: coins 100, a gun and coins 50 give 150. Without coins the sum is
// 0.
int MenuLevelUpPanel::CoinsIn(const LevelRewards& rewards) {
    int coins = 0;
    for (const LevelReward& r : RewardsOf(rewards))
        if (r.type == LevelRewardType::Coins)
            coins += r.amount;
    return coins;
}

void MenuLevelUpPanel::Start() {
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuLevelUpPanel::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(tapToContinueButton, &MenuLevelUpPanel::ContinueOnClick);
    bind(coinsDoubleUpButton, &MenuLevelUpPanel::CoinsDoubleUpOnClick);
    // The resting place is read once, before Show moves the arrow; read after that, it would
    // already be the doubled offset.
    if (eng::ui::RectTransform* arrow = arrowHolderTransform.Get())
        arrowHolderStartPos = arrow->anchoredPosition;
}

bool MenuLevelUpPanel::VideoReady() const {
    return world && world->adverts && world->adverts->Rewarded().IsReady();
}

// The animate argument is ignored. The slots are filled here and stay hidden until Animate shows
// them.
void MenuLevelUpPanel::Show(bool /*animate*/) {
    if (SaveData::OnboardingStageEnum() == OnboardingTutorialStage::Death1ForceXPLevel2 && world &&
        world->analytics)
        world->analytics->Analytics().LogEvent("Onboarding", "value", "GetReward_2");
    // Hidden first, which also makes the back key do nothing until Animate shows it again.
    eng::SetActive(tapToContinueButton, false);
    XPData* xp = world ? world->xp : nullptr;
    // The row paid on reaching the current level index; the first level has none.
    const LevelRewards* row = xp ? RewardsRowAt(xp->Rewards(), xp->XPLevel() - 1) : nullptr;
    // Index 4 takes row 3, and index 0 asks for row -1 and gets none. The row is copied, so the
    // routine and the later video callback do not depend on a pointer into the list.
    latestLevelReward = row ? std::optional<LevelRewards>(*row) : std::nullopt;

    if (eng::ui::Text* label = levelText.Get()) {
        label->SetText(fmt::format("{0}", xp ? xp->XPLevelUser() : 1));
        label->GetObject().SetLocalScale(eng::Vec3(0.0f));
    }
    if (latestLevelReward && xp) {
        const std::array<LevelReward, 3> rewards = RewardsOf(*latestLevelReward);
        LevelUpReward* slots[3] = {&rewardOne, &rewardTwo, &rewardThree};
        for (size_t i = 0; i < rewards.size(); ++i)
            slots[i]->SetRewardAmount(*xp, rewards[i].type, rewards[i].amount, xp->XPLevel());
    }
    // The arrow starts at twice its resting offset: a rest at (300, 0) puts it at (600, 0), from
    // where it slides to (300, 0) and then to (0, 0).
    if (eng::ui::RectTransform* arrow = arrowHolderTransform.Get())
        arrow->anchoredPosition = arrowHolderStartPos * 2.0f;
    eng::SetActive(coinsDoubleUpButton, false);
    eng::SetActive(coinsDoubledText, false);
    for (LevelUpReward* slot : {&rewardOne, &rewardTwo, &rewardThree})
        eng::SetActive(slot->rewardHolder, false);
    eng::SetActive(starburst, false);
    eng::SetActive(miniStarsHolder, false);
    IMenu::Show(true);
    // A routine left from an earlier showing would move the same arrow and show the same slots, so
    // it ends before the new one starts.
    StopAllRoutines();
    StartRoutine(Animate());
}

eng::Routine MenuLevelUpPanel::Animate() {
    // The clamp makes the last step land exactly on the target, since t usually passes 1 on that
    // frame.
    auto slide = [this](eng::Vec2 from, eng::Vec2 to, float t) {
        if (eng::ui::RectTransform* arrow = arrowHolderTransform.Get())
            arrow->anchoredPosition = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
    };
    for (float t = 0.0f; t < 1.0f;) {
        // Time is divided by the duration, so t covers 0 to 1 in 0.2 s whatever the frame rate:
        // about 12 frames at 60 per second.
        t += GetEngine().time.deltaTime / 0.2f;
        slide(arrowHolderStartPos * 2.0f, arrowHolderStartPos, t);
        co_await eng::NextFrame{};
    }
    co_await eng::WaitSeconds{0.2f};
    for (float t = 0.0f; t < 1.0f;) {
        t += GetEngine().time.deltaTime / 0.2f;
        slide(arrowHolderStartPos, eng::Vec2(0.0f), t);
        co_await eng::NextFrame{};
    }
    for (float t = 0.0f; t < 1.0f;) {
        t += GetEngine().time.deltaTime * 4.0f;
        if (eng::ui::Text* label = levelText.Get()) {
            const float k = std::clamp(t, 0.0f, 1.0f);
            label->GetObject().SetLocalScale(eng::Vec3(k));
            // The number grows over 0.25 s but is fully opaque after a third of that.
            const float alpha = std::clamp(3.0f * t, 0.0f, 1.0f);
            // Alpha is the top byte of the colour; the mask keeps the other 24 bits. An alpha of
            // 0.5 becomes 127, stored as 0x7F000000.
            label->color = (label->color & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha * 255.0f) << 24);
        }
        co_await eng::NextFrame{};
    }
    eng::SetActive(starburst, true);
    eng::SetActive(miniStarsHolder, true);
    co_await eng::WaitSeconds{0.2f};
    // A level without a row in the rewards list shows no rewards and offers nothing.
    if (latestLevelReward) {
        LevelUpReward* slots[3] = {&rewardOne, &rewardTwo, &rewardThree};
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                co_await eng::WaitSeconds{0.2f};
            eng::SetActive(slots[i]->rewardHolder, true);
            GameAudioController::PlayLevelUpRewardShow();
        }
    }
    // Without remote settings the offer starts at level 1.
    const int activation = world && world->remote ? world->remote->LevelUpDoubleCoinsActivation() : 1;
    const int level = world && world->xp ? world->xp->XPLevelUser() : 1;
    // Readiness is asked once, at this moment: a video that becomes ready later does not bring up
    // the offer in this showing.
    if (latestLevelReward && OffersDoubleCoins(activation, level, *latestLevelReward, VideoReady())) {
        co_await eng::WaitSeconds{0.2f};
        eng::SetActive(coinsDoubleUpButton, true);
        eng::SetActive(continueTextHolder, true);
        eng::SetActive(continueButtonObject, false);
    } else {
        eng::SetActive(continueTextHolder, false);
        eng::SetActive(continueButtonObject, true);
    }
    // In both cases presses are accepted only after this wait, when the button itself is switched
    // on.
    co_await eng::WaitSeconds{1.5f};
    eng::SetActive(tapToContinueButton, true);
}

void MenuLevelUpPanel::ContinueOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->PopMenu();
}

void MenuLevelUpPanel::OnBackButtonPressed() {
    eng::ui::Button* button = tapToContinueButton.Get();
    if (button && button->GetObject().ActiveSelf())
        ContinueOnClick();
}

void MenuLevelUpPanel::CoinsDoubleUpOnClick() {
    if (!world)
        return;
    if (world->analytics)
        world->analytics->Analytics().LogEvent("VideoWatched", "Slot", "LevelUpCoins");
    // The callback can come after the panel is gone, so it holds a handle and checks it instead of
    // capturing this.
    eng::Ref<MenuLevelUpPanel> self(*this);
    auto watched = [self] {
        if (MenuLevelUpPanel* panel = self.Get())
            panel->DoubleUpWatched();
    };
    // The questionnaire gets the same callback, so finishing either one can pay; when it takes
    // over, no video is asked for.
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    if (world->adverts)
        world->adverts->Rewarded().Show("LevelUpCoins", watched, [] {});
}

void MenuLevelUpPanel::DoubleUpWatched() {
    // One doubling per showing: the button hides with the first reward.
    eng::ui::Button* button = coinsDoubleUpButton.Get();
    if (!button || !button->GetObject().ActiveSelf() || !latestLevelReward)
        return;
    // The count and the button change only after the test above, so a repeated callback finds the
    // button hidden and pays nothing.
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    eng::SetActive(coinsDoubleUpButton, false);
    eng::SetActive(coinsDoubledText, true);
    // The offer is taken: the plain way on replaces its "no thanks".
    eng::SetActive(continueTextHolder, false);
    eng::SetActive(continueButtonObject, true);
    const int coins = CoinsIn(*latestLevelReward);
    // The rewards were paid once already, so adding the same sum again doubles them: 150 coins
    // become 300 in total.
    SaveData::AddCoins(coins);
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("LevelUpDoubleCoins", "Coin_Amount",
                                               static_cast<int64_t>(coins));
}

} // namespace fq
