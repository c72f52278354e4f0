/*
 * Runs both video gifts from the tap to the return to the hub. A tap sets the flags and asks
 * ShowVideo for a video; the watched callback pays into the save data at once, and the panel that
 * follows just presents what was paid. The free gift ends in ContinueButtonOnClick, which moves
 * the rotation on, while the XP gift passes through Claim and FillXpBar, may go round a second
 * time for the doubling, and ends in ContinueXPPanelOnClick. Both share the panel, IsActive and
 * isXpReward, so the flags and holders are set before the video is requested.
 */
#include "progression/gifts/video_reward_decider.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/hub_rules.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "services/tweens/wf_ienum_utility.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/save_enums.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

eng::Ref<VideoRewardDecider>& InstanceRef() {
    // A function-local static is constructed on first use, so it does not depend on the order in
    // which other files' statics are initialised.
    static eng::Ref<VideoRewardDecider> instance;
    return instance;
}

constexpr float kContinueDelay = 1.5f; // seconds before the free gift's continue button shows
// Counted in frames and not in seconds: the count lasts one second at 60 frames a second and two
// at 30.
constexpr int kBarFrames = 60;         // frames the XP takes to count into the bar

} // namespace

VideoRewardDecider* VideoRewardDecider::Instance() {
    return InstanceRef().Get();
}

void VideoRewardDecider::Awake() {
    InstanceRef() = eng::Ref<VideoRewardDecider>(*this);
}

void VideoRewardDecider::OnDestroy() {
    // Clears the reference just when it still points here, so a decider whose Awake ran later
    // keeps its registration.
    if (InstanceRef().Get() == this)
        InstanceRef() = {};
}

