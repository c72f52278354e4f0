// The hub's video gifts in the whole game, headless: the rotation from two keys to doubled coins,
// a failed video that pays nothing, an XP gift paid twice with its double-up, and the burst of
// one that fills the bar.
#include "app/application.h"
#include "app/game_probe.h"
#include "app/onboarded_game.h"
#include "app/services/game_services.h"
#include "engine/animation/clip_player.h"
#include "engine/io/prefs_store.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main.h"
#include "menus/hub/menu_main2_new.h"
#include "platform/temp_folder.h"
#include "progression/gifts/video_reward_decider.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

struct VideoGiftsTest : ::testing::Test, apptest::OnboardedGame {
    void SetUp() override {
        // In the afternoon: between midnight and six the gift rotation starts again at each look.
        calendarStart = eng::MakeCalendarTime(2026, 3, 5, 14);
        StartGame();
        // A fatal failure inside StartGame leaves just that function, so SetUp has to stop here
        // itself before it follows the menu pointers.
        if (HasFatalFailure())
            return;
        ASSERT_NE(Gifts(), nullptr);
    }
    VideoRewardDecider* Gifts() { return NMenuManager::Manager()->menuMain2New->videoRewardManager.Get(); }
    // A missing button counts as not shown, and so does one whose parent is hidden.
    static bool Shown(const eng::Ref<eng::ui::Button>& b) { return b && b->GetObject().ActiveInHierarchy(); }
    // The saved values as the data folder holds them now (a video ends by restoring the sound,
    // which writes the store).
    eng::PrefsStore OnDisk() const {
        // A separate store reads the file afresh on each call, so a value the game holds only in
        // memory cannot pass as saved.
        eng::PrefsStore disk(folder.path / "data" / "prefs.json");
        disk.Load();
        return disk;
    }
    // A video from pressing to its reward.
    void Watch(const eng::Ref<eng::ui::Button>& button) {
        // If the button is hidden, this leaves Watch but not the test, whose own checks still run.
        ASSERT_TRUE(Shown(button));
        button->Click();
        Step(5.0f);
    }
};

TEST_F(VideoGiftsTest, TheRotationGivesKeysThenCoinsThatAVideoDoubles) {
    // Tells the rewarded-video service how to answer before the first button is pressed.
    app->Probe().service("rewarded", "earn");
    MenuMain2New& hub = *NMenuManager::Manager()->menuMain2New.Get();
    const int keys = SaveData::DailyTaskKeys();
    Watch(hub.videoRewardButton);
    EXPECT_EQ(SaveData::DailyTaskKeys(), keys + 2);
    EXPECT_EQ(Gifts()->rewardAmountText->Value(), "2 Keys");
    EXPECT_FALSE(Shown(Gifts()->rewardBonusButton)) << "keys are not doubled";
    // The reward's picture stands on the card itself, with no plate behind it.
    const eng::Object* holder = Gifts()->rewardPanelRewardIcon->GetObject().Parent();
    ASSERT_NE(holder, nullptr);
    const eng::ui::Image* plate = holder->GetComponent<eng::ui::Image>();
    EXPECT_TRUE(plate == nullptr || !plate->Enabled());
    Gifts()->rewardContinueButton->Click();
    Step(0.5f);
    // Checked after Continue has closed the panel: the rotation has moved on from position 0 to 1.
    EXPECT_EQ(SaveData::VideoRewardCurrentIndex(), 1);
    EXPECT_FALSE(Gifts()->rewardPanel->ActiveSelf());

    const int coins = SaveData::Coins();
    // Follows the rule for position 1: 500 coins on the game's first start and 250 later.
    const int paid = SaveData::GameOpens() == 1 ? 500 : 250;
    Watch(hub.videoRewardButton);
    EXPECT_EQ(SaveData::Coins(), coins + paid);
    EXPECT_EQ(OnDisk().GetInt("Coins"), coins + paid) << "written at once";
    // The second video pays the same amount again, so 500 becomes 1000 in total.
    Watch(Gifts()->rewardBonusButton);
    EXPECT_EQ(SaveData::Coins(), coins + 2 * paid);
    EXPECT_EQ(OnDisk().GetInt("Coins"), coins + 2 * paid);
    EXPECT_TRUE(Gifts()->rewardBonusTextObject->ActiveSelf());
    EXPECT_FALSE(Shown(Gifts()->rewardBonusButton)) << "doubled once only";
    Gifts()->rewardContinueButton->Click();
    // Two videos were watched for this gift, yet the rotation moves by one.
    EXPECT_EQ(SaveData::VideoRewardCurrentIndex(), 2);
}

