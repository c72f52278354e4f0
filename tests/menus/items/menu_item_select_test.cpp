/*
 * Drives the item screen through its four tabs and checks what it shows against the item records
 * and the save. The tests usually set the player's records, coins or tokens first, then bring the
 * screen up with the fixture's Open, one of the manager's openers, or a direct MakeMesh, and read
 * the widgets, the carousel's centre and SaveData back. A record or balance changed behind an open
 * screen is followed by another MakeMesh before the widgets are read again. The layout tests build
 * the canvas at a fixed size before they read rectangles.
 */
#include "engine/core/culture.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets/image.h"
#include "menus/items/items_fixture.h"
#include "menus/items/sprite_manager.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {
namespace {

using Stage = OnboardingTutorialStage;

// A family shares one carousel slot, named by its common member's id, while itemData holds the
// variant actually chosen. PrevVariationSelected numbers the places: 0 common, 1 rare, 2 epic.
// Character 6 is therefore expected as centre 0, item 6, variant 1.
TEST_F(ItemScreenTest, AnEquippedRareVariantOpensAsItselfOnItsFamilysSlot) {
    CharacterRecord& militia = *characters->GetDataForID(6); // the rare member of Chad's family {0, 6, -1}
    militia.SetUnlocked(true);
    // The choice is saved before Open, because opening is what has to find it and land on the
    // right slot and variant.
    SaveData::SetCharacterSelected(6);
    Open(ItemSelectType::Characters);

    EXPECT_EQ(carousel->centreData.actualItemID, 0);
    ASSERT_NE(screen->itemData, nullptr);
    EXPECT_EQ(screen->itemData->ItemId(), 6);
    EXPECT_EQ(screen->PrevVariationSelected, 1);
    EXPECT_EQ(screen->baseCharData, &militia); // the centre was rebuilt with the rare model
    EXPECT_TRUE(Showing(screen->rareVariant.selectedOutline));
    EXPECT_FALSE(Showing(screen->commonVariant.selectedOutline));
    EXPECT_FALSE(Showing(screen->epicVariant.variantButton)); // the family has no epic member
    // The chosen variant stands 25 units above its place (the interface's y points down).
    const auto placeOf = [](const MenuItemSelect::Variant& v) {
        return v.variantButton.Get()->GetObject().GetComponent<eng::ui::RectTransform>()->anchoredPosition;
    };
    EXPECT_FLOAT_EQ(placeOf(screen->rareVariant).y, screen->rareVariant.origPos.y - 25.0f);
    EXPECT_FLOAT_EQ(placeOf(screen->commonVariant).y, screen->commonVariant.origPos.y);
    EXPECT_EQ(TextOf(screen->nameText), militia.Name());
    EXPECT_EQ(TextOf(screen->equipText), "Equipped");

    // The common variant's button makes Chad current without moving the carousel.
    Press(screen->commonVariant.variantButton);
    // Picking a variant only changes the item on view. The save still holds 6, so the button
    // offers "Equip" for item 0 until it is pressed.
    EXPECT_EQ(screen->itemData->ItemId(), 0);
    EXPECT_EQ(TextOf(screen->equipText), "Equip");
    EXPECT_TRUE(Showing(screen->commonVariant.selectedOutline));
    Press(screen->equipButton);
    EXPECT_EQ(SaveData::CharacterSelected(), 0);
    EXPECT_EQ(TextOf(screen->equipText), "Equipped");
}

// The variant buttons show each variant's own picture and stars, greyed while it is locked; the
// progress area shows the item's token picture.
TEST_F(ItemScreenTest, VariantButtonsShowTheirVariantsPictureAndStars) {
    // Nothing unlocks character 6 here, which is what the greyscale check at the end relies on.
    Open(ItemSelectType::Characters); // Chad, of the family {0, 6, -1}
    const SpriteManager& sprites = *SpriteManager::Manager();
    // Without built pictures both sides of the comparisons below could be empty and match, so the
    // test stops here instead.
    ASSERT_FALSE(sprites.GetCharSprite(6).empty()) << "the pictures were built";
    const auto pictureOf = [](const MenuItemSelect::Variant& v) { return v.itemIcon.Get()->PictureName(); };
    EXPECT_EQ(pictureOf(screen->commonVariant), sprites.GetCharSprite(0));
    EXPECT_EQ(pictureOf(screen->rareVariant), sprites.GetCharSprite(6));
    EXPECT_EQ(screen->itemIcon.Get()->PictureName(), sprites.GetCharHeadSprite(0));
    // Each variant has six front and six back star objects, and only some are switched on: as many
    // front ones as its rating and as many back ones as its maximum. A rating of 2 out of 4 would
    // show 2 front and 4 back.
    for (const MenuItemSelect::Variant* v : {&screen->commonVariant, &screen->rareVariant}) {
        ASSERT_EQ(v->starsFront.size(), 6u);
        const auto shown = [](const std::vector<eng::Ref<eng::Object>>& stars) {
            return std::count_if(stars.begin(), stars.end(), [](const auto& s) { return Showing(s); });
        };
        EXPECT_EQ(shown(v->starsFront), v->itemData->StarRating());
        EXPECT_EQ(shown(v->starsBack), v->itemData->MaxStarRating());
    }
    EXPECT_EQ(screen->rareVariant.itemIcon.Get()->material, eng::UiMaterial::Greyscale)
        << "the rare one is locked";
}

// All six back stars are switched on for each variant, so the layout is checked at its fullest and
// not just for the ratings these boards happen to have. The pictures, stars, buttons and the
// supply drop button are then compared as rectangles.
TEST_F(ItemScreenTest, VariantButtonsShowALargePictureBesideTheirStarsClearOfEachOtherAndTheCrates) {
    Open(ItemSelectType::Hoverboards); // Hazard's family has all three variants
    const auto rectOf = [](const eng::Object& o) {
        return o.GetComponent<eng::ui::RectTransform>()->LayoutRect();
    };
    const MenuItemSelect::Variant* variants[] = {&screen->commonVariant, &screen->rareVariant,
                                                 &screen->epicVariant};
    // A 9:16 canvas, a taller one of the same width and a wider 3:4 one, so that stretching in
    // either direction is covered.
    for (const eng::Vec2 size : {eng::Vec2(540, 960), eng::Vec2(540, 1260), eng::Vec2(720, 960)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        for (const MenuItemSelect::Variant* v : variants) // as many stars as a variant can have
            for (const auto& star : v->starsBack)
                star->SetActive(true);
        eng::UiBatch batch;
        // Rectangles are read only after this build, and the stars are switched on before it, so
        // that what is measured includes all of them at this size.
        scene->Find("Canvas")->GetComponent<eng::ui::Canvas>()->Build(size, batch);
        const eng::ui::Rect crates = rectOf(screen->supplyDropButton.Get()->GetObject());
        std::vector<eng::ui::Rect> buttons;
        for (const MenuItemSelect::Variant* v : variants) {
            ASSERT_TRUE(Showing(v->variantButton));
            const eng::ui::Rect button = rectOf(v->variantButton.Get()->GetObject());
            const eng::ui::Rect picture = rectOf(v->itemIcon.Get()->GetObject());
            // The picture must be at least as tall as the button and must not begin left of it.
            EXPECT_GE(picture.size.y, button.size.y) << "the picture stands out over the button";
            EXPECT_GE(picture.min.x, button.min.x);
            EXPECT_FALSE(button.Overlaps(crates));
            // The button is compared with the ones collected so far and added afterwards, so it
            // never meets itself. Three buttons give 0 + 1 + 2 = 3 comparisons, one for each pair.
            for (const eng::ui::Rect& other : buttons)
                EXPECT_FALSE(button.Overlaps(other));
            buttons.push_back(button);
            ASSERT_EQ(v->starsBack.size(), 6u);
            for (const auto& star : v->starsBack) {
                const eng::ui::Rect r = rectOf(*star.Get());
                EXPECT_GE(r.size.x, 14.0f) << "stars large enough to count";
                EXPECT_FALSE(r.Overlaps(picture));
                // The far corner is pulled in by 0.01 so that a star ending exactly on the
                // button's edge, or past it by a rounding error, still counts as inside.
                EXPECT_TRUE(button.Contains(r.min) && button.Contains(r.Max() - eng::Vec2(0.01f)));
            }
        }
    }
}

// The back stars are forced on, whatever the item's own maximum, because a longer row is what
// could run into the tick or the button. The tick is visible without further setup, as the screen
// opens on the equipped character.
TEST_F(ItemScreenTest, TheEquippedTickAndTheEquipButtonClearAFullRowOfStars) {
    Open(ItemSelectType::Characters);
    for (const auto& star : screen->abilityStarBackArray) // as many stars as an item can have
        star->SetActive(true);
    eng::UiBatch batch;
    scene->Find("Canvas")->GetComponent<eng::ui::Canvas>()->Build(eng::Vec2(540.0f, 960.0f),
                                                                  batch); // the narrowest header
    ASSERT_TRUE(Showing(screen->equippedTick));
    const auto rectOf = [](const eng::Object& o) {
        return o.GetComponent<eng::ui::RectTransform>()->LayoutRect();
    };
    const eng::ui::Rect tick = rectOf(*screen->equippedTick.Get());
    const eng::ui::Rect equip = rectOf(screen->equipButton.Get()->GetObject());
    // A tick without width could pass the overlap checks below without proving anything.
    ASSERT_GT(tick.size.x, 0.0f);
    ASSERT_EQ(screen->abilityStarBackArray.size(), 6u);
    for (size_t i = 0; i < screen->abilityStarBackArray.size(); ++i) {
        SCOPED_TRACE(i);
        const eng::ui::Rect star = rectOf(*screen->abilityStarBackArray[i].Get());
        EXPECT_FALSE(star.Overlaps(tick));
        EXPECT_FALSE(star.Overlaps(equip));
    }
}

// Each row plants a wrong variant index, asks for an item by id and expects the slot, the current
// item and the variant index to follow from that id alone.
TEST_F(ItemScreenTest, ScrollingToAnItemFindsItsFamilyOnEveryTab) {
    // A variant index that names no member of the item's family (the gun 15 is alone in the rare
    // place) falls back to the item's own place on every tab.
    struct Case {
        ItemSelectType tab;
        int item, staleVariant;
        int centre, current, variant;
    };
    // In the second row, character 5 sits in the epic place of the family centred on 9, giving
    // centre 9, item 5, variant 2. Gun 15 has no common member to name its slot, so the slot
    // carries its own id while the variant is still 1.
    const Case cases[] = {
        {ItemSelectType::Weapons, 15, 0, 15, 15, 1},
        {ItemSelectType::Characters, 5, 0, 9, 5, 2},
        {ItemSelectType::Hoverboards, 4, 2, 3, 4, 1}, // the item asked for, not the stale variant
        {ItemSelectType::Parachutes, 3, 2, 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        Open(c.tab);
        // Planted after Open, since opening sets this index itself and would overwrite an earlier
        // value.
        screen->PrevVariationSelected = c.staleVariant;
        screen->InitScroll(c.item);
        EXPECT_EQ(carousel->centreData.actualItemID, c.centre);
        ASSERT_NE(screen->itemData, nullptr);
        EXPECT_EQ(screen->itemData->ItemId(), c.current);
        EXPECT_EQ(screen->PrevVariationSelected, c.variant);
        // Every row pushes the same screen, so it is taken off the stack before the next one.
        manager->PopMenu();
    }
}

// Walks one panel through its states: locked by level, owned but short of tokens, the exo
// character's own count, seasonal, ready to upgrade and at the top level. MakeMesh makes the given
// id current and redraws the panel, so it follows each change of level, tokens or coins.
TEST_F(ItemScreenTest, TheProgressAreaShowsTheLockTokensOrUpgradeThatApply) {
    Open(ItemSelectType::Characters);
    CharacterRecord& tank = *characters->GetDataForID(3); // unlocks at level 18
    ASSERT_EQ(tank.Def().levelToEnableSupplyDrop, 18);
    // One below the level the tank needs: 17 leaves it locked, and 18 further down is just enough.
    SetLevel(17);
    screen->MakeMesh(3);
    EXPECT_TRUE(Showing(screen->levelLockedHolder));
    EXPECT_EQ(TextOf(screen->levelLockedPreText), "Unlock at level");
    EXPECT_EQ(TextOf(screen->levelLockedText), "18");
    EXPECT_FALSE(tank.IsUnlocked());
    EXPECT_FALSE(Showing(screen->equipButton)); // no store price to show

    // The waiting entry is for character 7, not for the tank. Finding the queue empty afterwards
    // shows that it is cleared whole and not just of the item that was drawn.
    manager->QueueUnlocked(ItemMenuType::Character, 7);
    SetLevel(18);
    screen->MakeMesh(3);
    EXPECT_TRUE(tank.IsUnlocked());
    EXPECT_TRUE(manager->itemsUnlockedQueue.empty());
    EXPECT_FALSE(Showing(screen->levelLockedHolder));
    EXPECT_TRUE(Showing(screen->getWithTokensHolder)); // owned, short of tokens
    EXPECT_EQ(TextOf(screen->getWithTokensSliderText), fmt::format("0/{}", tank.TokensToUpgradeLevel()));

    // The exo character: its own token count and no equip button, whatever the level.
    SaveData::SetExoTokens(40);
    SetLevel(60);
    screen->MakeMesh(5);
    EXPECT_FALSE(characters->GetDataForID(5)->IsUnlocked());
    EXPECT_TRUE(Showing(screen->tokenCharacterDataHolder));
    EXPECT_EQ(TextOf(screen->tokenCharacterSliderText), "40/100");
    EXPECT_FALSE(Showing(screen->equipButton));
    EXPECT_TRUE(Showing(screen->variationLockedObject));

    // The seasonal items wait for their event, not for a level.
    screen->MakeMesh(11);
    EXPECT_FALSE(characters->GetDataForID(11)->IsUnlocked());
    EXPECT_EQ(TextOf(screen->levelLockedPreText), "Season Event Level");
    EXPECT_EQ(TextOf(screen->levelLockedText), "30");
    // MakeMesh looks its id up in the current tab's catalogue, so 15 means a hoverboard only after
    // this switch. The tab is set back below for the same reason, before Chad is drawn as 0.
    screen->SetCurrentSelectType(ItemSelectType::Hoverboards);
    screen->MakeMesh(15);
    EXPECT_EQ(TextOf(screen->levelLockedText), "10");
    screen->SetCurrentSelectType(ItemSelectType::Characters);

    // Enough tokens: the upgrade with its price, shining only when the coins cover it.
    CharacterRecord& chad = *characters->GetDataForID(0);
    chad.SetTokens(chad.TokensToUpgradeLevel());
    // One coin short of the price. The button is still offered, since the tokens are there, and
    // only its shine is held back; the exact price then brings the shine.
    SaveData::SetCoins(chad.GetPriceToUpgrade() - 1);
    screen->MakeMesh(0);
    EXPECT_TRUE(Showing(screen->upgradeButton));
    EXPECT_EQ(TextOf(screen->upgradeButtonText), eng::culture::FormatThousands(chad.GetPriceToUpgrade()));
    EXPECT_FALSE(Showing(screen->upgradeButtonShine));
    SaveData::SetCoins(chad.GetPriceToUpgrade());
    screen->MakeMesh(0);
    EXPECT_TRUE(Showing(screen->upgradeButtonShine));

    // The coins from the step above are left in place, so it is the top level alone that takes the
    // upgrade button away.
    chad.SetLevel(chad.MaxLevel());
    screen->MakeMesh(0);
    EXPECT_TRUE(Showing(screen->maxLevelHolder));
    EXPECT_FALSE(Showing(screen->upgradeButton));
}

// The remote value decides whether a locked item offers its equip button as a purchase: "2" shows
// it with the caption "BUY", while "1" and "3" hide it.
TEST_F(ItemScreenTest, ALockedItemsEquipButtonFollowsTheRemoteBuyType) {
    Open(ItemSelectType::Characters);
    // Far below the 18 that character 3 needs, so the item stays locked through all the cases.
    SetLevel(2);
    remoteValues.fetched = true;
    struct Case {
        const char* type;
        bool shown;
    };
    for (const Case c : {Case{"2", true}, Case{"1", false}, Case{"3", false}}) {
        SCOPED_TRACE(c.type);
        remoteValues.values["InstaBuyButtonType"] = c.type;
        // The new value is loaded first and the item drawn after it, so that each case is judged
        // by its own buy type.
        remote.ReloadData();
        screen->MakeMesh(3);
        EXPECT_EQ(Showing(screen->equipButton), c.shown);
        if (c.shown) {
            EXPECT_EQ(TextOf(screen->equipText), "BUY");
        }
    }
}

TEST_F(ItemScreenTest, AnItemWithAnUnlockNowPriceShowsItsLockAndNoPurchase) {
    // Whatever the price's currency (coins, gems, a parachute's event tokens, or none for the
    // winners' parachute), the panel offers no purchase: no equip button, no buy-now button.
    struct Case {
        ItemSelectType tab;
        int id;
    };
    const Case cases[] = {{ItemSelectType::Hoverboards, 3},
                          {ItemSelectType::Weapons, 2},
                          {ItemSelectType::Characters, 11},
                          {ItemSelectType::Parachutes, 1},
                          {ItemSelectType::Parachutes, 10}};
    // With a large balance, a hidden button cannot be put down to the player being unable to pay.
    SaveData::SetEventTokens(5000); // enough for any parachute
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The screen is never pushed in this test: choosing the tab and drawing the item is enough
        // to fill the panel.
        screen->SetCurrentSelectType(c.tab);
        screen->MakeMesh(c.id);
        // A case whose item had no such price would prove nothing about how prices are treated.
        ASSERT_TRUE(screen->itemData->Def().unlockNowPrice.has_value());
        EXPECT_FALSE(Showing(screen->equipButton));
        EXPECT_FALSE(Showing(screen->coinsGemsPurchaseNowButton));
        EXPECT_TRUE(Showing(screen->variationLockedObject));
    }
}

// The handler is called directly because the panel keeps the buy-now button hidden. The tokens of
// the test's name are the item's upgrade tokens; none are given to the board, and the purchase
// goes through without them.
TEST_F(ItemScreenTest, BuyingNowTakesThePriceAndUnlocksEvenWithoutTokens) {
    HoverboardRecord& satsuma = *hoverboards->GetDataForID(3);
    ASSERT_EQ(satsuma.Def().unlockNowPrice, 5000);
    Open(ItemSelectType::Hoverboards);
    screen->InitScroll(3);
    // One coin below the price of 5000: the balance must stay whole and the board locked.
    SaveData::SetCoins(4999);
    screen->UnlockNowOnClick();
    Frame();
    EXPECT_EQ(SaveData::Coins(), 4999);
    EXPECT_FALSE(satsuma.IsUnlocked());
    // Closes whatever message the refusal raised, so that it does not stay open over the second
    // try.
    WFMsgBox::CloseOpenMessageBox();

    SaveData::SetCoins(5000);
    // The exact price is enough and leaves 5000 - 5000 = 0. Buying also equips the board, which
    // the saved selection and the "Equipped" caption confirm.
    screen->UnlockNowOnClick();
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_TRUE(satsuma.IsUnlocked());
    EXPECT_EQ(SaveData::HoverboardSelected(), 3);
    EXPECT_EQ(TextOf(screen->equipText), "Equipped");
    EXPECT_FALSE(Showing(screen->coinsGemsPurchaseNowButton));

    // A parachute is bought with event tokens.
    manager->PopMenu();
    Open(ItemSelectType::Parachutes);
    screen->InitScroll(1);
    SaveData::SetEventTokens(450);
    screen->UnlockNowOnClick();
    // 450 - 400 leaves 50: the price comes out of the event tokens, not out of the coins.
    EXPECT_EQ(SaveData::EventTokens(), 50);
    EXPECT_TRUE(parachutes->GetDataForID(1)->IsUnlocked());
}

TEST_F(ItemScreenTest, AnUpgradeSpendsTheCoinsOnceAndShowsTheBanner) {
    CharacterRecord& chad = *characters->GetDataForID(0);
    chad.SetUnlocked(true);
    chad.SetLevel(1);
    // Follows SetLevel because the number of tokens needed belongs to the level the character is
    // on.
    chad.SetTokens(chad.TokensToUpgradeLevel());
    // Read before the press, as the record's price may be another one once the level has gone up.
    const int price = chad.GetPriceToUpgrade();
    SaveData::SetCoins(123456789);
    Open(ItemSelectType::Characters);
    // The tab's mark announces an upgrade that can be taken. It must be gone after the press,
    // which uses up the tokens.
    EXPECT_TRUE(Showing(screen->charactersExclamation));

    Press(screen->upgradeButton);
    EXPECT_EQ(SaveData::Coins(), 123456789 - price);
    EXPECT_EQ(chad.Level(), 2);
    EXPECT_TRUE(Showing(banner->panel));
    EXPECT_EQ(TextOf(banner->unlockedText), "Character Upgraded!");
    EXPECT_FALSE(Showing(screen->charactersExclamation));
    // No tokens for the next level: a further press pays nothing.
    Press(screen->upgradeButton);
    // The balance is still far above the price, so only the missing tokens can have stopped the
    // second payment.
    EXPECT_EQ(SaveData::Coins(), 123456789 - price);
    EXPECT_EQ(chad.Level(), 2);

    // Short of coins: nothing is paid or raised, and the player is told.
    chad.SetTokens(chad.TokensToUpgradeLevel());
    // The tokens have just been given, which leaves the coins as the only thing missing. The
    // redraw that follows lets the panel take up both changes before the press.
    SaveData::SetCoins(5);
    screen->MakeMesh(0);
    Press(screen->upgradeButton);
    Frame();
    EXPECT_EQ(SaveData::Coins(), 5);
    EXPECT_EQ(chad.Level(), 2);
    ASSERT_NE(box->CurrentMessage(), nullptr);
    EXPECT_EQ(box->CurrentMessage()->Title, "NOT ENOUGH COINS"); // the box shows titles in capitals
}

// The saved stage moves one step with each action: opening takes DirectToHoverboardSelect to
// HoverboardSelectForceUpgrade, the upgrade leads to ForcePlay, and play ends the lesson at
// OnboardingEnd and leaves the screen.
TEST_F(ItemScreenTest, TheOnboardingForcesTheBoardUpgradeAndThenPlay) {
    SaveData::SetOnboardingStageEnum(Stage::DirectToHoverboardSelect);
    SaveData::SetCoins(10);
    manager->DisplayHoverboardSelect();
    Frame();
    EXPECT_EQ(screen->CurrentSelectType(), ItemSelectType::Hoverboards);
    EXPECT_EQ(SaveData::OnboardingStageEnum(), Stage::HoverboardSelectForceUpgrade);
    // Swiping is closed too, so the player cannot move away from the board the lesson is about.
    EXPECT_FALSE(screen->CanSwipeScroll);
    EXPECT_TRUE(Showing(screen->onboardingUpgradeTutorialHolder));

    screen->OnBackButtonPressed(); // the way back is closed until the lesson ends
    EXPECT_EQ(manager->Top(), screen);

    // The lesson's crate has just paid the board's tokens.
    HoverboardRecord& board = *hoverboards->GetDataForID(SaveData::HoverboardSelected());
    board.SetTokens(board.TokensToUpgradeLevel());
    // The player must be too poor for the price, or the empty balance below would say nothing
    // about how the lesson charges.
    ASSERT_GT(board.GetPriceToUpgrade(), 10);
    const int level = board.Level();
    Press(screen->upgradeButton);
    // The forced upgrade goes through although the price is above 10. It takes the coins there are
    // and stops at 0 instead of refusing or going negative.
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(board.Level(), level + 1);
    EXPECT_EQ(SaveData::OnboardingStageEnum(), Stage::ForcePlay);
    EXPECT_FALSE(Showing(screen->onboardingUpgradeTutorialHolder));
    EXPECT_TRUE(Showing(screen->onboardingPlayTutorialHolder));

    Press(screen->playButton);
    EXPECT_EQ(SaveData::OnboardingStageEnum(), Stage::OnboardingEnd);
    EXPECT_NE(manager->Top(), screen);
}

// Before its tokens come, the lesson's board already shows what the forced upgrade costs, and
// the lesson's words stand clear of the card's tokens row and abilities.
TEST_F(ItemScreenTest, TheUpgradeLessonShowsItsPriceClearOfTheTokensRow) {
    SaveData::SetOnboardingStageEnum(Stage::DirectToHoverboardSelect);
    manager->DisplayHoverboardSelect();
    Frame();
    HoverboardRecord& board = *hoverboards->GetDataForID(SaveData::HoverboardSelected());
    // The board cannot be upgraded yet, so the price has to appear in the lesson's own text
    // without waiting for the tokens.
    ASSERT_FALSE(board.CanUpgrade());
    EXPECT_EQ(TextOf(screen->tutorialUpgradeCostText),
              eng::culture::FormatThousands(board.GetPriceToUpgrade()));

    eng::UiBatch batch;
    scene->Find("Canvas")->GetComponent<eng::ui::Canvas>()->Build(eng::Vec2(540.0f, 960.0f), batch);
    const auto rectOf = [](const eng::Object& o) {
        return o.GetComponent<eng::ui::RectTransform>()->LayoutRect();
    };
    eng::Object* hint = screen->onboardingUpgradeTutorialHolder->FindDeep("Hint");
    ASSERT_NE(hint, nullptr);
    const eng::ui::Rect words = rectOf(hint->GetComponentInChildren<eng::ui::Text>()->GetObject());
    // Words without height could slip through the overlap checks.
    ASSERT_GT(words.size.y, 0.0f);
    // The whole row is wanted, not just the frame within it, so the check goes up to the frame's
    // parent.
    eng::Object* tokensRow = screen->tokenFrame->GetObject().Parent();
    ASSERT_NE(tokensRow, nullptr);
    EXPECT_FALSE(words.Overlaps(rectOf(*tokensRow)));
    EXPECT_FALSE(words.Overlaps(rectOf(screen->onboardingUpgradeButton->GetObject())));
    for (const MenuItemSelect::AbilityStuff& ability : screen->abilities) {
        // Hidden abilities take no part: the words may lie where one of them would have stood.
        if (Showing(ability.abilityHolder)) {
            EXPECT_FALSE(words.Overlaps(rectOf(*ability.abilityHolder.Get())));
        }
    }
}

// Uses the manager's opener and not the fixture's Open, which switches this jump off. The same
// call is made twice: first with nothing to upgrade, when it stays on the equipped character, then
// with one board ready, when it changes the tab.
TEST_F(ItemScreenTest, TheUpgradeOpenerJumpsToTheFirstAffordableUpgrade) {
    manager->DisplayCharacterSelect();
    Frame();
    EXPECT_EQ(screen->CurrentSelectType(), ItemSelectType::Characters);
    EXPECT_EQ(screen->itemData->ItemId(), SaveData::CharacterSelected());
    manager->PopMenu();

    // No character can take an upgrade, a board can.
    HoverboardRecord& satsuma = *hoverboards->GetDataForID(3);
    satsuma.SetUnlocked(true);
    satsuma.SetTokens(satsuma.TokensToUpgradeLevel());
    // Exactly the price, so the board only just counts as affordable.
    SaveData::SetCoins(satsuma.GetPriceToUpgrade());
    manager->DisplayCharacterSelect();
    Frame();
    EXPECT_EQ(screen->CurrentSelectType(), ItemSelectType::Hoverboards);
    EXPECT_EQ(carousel->centreData.actualItemID, 3);
    EXPECT_EQ(screen->itemData->ItemId(), 3);
    EXPECT_TRUE(Showing(screen->upgradeButton));
}

} // namespace
} // namespace fq