void VideoRewardDecider::Start() {
    // A reference that was left empty is skipped, so a panel without one of the buttons still
    // starts.
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (VideoRewardDecider::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(rewardBonusButton, &VideoRewardDecider::BonusButtonOnClick);
    bind(rewardContinueButton, &VideoRewardDecider::ContinueButtonOnClick);
    bind(xpPanelContinueButton, &VideoRewardDecider::ContinueXPPanelOnClick);
    bind(xpPanelContinueGreenButton, &VideoRewardDecider::ContinueXPPanelOnClick);
    bind(xpPanelClaimButton, &VideoRewardDecider::XpGiftClaimOnClick);
    bind(xpPanelDoubleUpButton, &VideoRewardDecider::XpGiftDoubleUpOnClick);
}

bool VideoRewardDecider::VideoReady() const {
    return world && world->adverts && world->adverts->Rewarded().IsReady();
}

void VideoRewardDecider::ShowVideo(const std::string& slot, std::function<void()> watched,
                                   std::function<void()> failed) {
    // Logged at the request, before it is known whether a questionnaire or a video follows, so
    // failed attempts count as well.
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("VideoWatched", "Slot", slot);
    // Must come before `watched` is moved from below. When it returns true it has taken the
    // request over, and neither the video nor `failed` is used here.
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    // Without adverts `failed` runs inside this call, before ShowVideo returns, so callers must
    // have their state ready beforehand.
    if (!world || !world->adverts) {
        if (failed)
            failed();
        return;
    }
    // An empty `failed` is replaced by a function that does nothing, so Show gets something it can
    // call.
    world->adverts->Rewarded().Show(
        slot, std::move(watched), failed ? std::move(failed) : [] {});
}

void VideoRewardDecider::ShowPanel() {
    eng::SetActive(rewardPanel, true);
    if (world && world->adverts)
        world->adverts->Banner().Hide();
}

void VideoRewardDecider::HidePanel() {
    eng::SetActive(rewardPanel, false);
}

void VideoRewardDecider::ShowHub() {
    if (world && world->manager)
        if (IMenu* hub = AsMenu(world->manager->menuMain2New))
            hub->Show(true);
}

// --- the free gift ---

void VideoRewardDecider::SetUpGift(eng::ui::Image* image) {
    const eng::DateTime now = world && world->engine ? world->engine->GetClock().Now() : eng::DateTime{};
    // The restart has to be saved before the index is read, or the first gift of the day would
    // still come from yesterday's position.
    if (GiftRotationRestarts(SaveData::VideoRewardLastUsed(), now))
        SaveData::SetVideoRewardCurrentIndex(0);
    rewardIndex = SaveData::VideoRewardCurrentIndex();
    // A gift once picked is kept until ContinueButtonOnClick clears it. Drawing again here could
    // show a crate on the hub and then pay a mystery box.
    if (currentRewardType == RewardType::None) {
        eng::Random fallback(0);
        eng::Random& random = world && world->random ? *world->random : fallback;
        currentRewardType = GiftForPosition(rewardIndex, SaveData::GameOpens(), random);
    }
    // Null is allowed: GetRewardOnClick passes it to have a gift picked without showing a picture.
    if (!image)
        return;
    switch (currentRewardType) {
    case RewardType::Keys:
        image->SetSvg(doubleKeysSprite);
        break;
    case RewardType::Coins500:
    case RewardType::Coins250:
        image->SetSvg(coinsSprite);
        break;
    case RewardType::RareCrate:
        image->SetSvg(rareCrateSprite);
        break;
    case RewardType::MysteryBox:
        image->SetSvg(mysteryBoxSprite);
        break;
    case RewardType::None:
        break;
    }
}

void VideoRewardDecider::GetRewardOnClick() {
    if (currentRewardType == RewardType::None)
        SetUpGift(nullptr);
    IsActive = true;
    isXpReward = false;
    eng::SetActive(mainHolder, true);
    eng::SetActive(xpPostHolder, false);
    // The video may end after this component is destroyed. The callbacks hold a reference instead
    // of `this` and do nothing when Get returns null.
    eng::Ref<VideoRewardDecider> self(*this);
    ShowVideo(
        "MainMenuRandom",
        [self] {
            if (VideoRewardDecider* d = self.Get())
                d->GetRewardVideoWatched();
        },
        [self] {
            if (VideoRewardDecider* d = self.Get())
                d->GetRewardVideoFailed();
        });
}

// Failure path of both gifts. The finish action is dropped so that it cannot run for a later gift;
// the picked gift and the rotation index stay, so the next try offers the same one.
void VideoRewardDecider::GetRewardVideoFailed() {
    finishedXpRewardAction = {};
    IsActive = false;
}

void VideoRewardDecider::GetRewardVideoWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    if (world && world->engine)
        SaveData::SetVideoRewardLastUsed(world->engine->GetClock().Now());
    eng::SetActive(rewardBonusButton, false);
    eng::SetActive(rewardBonusTextObject, false);
    std::string value;
    bool bonus = false;
    switch (currentRewardType) {
    case RewardType::Keys:
        SetText(rewardAmountText, "2 Keys");
        if (eng::ui::Image* icon = rewardPanelRewardIcon.Get())
            icon->SetSvg(doubleKeysSprite);
        SaveData::SetDailyTaskKeys(SaveData::DailyTaskKeys() + 2);
        value = "Keys";
        break;
    case RewardType::Coins500:
    case RewardType::Coins250: {
        const bool big = currentRewardType == RewardType::Coins500;
        SetText(rewardAmountText, big ? "500 Coins" : "250 Coins");
        if (eng::ui::Image* icon = rewardPanelRewardIcon.Get())
            icon->SetSvg(coinsSprite);
        // Doubling is offered for coins alone, and just when another video is ready to play.
        eng::SetActive(rewardBonusButton, VideoReady());
        // Paid before the panel opens, so the player keeps the coins even if the panel is never
        // closed with Continue.
        SaveData::AddCoins(big ? 500 : 250);
        value = big ? "Coins_500" : "Coins_250";
        bonus = true;
        break;
    }
    case RewardType::RareCrate:
    case RewardType::MysteryBox:
    case RewardType::None:
        break;
    }
    if (currentRewardType == RewardType::RareCrate || currentRewardType == RewardType::MysteryBox) {
        // Read before ContinueButtonOnClick, which resets currentRewardType to None.
        const bool crate = currentRewardType == RewardType::RareCrate;
        if (world && world->analytics)
            world->analytics->Analytics().LogEvent("MainMenuVideoReward", "RewardOpened",
                                                   crate ? "Rare_Crate" : "Mystery_Box");
        // A crate or box has its own menu and skips this panel. Since isXpReward is false here,
        // the call takes the closing branch: it moves the rotation on and shows the hub, after
        // which the opening menu is displayed.
        ContinueButtonOnClick();
        if (world && world->manager) {
            if (crate)
                world->manager->DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity::Rare, "Rare_Menu_Video");
            else
                world->manager->DisplayMysteryBoxMenu();
        }
        return;
    }
    // Reached without a value just for None, where there is nothing to present.
    if (value.empty())
        return;
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("MainMenuVideoReward", "RewardOpened", value);
    ShowPanel();
    StartRoutine(RevealSounds(this, bonus));
    eng::SetActive(rewardContinueButton, false);
    StartRoutine(ShowContinueLater(this));
}

