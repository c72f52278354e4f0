// The crate opening in the whole game, headless: two stacked crates open last-pushed first, each
// with its own roll; a crate whose smash or reveal is cut short by closing the game is owed at
// the next start and pays exactly once, and so does a deal or gift whose reveal is cut short; the
// continue button pressed twice pays once.
#include "app/application.h"
#include "app/services/game_services.h"
#include "engine/engine.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/nmenu_manager.h"
#include "platform/temp_folder.h"
#include "shop/crates/card_reveal_manager.h"
#include "shop/crates/menu_supply_drop_opening.h"
#include "shop/crates/owed_rewards.h"
#include "shop/screen/menu_shop.h"
#include "shop/supply/menu_mystery_box.h"
#include "state/items/hoverboard_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace fq {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct CrateOpeningAppTest : ::testing::Test {
    platformtest::TempFolder folder;
    std::unique_ptr<Application> app;
    std::string remote; // flat JSON of remote values; empty: none

    // `stage`: the onboarding stage the game starts at; none: the one saved.
    void Start(std::optional<int> stage = 14) {
        app.reset();
        AppOptions options;
        options.dataDir = (folder.path / "data").string();
        options.display = Display::None;
        options.silent = true;
        options.seed = 11;
        options.assetRoot = FQ_ASSETS_DIR;
        if (!remote.empty()) {
            options.remoteFile = (folder.path / "remote.json").string();
            std::ofstream(options.remoteFile) << remote;
        }
        std::string error;
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
        SaveData::SetPlayedBefore(true);
        SaveData::SetCompletedTutorial(true);
        if (stage)
            SaveData::SetOnboardingStageInt(*stage);
        for (int i = 0; i < 600 && !NMenuManager::Manager(); ++i)
            app->Frame(kFrame);
        ASSERT_NE(NMenuManager::Manager(), nullptr);
        Step(3.5f);                           // the loading overlay
        Manager().itemsUnlockedQueue.clear(); // the first parachute's popup, seen long ago
    }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            app->Frame(kFrame);
    }
    NMenuManager& Manager() { return *NMenuManager::Manager(); }
    MenuSupplyDropOpening& Opening() { return *ScreenOf(Manager().menuSupplyDropOpening); }
    CardRevealManager& Reveal() { return *CardRevealManager::Instance; }
    static bool Shown(const eng::Ref<eng::ui::Button>& b) { return b && b->GetObject().ActiveInHierarchy(); }

    // Hits the crate until it bursts, then waits for the reveal.
    void Smash() {
        Step(1.2f); // the crate drops in
        for (int i = 0; i < 4 && Opening().currentHitsToOpen > 0; ++i) {
            ASSERT_TRUE(Shown(Opening().smashStageSmashButton));
            Opening().smashStageSmashButton->Click();
            Step(0.15f);
        }
        Step(1.3f);
        ASSERT_TRUE(Reveal().Showing());
    }
    // Opens every card one by one, then presses continue on the grid.
    void RevealAll(int extraContinuePresses = 0) {
        for (int guard = 0; guard < 20 && !Shown(Reveal().gridContinueButton); ++guard) {
            if (Shown(Reveal().cardContinueButton))
                Reveal().cardContinueButton->Click();
            Step(2.6f);
        }
        ASSERT_TRUE(Shown(Reveal().gridContinueButton));
        Reveal().gridContinueButton->Click();
        for (int i = 0; i < extraContinuePresses; ++i)
            Reveal().gridContinueButton->Click();
        Step(0.2f);
    }
    static int Paid(const std::vector<RewardCard>& cards, SupplyDropRewardType type) {
        int sum = 0;
        for (const RewardCard& c : cards)
            if (c.rewardType == type)
                sum += c.rewardAmount;
        return sum;
    }
};