TEST_F(VideoGiftsTest, AFailedVideoPaysNothingAndKeepsTheRotation) {
    app->Probe().service("rewarded", "fail");
    MenuMain2New& hub = *NMenuManager::Manager()->menuMain2New.Get();
    const int keys = SaveData::DailyTaskKeys();
    // Both counters are read before the attempt, because a failed video must leave the gift and
    // the number of watched videos as they were.
    const int watched = SaveData::RewardedAdvertsWatched();
    Watch(hub.videoRewardButton);
    EXPECT_EQ(SaveData::DailyTaskKeys(), keys);
    EXPECT_EQ(SaveData::RewardedAdvertsWatched(), watched);
    EXPECT_FALSE(Gifts()->rewardPanel->ActiveSelf());
    EXPECT_FALSE(Gifts()->IsActive);
    EXPECT_EQ(SaveData::VideoRewardCurrentIndex(), 0);
}

TEST_F(VideoGiftsTest, AnXpGiftCountsTowardsTheDailyLimitAndItsDoubleUpPaysTheSameAgain) {
    app->Probe().service("rewarded", "earn");
    MenuMain2New& hub = *NMenuManager::Manager()->menuMain2New.Get();
    XPData& xp = app->Services().XP();
    int gained = 0;
    // Adds up each XP payment as it is announced. The subscription is kept in a variable so that
    // it lasts through the gift and its double-up.
    eng::Subscription listener =
        xp.XPUpdated().Subscribe([&gained](int amount, const std::string&, auto, auto) { gained += amount; });
    Watch(hub.xpRewardButton);
    EXPECT_EQ(OnDisk().GetInt("XpVideosWatchedToday"), 1) << "written at once";
    const int reward = Gifts()->roundedXpReward;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(reward % 100, 0);
    // The XP has arrived before Claim is pressed, so the claim shows the gain but does not pay it.
    EXPECT_EQ(gained, reward);
    EXPECT_EQ(SaveData::XpVideosWatchedToday(), 1);
    Gifts()->xpPanelClaimButton->Click();
    // Claim needs time to play out before the double-up button can be pressed.
    Step(2.0f);
    Watch(Gifts()->xpPanelDoubleUpButton);
    EXPECT_EQ(gained, 2 * reward);
    EXPECT_EQ(SaveData::XpVideosWatchedToday(), 1) << "the double-up is not another gift";
    Gifts()->xpPanelClaimButton->Click();
    Step(2.0f);
    // After the double-up, Continue takes the place of the offer, so the gift cannot be doubled
    // twice.
    EXPECT_TRUE(Shown(Gifts()->xpPanelContinueGreenButton));
    EXPECT_FALSE(Shown(Gifts()->xpPanelDoubleUpButton));
    Gifts()->xpPanelContinueGreenButton->Click();
    EXPECT_FALSE(Gifts()->rewardPanel->ActiveSelf());
}

TEST_F(VideoGiftsTest, AnXpGiftThatFillsTheBarBurstsOnceAndTheBurstPutsItselfAway) {
    app->Probe().service("rewarded", "earn");
    MenuMain2New& hub = *NMenuManager::Manager()->menuMain2New.Get();
    XPData& xp = app->Services().XP();
    // Adds what the level still lacks, less one. With 1200 XP in total and 200 of 500 in this
    // level, the total becomes 1499, and any gift then fills the bar.
    xp.SetXP(xp.XP() + xp.MaxXPForLevel() - xp.CurrentXPForLevel() - 1); // one short of a level
    const int level = xp.XPLevelUser();
    Watch(hub.xpRewardButton);
    ASSERT_NE(Gifts()->xpPanelLevelUpAnimation.Get(), nullptr);
    eng::Object& burst = Gifts()->xpPanelLevelUpAnimation->GetObject();
    EXPECT_FALSE(burst.ActiveSelf()) << "hidden until the level goes up";
    Gifts()->xpPanelClaimButton->Click();
    bool burstShown = false;
    // Steps frame by frame because the burst appears and vanishes within these 2.5 s; a look at
    // the end alone would miss it.
    for (float t = 0.0f; t < 2.5f; t += kFrame) {
        app->Frame(kFrame);
        // The burst must be active all the way up and past half its size, so being switched on at
        // a tiny scale does not count.
        burstShown = burstShown || (burst.ActiveInHierarchy() && burst.LocalScale().x > 0.5f);
    }
    EXPECT_TRUE(burstShown);
    EXPECT_FALSE(burst.ActiveSelf()) << "the clip's last event switches the burst off";
    // The level was read before the gift, so this expects a rise of exactly one.
    EXPECT_EQ(Gifts()->xpPanelLevelText->Value(), std::to_string(level + 1));
    EXPECT_EQ(Gifts()->xpPanelXpAmountText->Value(), "Level Up!");
}

} // namespace
} // namespace fq