eng::Routine VideoRewardDecider::RevealSounds(VideoRewardDecider* /*self*/, bool bonus) {
    GameAudioController::SetVolume(0.3f);
    GameAudioController::PlayMysteryBoxItemShow1();
    co_await eng::WaitSeconds{0.25f};
    GameAudioController::PlayMysteryBoxItemShow2();
    co_await eng::WaitSeconds{0.25f};
    if (bonus) {
        GameAudioController::PlayMysteryBoxBonusActivate();
        co_await eng::WaitSeconds{0.25f};
    }
    GameAudioController::SetVolume(0.5f);
}

// Like the other routines here, this one keeps a raw pointer in its coroutine frame, so it must
// not be resumed once the component is gone.
eng::Routine VideoRewardDecider::ShowContinueLater(VideoRewardDecider* self) {
    co_await eng::WaitSeconds{kContinueDelay};
    eng::SetActive(self->rewardContinueButton, true);
}

void VideoRewardDecider::BonusButtonOnClick() {
    eng::Ref<VideoRewardDecider> self(*this);
    // No failure callback is needed: the bonus button stays visible until the video has been
    // watched, so the player can try again or continue.
    ShowVideo("MainMenuRandomDoubleUp",
              [self] {
                  if (VideoRewardDecider* d = self.Get())
                      d->BonusButtonVideoWatched();
              },
              {});
}

void VideoRewardDecider::BonusButtonVideoWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    // Hiding the button limits the gift to one doubling.
    eng::SetActive(rewardBonusButton, false);
    eng::SetActive(rewardBonusTextObject, true);
    // currentRewardType still names the gift, as Continue alone clears it. The same sum is paid
    // once more and the text shows the total: 250 and another 250 read "500 Coins".
    if (currentRewardType == RewardType::Coins500) {
        SaveData::AddCoins(500);
        SetText(rewardAmountText, "1,000 Coins");
    } else if (currentRewardType == RewardType::Coins250) {
        SaveData::AddCoins(250);
        SetText(rewardAmountText, "500 Coins");
    }
}

void VideoRewardDecider::ContinueButtonOnClick() {
    // During an XP gift this button just swaps the holders and leaves the panel open and the
    // rotation untouched.
    if (isXpReward) {
        eng::SetActive(mainHolder, false);
        eng::SetActive(xpPanelContinueButton, false);
        eng::SetActive(xpPostHolder, true);
        return;
    }
    // The index goes on growing past 2, where each position draws a crate or a box, until
    // SetUpGift resets it. Clearing the type as well makes the next SetUpGift pick for the new
    // position.
    SaveData::SetVideoRewardCurrentIndex(SaveData::VideoRewardCurrentIndex() + 1);
    currentRewardType = RewardType::None;
    HidePanel();
    IsActive = false;
    ShowHub();
}

// --- the XP gift ---

bool VideoRewardDecider::CanGetXpReward() {
    const eng::DateTime now = world && world->engine ? world->engine->GetClock().Now() : eng::DateTime{};
    // The fq:: prefix is required, because the member of the same name hides the free function and
    // would be found instead. Without remote config the limit passed is 4 a day.
    return fq::CanGetXpReward(now, world && world->remote ? world->remote->XpVideoMaxPerDay() : 4);
}

void VideoRewardDecider::GetXpGiftOnClick(std::function<void()> finishAction) {
    finishedXpRewardAction = std::move(finishAction);
    IsActive = true;
    isXpReward = true;
    // Marks the first round, the one that may end with the offer to double.
    isFirstXpLoop = true;
    eng::SetActive(mainHolder, false);
    eng::SetActive(xpPostHolder, true);
    eng::Ref<VideoRewardDecider> self(*this);
    ShowVideo(
        "MainMenuXP",
        [self] {
            if (VideoRewardDecider* d = self.Get())
                d->GetXPGiftVideoWatched();
        },
        [self] {
            if (VideoRewardDecider* d = self.Get())
                d->GetRewardVideoFailed();
        });
}