TEST_F(CrateOpeningAppTest, StackedCratesOpenLastFirstEachWithItsOwnRollAndPayOnce) {
    Start();
    const int coins = SaveData::Coins();
    Manager().StackSupplyDropOpeningMenu(SupplyDropCrateRarity::Rare, "Rare_TaskReward", false);
    Manager().StackSupplyDropOpeningMenu(SupplyDropCrateRarity::Legendary, "DefeatedBoss", false);
    EXPECT_EQ(SaveData::QueuedRareCrates(), 1);
    EXPECT_EQ(SaveData::QueuedLegendaryCrates(), 1);
    Manager().ShowMenuTopOfStack();

    EXPECT_EQ(Opening().crateRarity, SupplyDropCrateRarity::Legendary) << "the crate pushed last opens first";
    EXPECT_EQ(Opening().currentHitsToOpen, 4);
    Smash();
    const std::vector<RewardCard> legendary = Opening().rewardsList;
    RevealAll(1); // continue pressed twice in one frame
    EXPECT_EQ(SaveData::Coins(), coins + Paid(legendary, SupplyDropRewardType::Coins));
    EXPECT_EQ(SaveData::QueuedLegendaryCrates(), 0);

    // Closing shows the screen again for the rare crate, with a roll of its own.
    ASSERT_EQ(Manager().Top(), &Opening()) << Manager().Top()->ScreenName();
    EXPECT_EQ(Opening().crateRarity, SupplyDropCrateRarity::Rare);
    EXPECT_EQ(Opening().currentHitsToOpen, 2);
    Smash();
    const std::vector<RewardCard> rare = Opening().rewardsList;
    RevealAll();
    EXPECT_EQ(SaveData::Coins(),
              coins + Paid(legendary, SupplyDropRewardType::Coins) + Paid(rare, SupplyDropRewardType::Coins));
    EXPECT_EQ(SaveData::QueuedRareCrates(), 0);
    EXPECT_NE(Manager().Top(), &Opening());
}

// The dust rises where the crate lands, not while it is still falling.
TEST_F(CrateOpeningAppTest, TheDustRisesWhenTheCrateLands) {
    Start();
    Manager().DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity::Rare, "Rare_TaskReward");
    ASSERT_EQ(Manager().Top(), &Opening());
    eng::ParticleSystem& dust = *Opening().crateFallParticles;
    Step(0.1f);
    EXPECT_FALSE(dust.IsEmitting()) << "in the air";
    EXPECT_EQ(dust.ParticleCount(), 0u);
    for (int i = 0; i < 60 && dust.ParticleCount() == 0; ++i)
        app->Frame(kFrame);
    EXPECT_GT(dust.ParticleCount(), 0u) << "landed";
}

TEST_F(CrateOpeningAppTest, ACrateCutShortByClosingTheGameIsOwedAndPaysExactlyOnce) {
    // Closed mid-smash, then mid-reveal: each time the crate is still owed, nothing was paid.
    for (bool inReveal : {false, true}) {
        SCOPED_TRACE(inReveal ? "closed during the reveal" : "closed during the smash");
        Start();
        const int coins = SaveData::Coins();
        const int gems = SaveData::Gems();
        Manager().DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity::Epic, "Epic_Gems");
        Step(1.2f);
        Opening().smashStageSmashButton->Click();
        if (inReveal)
            Smash();
        app.reset(); // the game closes

        Start();
        EXPECT_EQ(SaveData::Coins(), coins);
        EXPECT_EQ(SaveData::Gems(), gems);
        ASSERT_EQ(SaveData::QueuedEpicCrates(), 1) << "the crate is still owed";
        ASSERT_EQ(Opening().openingQueue.size(), 1u);
        EXPECT_EQ(Opening().openingQueue.back().reason, "EpicGameClosed");

        // It opens with the next crate asked for, after it.
        Manager().DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity::Rare, "Rare_Free");
        EXPECT_EQ(Opening().crateRarity, SupplyDropCrateRarity::Rare);
        Smash();
        const int rareCoins = Paid(Opening().rewardsList, SupplyDropRewardType::Coins);
        RevealAll();
        ASSERT_EQ(Manager().Top(), &Opening());
        EXPECT_EQ(Opening().crateRarity, SupplyDropCrateRarity::Epic);
        Smash();
        const int epicCoins = Paid(Opening().rewardsList, SupplyDropRewardType::Coins);
        RevealAll();
        EXPECT_EQ(SaveData::Coins(), coins + rareCoins + epicCoins);
        EXPECT_EQ(SaveData::QueuedEpicCrates(), 0);
        EXPECT_EQ(SaveData::QueuedRareCrates(), 0);

        // Paid once: a start after that owes nothing.
        app.reset();
        Start();
        EXPECT_EQ(SaveData::Coins(), coins + rareCoins + epicCoins);
        EXPECT_EQ(SaveData::QueuedEpicCrates(), 0);
        EXPECT_TRUE(Opening().openingQueue.empty());
        app.reset();
        std::filesystem::remove_all(folder.path / "data");
    }
}