void VideoRewardDecider::GetXPGiftVideoWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    // Hides what an earlier gift may have left on, since these buttons share their places with the
    // ones shown next.
    eng::SetActive(xpPanelContinueButton, false);
    eng::SetActive(xpPanelContinueGreenButton, false);
    eng::SetActive(xpPanelDoubleUpButton, false);
    if (!world || !world->xp)
        return;
    // One percentage for each bracket of XpGiftBracket: level 8 falls in the second, so a span of
    // 1,500 pays 20 percent, 300 XP.
    static const std::vector<int> kDefaultRanges{25, 20, 15, 10, 5};
    const std::vector<int>& ranges = world->remote ? world->remote->XpVideoRanges() : kDefaultRanges;
    // Worked out once per gift. The doubling pays this stored amount again, even if the first
    // payment has changed the level and its span.
    roundedXpReward = XpGiftAmount(world->xp->XPLevelUser(), world->xp->MaxXPForLevel(), ranges);
    SaveData::SetXpVideosWatchedToday(SaveData::XpVideosWatchedToday() + 1);
    SetXpData();
}

void VideoRewardDecider::SetXpData() {
    if (!world || !world->xp)
        return;
    XPData& xp = *world->xp;
    // Taken before AddXP, because the bar and the level text must start from the state before the
    // payment and then animate towards the new one.
    preXpAmount = xp.CurrentXPForLevel();
    preXpMaxAmount = xp.MaxXPForLevel();
    preXpLevel = xp.XPLevelUser();
    if (world->analytics)
        world->analytics->Analytics().LogEvent("xp_video", "Level", static_cast<int64_t>(preXpLevel));
    // The XP is paid here and not at Claim, which starts the animation alone.
    xp.AddXP(roundedXpReward, "MainMenuReward");
    SetText(xpPanelLevelText, eng::culture::FormatInt(preXpLevel));
    SetText(rewardAmountText, fmt::format("{} XP", roundedXpReward));
    if (eng::ui::Image* icon = rewardPanelRewardIcon.Get())
        icon->SetSvg(xpSprite);
    if (eng::ui::Image* fill = xpPanelXpFill.Get())
        fill->fillAmount =
            preXpMaxAmount > 0 ? static_cast<float>(preXpAmount) / static_cast<float>(preXpMaxAmount) : 0.0f;
    SetText(xpPanelXpAmountText, eng::culture::FormatThousands(roundedXpReward) + " XP");
    SetText(xpPanelTitleText, isFirstXpLoop ? "XP Gift!" : "x2 XP!");
    ShowPanel();
    eng::SetActive(xpPanelClaimButton, true);
    // Runs after each payment, so a doubled gift calls it twice; the action is therefore kept and
    // not cleared here.
    if (finishedXpRewardAction)
        finishedXpRewardAction();
}

void VideoRewardDecider::XpGiftClaimOnClick() {
    // Hidden at once so that a second tap cannot restart the count. A fill still running is
    // stopped first, as two of them would write the same bar and counters.
    eng::SetActive(xpPanelClaimButton, false);
    if (barRoutine_)
        StopRoutine(barRoutine_);
    barRoutine_ = StartRoutine(FillXpBar(this));
}