// A deal card bought, or the free gift claimed, and the game closed while the reveal shows it:
// the gems spent or the gift's claim stay, and the reward is paid once, at the next start.
TEST_F(CrateOpeningAppTest, ADealOrGiftCutShortByClosingTheGameIsPaidOnceAtTheNextStart) {
    for (bool gift : {false, true}) {
        SCOPED_TRACE(gift ? "the free gift" : "a deal card");
        Start();
        MenuShop* shop = ScreenOf(Manager().menuShop);
        ASSERT_NE(shop, nullptr);
        Manager().DisplayShopMenu(ShopNavigation::NEITHER, "Test");
        Step(0.2f);
        SaveData::SetGems(1000);
        MenuShop::DealCard& card = shop->dealCards.back(); // the character card: always an item
        ASSERT_NE(card.Item(), nullptr);
        const int characterId = card.Item()->ItemId();
        const int tokens = card.Item()->Tokens();
        const int price = card.GemCost();
        const int bought = card.tokensPerPurchase;
        if (gift) {
            shop->todaysData = {5, MenuShop::FreeDealTypes::Gems};
            shop->freeDealFreeButton->Click();
        } else {
            card.buyButton->Click();
        }
        Step(0.5f);
        ASSERT_TRUE(Reveal().Showing());
        app.reset(); // the game closes during the reveal

        const int gems = gift ? 1005 : 1000 - price;
        const int paidTokens = tokens + (gift ? 0 : bought);
        for (int restart = 0; restart < 2; ++restart) {
            SCOPED_TRACE(restart == 0 ? "the next start" : "one start later");
            Start();
            EXPECT_EQ(SaveData::Gems(), gems);
            EXPECT_EQ(app->Services().Characters().GetDataForID(characterId)->Tokens(), paidTokens);
            if (gift)
                EXPECT_TRUE(SaveData::ClaimedDailyDealFree());
            else
                EXPECT_EQ(SaveData::DealClaimedAmount().back(), 1);
            EXPECT_TRUE(SaveData::OwedRewards().empty());
            app.reset();
        }
        std::filesystem::remove_all(folder.path / "data");
    }
}

// A mystery box bought in the shop: its coins are spent at once. Closed before it is opened, the
// box is opened for the player at the next start, with the box's own draw, and pays one prize;
// opened, it pays at the press and owes nothing afterwards.
TEST_F(CrateOpeningAppTest, AMysteryBoxBoughtButNotOpenedIsOpenedAtTheNextStartAndPaysOnce) {
    struct Case {
        const char* name;
        const char* remote; // the draw, held to one prize
        bool openedBeforeClosing;
        int coins, xp; // the prize
    };
    const Case cases[] = {
        {"coins, closed before the box is opened",
         R"({"MysteryBoxRarityChances": "100,0,0,0", "MysteryBoxCommonChances": "100,0,0,0,0,0,0,0,0"})",
         false, 100, 0},
        {"XP, closed before the box is opened",
         R"({"MysteryBoxRarityChances": "0,0,100,0", "MysteryBoxEpicChances": "0,0,0,0,100"})", false, 0,
         500},
        {"coins, opened before closing",
         R"({"MysteryBoxRarityChances": "100,0,0,0", "MysteryBoxCommonChances": "100,0,0,0,0,0,0,0,0"})",
         true, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remote = c.remote;
        Start();
        SaveData::SetCoins(5000);
        const int xp = app->Services().XP().XP();
        Manager().DisplayShopMenu(ShopNavigation::NEITHER, "Test");
        Step(0.2f);
        ScreenOf(Manager().menuShop)->mysteryBoxBuyButton->Click();
        MenuMysteryBox& box = *ScreenOf(Manager().menuMysteryBox);
        ASSERT_TRUE(box.IsPanelShowing());
        EXPECT_EQ(SaveData::Coins(), 4250);
        if (c.openedBeforeClosing) {
            box.openBoxButton->Click();
            ASSERT_TRUE(box.generatedReward);
            EXPECT_EQ(SaveData::Coins(), 4250 + c.coins);
        }
        app.reset(); // the game closes

        for (int restart = 0; restart < 2; ++restart) {
            SCOPED_TRACE(restart == 0 ? "the next start" : "one start later");
            Start();
            if (c.xp > 0) {
                EXPECT_EQ(app->Services().XP().XP(), xp + c.xp);
                EXPECT_GE(SaveData::Coins(), 4250) << "the coins stay spent (a level gained may pay some)";
            } else {
                EXPECT_EQ(SaveData::Coins(), 4250 + c.coins);
            }
            EXPECT_FALSE(ScreenOf(Manager().menuMysteryBox)->IsPanelShowing());
            EXPECT_EQ(SaveData::OwedMysteryBoxes(), 0);
            app.reset();
        }
        std::filesystem::remove_all(folder.path / "data");
    }
    remote.clear();
}

// A damaged save owing billions of crates: the game starts with a hundred owed.
TEST_F(CrateOpeningAppTest, AHugeSavedCountOfOwedCratesIsCutDown) {
    Start();
    SaveData::SetQueuedRareCrates(2147483647);
    app.reset();
    Start();
    EXPECT_EQ(Opening().openingQueue.size(), 100u);
    EXPECT_EQ(SaveData::QueuedRareCrates(), 100);
}

} // namespace
} // namespace fq

namespace fq {
namespace {

TEST_F(CrateOpeningAppTest, TheOnboardingCrateIsRiggedAndItsCloseGoesToTheBoards) {
    Start();
    SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Death2CrateTutorial);
    HoverboardData::Data* board = app->Services().Hoverboards().GetDataForID(0);
    ASSERT_NE(board, nullptr);
    const int coins = SaveData::Coins(), tokens = board->Tokens(), boosts = SaveData::SuperBoost();
    Manager().DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity::Epic, "Epic_Tutorial");
    EXPECT_EQ(SaveData::OnboardingStageEnum(), OnboardingTutorialStage::RiggedCrate);
    Smash();
    EXPECT_EQ(SaveData::Coins(), coins) << "nothing is paid before the reveal ends";
    RevealAll();
    EXPECT_EQ(SaveData::Coins(), coins + 3200);
    EXPECT_EQ(board->Tokens(), tokens + 20);
    EXPECT_EQ(SaveData::SuperBoost(), boosts + 1);
    // The boards' screen takes the lesson on from there.
    EXPECT_GE(SaveData::OnboardingStageInt(),
              static_cast<int>(OnboardingTutorialStage::DirectToHoverboardSelect));
    EXPECT_EQ(Manager().ScreenNames().back(), "MenuItemSelect");
}

// The game closed while the lesson's crate is smashed or revealed: its rewards (not an ordinary
// epic crate's) are paid once at the next start, and the lesson goes on to the boards' screen.
TEST_F(CrateOpeningAppTest, TheOnboardingCrateCutShortByClosingTheGamePaysTheLessonsRewardsOnce) {
    for (bool inReveal : {false, true}) {
        SCOPED_TRACE(inReveal ? "closed during the reveal" : "closed during the smash");
        Start();
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Death2CrateTutorial);
        const int coins = SaveData::Coins(), boosts = SaveData::SuperBoost(), gems = SaveData::Gems();
        const int tokens = app->Services().Hoverboards().GetDataForID(0)->Tokens();
        Manager().DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity::Epic, "Epic_Tutorial");
        Step(1.2f);
        Opening().smashStageSmashButton->Click();
        if (inReveal)
            Smash();
        app.reset(); // the game closes

        for (int restart = 0; restart < 2; ++restart) {
            SCOPED_TRACE(restart == 0 ? "the next start" : "one start later");
            Start(std::nullopt);
            EXPECT_EQ(SaveData::Coins(), coins + 3200);
            EXPECT_EQ(app->Services().Hoverboards().GetDataForID(0)->Tokens(), tokens + 20);
            EXPECT_EQ(SaveData::SuperBoost(), boosts + 1);
            EXPECT_EQ(SaveData::Gems(), gems);
            EXPECT_EQ(SaveData::QueuedEpicCrates(), 0) << "no ordinary epic crate is owed for it";
            EXPECT_TRUE(Opening().openingQueue.empty());
            EXPECT_TRUE(SaveData::OwedRewards().empty());
            EXPECT_GE(SaveData::OnboardingStageInt(),
                      static_cast<int>(OnboardingTutorialStage::DirectToHoverboardSelect));
            EXPECT_EQ(Manager().ScreenNames().back(), "MenuItemSelect");
            app.reset();
        }
        std::filesystem::remove_all(folder.path / "data");
    }
}

} // namespace
} // namespace fq

namespace fq {
namespace {

// Beside each unopened card the count of the cards that follow it, and a stack as deep as that
// count (three at most): the last card stands beside 00 and no stack.
TEST_F(CrateOpeningAppTest, TheStackBesideTheCardCountsTheCardsStillToFollow) {
    Start();
    Manager().DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity::Epic, "Epic_ShopPurchase");
    Smash();
    const int cards = static_cast<int>(Opening().rewardsList.size());
    ASSERT_GE(cards, 2);
    ASSERT_EQ(Reveal().cardsLeftStack.size(), 3u);
    for (int index = 0; index < cards; ++index) {
        SCOPED_TRACE(index);
        Step(0.4f);
        ASSERT_TRUE(Shown(Reveal().cardContinueButton));
        const int left = cards - index - 1;
        EXPECT_EQ(Reveal().cardsLeftText->Value(), fmt::format("{:02}", left));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Reveal().cardsLeftStack[static_cast<size_t>(i)]->ActiveInHierarchy(), i < left) << i;
        Reveal().cardContinueButton->Click();
        Step(2.2f);
    }
    Step(0.6f); // the grid's continue button follows after half a second
    EXPECT_TRUE(Shown(Reveal().gridContinueButton));
}

} // namespace
} // namespace fq