// Moves the reward from the text into the bar. With 900 of 1,000 XP and a reward of 300, each
// frame adds 5; the bar is full after 20 frames, restarts at zero, and the other 200 count against
// the new level's span. A reward of 0 skips the loop and goes straight to the closing message.
eng::Routine VideoRewardDecider::FillXpBar(VideoRewardDecider* self) {
    eng::SetActive(self->xpPanelParticles, true);
    const float reward = static_cast<float>(self->roundedXpReward);
    const float step = reward / kBarFrames;
    float counted = 0.0f;
    float start = static_cast<float>(self->preXpAmount);
    self->currentXpAdded = 0.0f;
    bool overflowed = false;
    while (counted < reward) {
        co_await eng::NextFrame{};
        // Capping at the reward ends the loop exactly there, whatever rounding the repeated float
        // additions bring.
        counted = std::min(reward, counted + step);
        self->currentXpAdded += step;
        const int rest = std::max(0, static_cast<int>(std::lround(reward - counted)));
        SetText(self->xpPanelXpAmountText, eng::culture::FormatThousands(rest) + " XP");
        float fill = self->preXpMaxAmount > 0 ? (self->currentXpAdded + start) / self->preXpMaxAmount : 1.0f;
        if (fill >= 1.0f) {
            // From here the bar measures the new level alone, so both the old starting XP and what
            // was added so far are dropped. The payment was made in SetXpData, so the span read
            // below is already that of the level reached.
            fill = 0.0f;
            self->currentXpAdded = 0.0f;
            start = 0.0f;
            if (self->world && self->world->xp)
                self->preXpMaxAmount = self->world->xp->MaxXPForLevel();
            overflowed = true;
            // Started as a routine of its own so that the bar keeps filling while the flourish
            // plays.
            self->StartRoutine(LevelUpFlourish(self));
        }
        if (eng::ui::Image* bar = self->xpPanelXpFill.Get())
            bar->fillAmount = fill;
    }
    // A level-up takes precedence over the messages for the first and the second round.
    SetText(self->xpPanelXpAmountText, overflowed            ? "Level Up!"
                                       : self->isFirstXpLoop ? "Reward Claimed!"
                                                             : "x2 XP Claimed!");
    eng::SetActive(self->xpPanelParticles, false);
    co_await eng::WaitSeconds{0.2f};
    // The offer needs the first round and a video that is ready. "No thanks" follows it 0.2
    // seconds later; in other cases the green Continue is the way out.
    if (self->isFirstXpLoop && self->VideoReady()) {
        eng::SetActive(self->xpPanelDoubleUpButton, true);
        co_await eng::WaitSeconds{0.2f};
        eng::SetActive(self->xpPanelContinueButton, true);
    } else {
        eng::SetActive(self->xpPanelContinueGreenButton, true);
    }
    // Cleared last, since the message and the offer above both read it; SetXpData then titles the
    // next round "x2 XP!".
    self->isFirstXpLoop = false;
}

eng::Routine VideoRewardDecider::LevelUpFlourish(VideoRewardDecider* self) {
    if (eng::ClipPlayer* burst = self->xpPanelLevelUpAnimation.Get()) {
        // The clip's end switches this object off, so it has to be switched on again before each
        // play.
        burst->GetObject().SetActive(true);
        burst->Play("LevelUp");
    }
    if (eng::Object* star = self->xpPanelLevelStar.Get()) {
        // The star jumps to 1.4 times its size and shrinks back over 0.45 seconds; the new level
        // number replaces the old one 0.3 seconds in, while it is still shrinking.
        star->SetLocalScale(eng::Vec3(1.4f));
        if (self->world && self->world->engine)
            if (WFIEnumUtility* tweens = WFIEnumUtility::Instance(self->world->engine->Scenes()))
                tweens->TweenScale(*star, 0.45f, eng::Vec3(1.0f));
    }
    GameAudioController::PlayLevelUp();
    co_await eng::WaitSeconds{0.3f};
    if (self->world && self->world->xp)
        SetText(self->xpPanelLevelText, eng::culture::FormatInt(self->world->xp->XPLevelUser()));
    co_await eng::WaitSeconds{0.45f};
    eng::SetActive(self->xpPanelLevelParticles, true);
    co_await eng::WaitSeconds{0.8f};
    eng::SetActive(self->xpPanelLevelParticles, false);
}

void VideoRewardDecider::XpGiftDoubleUpOnClick() {
    // Both choices go while the video is requested; XpDoubleUpFailed brings them back.
    eng::SetActive(xpPanelContinueButton, false);
    eng::SetActive(xpPanelDoubleUpButton, false);
    eng::Ref<VideoRewardDecider> self(*this);
    ShowVideo(
        "MainMenuXPDoubleUp",
        [self] {
            if (VideoRewardDecider* d = self.Get())
                d->XpDoubleUpWatched();
        },
        [self] {
            if (VideoRewardDecider* d = self.Get())
                d->XpDoubleUpFailed();
        });
}

// Goes through SetXpData again with the stored amount, which brings back the Claim button and a
// fresh fill. XpVideosWatchedToday is not raised a second time.
void VideoRewardDecider::XpDoubleUpWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    SetXpData();
}

void VideoRewardDecider::XpDoubleUpFailed() {
    eng::SetActive(xpPanelContinueButton, true);
    // Offered again just when another video is ready, while "No thanks" returns in either case so
    // that the panel can be closed.
    eng::SetActive(xpPanelDoubleUpButton, VideoReady());
}

// Closes the XP gift from either continue button. Unlike the free gift's button, it leaves the
// rotation index and the picked gift as they are.
void VideoRewardDecider::ContinueXPPanelOnClick() {
    HidePanel();
    eng::SetActive(xpPostHolder, false);
    IsActive = false;
    isXpReward = false;
    ShowHub();
}

} // namespace fq
