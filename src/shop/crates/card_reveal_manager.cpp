/*
 * Reveals a list of rewards one card at a time, then lays them all out in a grid. SetUp must come
 * before Show, which starts the entry routine; a click on the continue button then fills and flips
 * the card, and CheckNextStep either brings in the next one or moves on to the grid.
 * currentCardIndex ties these steps together, and the timed ones run as routines that the fast
 * forward and skip buttons cut short. Hide closes the panel and runs the finishing action given to
 * SetUp.
 */
#include "shop/crates/card_reveal_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/items/sprite_manager.h"
#include "menus/widgets/star_row.h"
#include "services/audio/game_audio_controller.h"
#include "shop/crates/crate_animators.h"
#include "state/save_data.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace fq {

CardRevealManager* CardRevealManager::Instance = nullptr;

namespace {

void SetFace(const eng::Ref<eng::ui::Image>& image, eng::Rgba8 colour) {
    // A colour of 0 counts as not set and leaves the present box alone.
    if (eng::ui::Image* i = image.Get(); i && colour != 0)
        i->SetBox(eng::ui::theme::ButtonBox(colour, 22.0f));
}
void SetPicture(const eng::Ref<eng::ui::Image>& image, const std::string& picture) {
    // An empty name keeps the picture that the image already shows, so a sprite left unset does
    // not blank the card.
    if (eng::ui::Image* i = image.Get(); i && !picture.empty())
        i->SetPicture(picture);
}

const char* TypeText(SupplyDropRewardType type) {
    switch (type) {
    case SupplyDropRewardType::Coins:
        return "Coins";
    case SupplyDropRewardType::Gems:
        return "Gems";
    case SupplyDropRewardType::Gun:
        return "Gun Token";
    case SupplyDropRewardType::Hoverboard:
        return "Hoverboard Token";
    case SupplyDropRewardType::Character:
        return "Character Token";
    case SupplyDropRewardType::Ammo:
        return "Ammo";
    case SupplyDropRewardType::XP:
        return "XP";
    case SupplyDropRewardType::SuperBoost:
        return "Super Boost";
    case SupplyDropRewardType::ScoreMultiplier:
        return "Score Multiplier";
    }
    // Reached only by a value outside the cases above.
    return "";
}

} // namespace

void CardRevealManager::Awake() {
    // The last manager to awake takes the shared pointer.
    Instance = this;
}

void CardRevealManager::OnDestroy() {
    // Clears the pointer only while it is still this object's, so that destroying an older manager
    // does not drop a newer one that has taken over.
    if (Instance == this)
        Instance = nullptr;
    // The click handlers capture this, so they are released along with the manager.
    subscriptions_.clear();
}

void CardRevealManager::Start() {
    // Ties a button to a member handler and skips a button that is not assigned, so a scene may
    // leave some of them out.
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (CardRevealManager::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(cardContinueButton, &CardRevealManager::OpenCardOnClick);
    bind(cardFastForwardButton, &CardRevealManager::FastForwardOnClick);
    bind(cardSkipButton, &CardRevealManager::SkipOnClick);
    bind(gridContinueButton, &CardRevealManager::Hide);
}

bool CardRevealManager::Showing() const {
    const eng::Object* p = panel.Get();
    // Looks at the whole hierarchy: a panel under an inactive parent does not count as showing.
    return p && p->ActiveInHierarchy();
}

// Takes its own copy of the rewards and goes back to the first card, but touches no widget; Show
// does that.
void CardRevealManager::SetUp(bool skipEnabled, std::function<void()> onFinished,
                              const std::vector<RewardCard>& rewards) {
    isSkipEnabled = skipEnabled;
    onFinishedAction = std::move(onFinished);
    currentCardIndex = 0;
    rewardsList.clear();
    rewardsList = rewards;
}

void CardRevealManager::SetTrigger(const char* trigger) {
    if (LootCardAnimator* animator = lootCardAnimator.Get())
        animator->SetTrigger(trigger);
}

void CardRevealManager::Show() {
    // Hide turns this object off, so it has to be on again before the entry routine below sets its
    // trigger.
    if (LootCardAnimator* animator = lootCardAnimator.Get())
        animator->GetObject().SetActive(true);
    eng::SetActive(openingStage, true);
    eng::SetActive(gridStage, false);
    // Stays off until ExitRoutine turns it on, some time after the grid is filled.
    eng::SetActive(gridContinueButton, false);
    eng::SetActive(panel, true);
    eng::SetActive(rewardAmountText, false);
    eng::SetActive(rewardRarityText, false);
    eng::SetActive(rewardTypeText, false);
    eng::SetActive(cardFastForwardButton, false);
    eng::SetActive(cardSkipButton, false);
    eng::SetActive(cardFlippedStarburst, false);
    StartRoutine(CardEntryRoutine(this));
}

// Brings in the next face-down card. The continue button is off until the wait ends, so a card
// can't be opened while it is still entering.
eng::Routine CardRevealManager::CardEntryRoutine(CardRevealManager* self) {
    eng::SetActive(self->cardCanvasObject, false);
    eng::SetActive(self->cardFastForwardButton, false);
    eng::SetActive(self->cardContinueButton, false);
    self->SetTrigger(CardEnter);
    // Leaves out the card now entering: with 5 rewards and index 0 this is 4, shown as "04". An
    // empty list gives -1, which the text raises to "00".
    const int left = static_cast<int>(self->rewardsList.size()) - self->currentCardIndex - 1;
    SetText(self->cardsLeftText, fmt::format("{:02}", std::max(left, 0)));
    // The stack is as deep as the cards still to come (three at most): none once the last is up.
    for (size_t i = 0; i < self->cardsLeftStack.size(); ++i)
        eng::SetActive(self->cardsLeftStack[i], static_cast<int>(i) < left);
    co_await eng::WaitRealSeconds{0.35f};
    eng::SetActive(self->cardContinueButton, true);
    if (self->isSkipEnabled)
        eng::SetActive(self->cardSkipButton, true);
}

std::string CardRevealManager::PictureOf(const RewardCard& card, bool small) const {
    // A card with an item shows the item's own picture, its type's token while it has none.
    if (const ItemDataBase* item = card.Item()) {
        // The kind follows from which item data the card carries, not from rewardType, and a card
        // with neither weapon nor hoverboard data counts as a character.
        const ItemMenuType kind = card.rewardWeaponData       ? ItemMenuType::Weapon
                                  : card.rewardHoverboardData ? ItemMenuType::Hoverboard
                                                              : ItemMenuType::Character;
        const std::string& token = kind == ItemMenuType::Weapon       ? gunTokenSprite
                                   : kind == ItemMenuType::Hoverboard ? boardTokenSprite
                                                                      : characterTokenSprite;
        std::string picture = SpriteManager::ItemSpriteOr(kind, item->ItemId(), token);
        // Only characters have a separate small form; the picture found above is handed on as the
        // fallback for a missing head.
        if (small && kind == ItemMenuType::Character)
            return SpriteManager::CharHeadSpriteOr(item->ItemId(), std::move(picture));
        return picture;
    }
    // Without an item the reward type alone decides.
    switch (card.rewardType) {
    case SupplyDropRewardType::Coins:
        return coinsSprite;
    case SupplyDropRewardType::Gems:
        return gemsSprite;
    case SupplyDropRewardType::Gun:
        return gunTokenSprite;
    case SupplyDropRewardType::Hoverboard:
        return boardTokenSprite;
    case SupplyDropRewardType::Character:
        return characterTokenSprite;
    case SupplyDropRewardType::Ammo:
        return ammoSprite;
    case SupplyDropRewardType::XP:
        return xpSprite;
    case SupplyDropRewardType::SuperBoost:
        return superBoostSprite;
    case SupplyDropRewardType::ScoreMultiplier:
        return scoreMultiSprite;
    }
    return "";
}

// Fills the waiting card, advances the index and starts the flip. The widgets are shared by all
// cards, so whatever the previous one may have changed is reset before the new values go in.
void CardRevealManager::OpenCardOnClick() {
    if (currentCardIndex < 0 || currentCardIndex >= static_cast<int>(rewardsList.size()))
        return; // nothing left to open: the grid follows the last card
    // Turned off at once so that another press can't open the following card during this reveal;
    // the next entry routine turns it back on.
    eng::SetActive(cardContinueButton, false);
    if (isSkipEnabled) {
        eng::SetActive(cardFastForwardButton, true);
        eng::SetActive(cardSkipButton, true);
    }
    GameAudioController::PlaySupplyDropCardTap();
    const RewardCard card = rewardsList[static_cast<size_t>(currentCardIndex)];

    eng::SetActive(rewardLevelProgressSlider, true);
    eng::SetActive(rewardNameHolder, true);
    eng::SetActive(rewardLevelText, true);
    // These three get their words below but stay hidden until ShowNextCard has waited for the
    // flip, so the reward isn't given away early.
    eng::SetActive(rewardAmountText, false);
    eng::SetActive(rewardRarityText, false);
    eng::SetActive(rewardTypeText, false);
    eng::SetActive(rewardUpgradeReady, false);
    // Starts from no stars, which is what a card without an item, or with a negative star count,
    // keeps.
    ShowStars(rewardAbilityStars, rewardAbilityStarsBack, 0, 0);

    auto fill = [this](eng::Rgba8 colour) {
        if (eng::ui::Image* f = rewardSliderFillImage.Get(); f && colour != 0)
            f->SetBox(eng::ui::theme::FillBox(colour, 26.0f));
    };
    switch (card.rewardRarity) {
    // A reward without rarity has no level to show, so its bar, name and level are hidden.
    case Rarity::NONE:
        SetFace(cardBackground, genericCardBackground);
        SetText(rewardRarityText, "");
        eng::SetActive(rewardLevelProgressSlider, false);
        eng::SetActive(rewardNameHolder, false);
        eng::SetActive(rewardLevelText, false);
        break;
    case Rarity::COMMON:
        SetFace(cardBackground, commonCardBackground);
        fill(commonFillBar);
        SetText(rewardRarityText, "<color=#40FF4D>COMMON!");
        break;
    case Rarity::RARE:
        SetFace(cardBackground, rareCardBackground);
        fill(rareFillBar);
        SetText(rewardRarityText, "<color=#1770CE>RARE!");
        break;
    case Rarity::EPIC:
        SetFace(cardBackground, epicCardBackground);
        fill(epicFillBar);
        SetText(rewardRarityText, "<color=#F26DFF>EPIC!");
        break;
    default:
        break;
    }
    SetText(rewardTypeText, TypeText(card.rewardType));
    SetPicture(rewardImage, PictureOf(card));

    if (ItemDataBase* item = card.Item()) {
        // Replaces the type text set above: an item card shows the item's name in both places.
        SetText(rewardTypeText, item->Name());
        SetText(rewardNameText, item->Name());
        SetText(rewardLevelText, std::to_string(item->Level()));
        const int current = item->Tokens();
        const int max = item->TokensToUpgradeLevel();
        const bool upgrade = item->CanPotentiallyUpgrade(card.rewardAmount);
        const int stars = item->StarRating(), maxStars = item->MaxStarRating();
        if (stars >= 0 && maxStars >= 0)
            ShowStars(rewardAbilityStars, rewardAbilityStarsBack, stars, maxStars);
        // A negative token count means no progress to show, so neither the bar nor its animation
        // starts.
        if (current >= 0) {
            SetText(rewardLevelProgressText, fmt::format("{0}/{1}", current, max));
            // With no upgrade cost left to divide by, the bar is drawn full. Otherwise 30 of 40
            // fills 0.75, and counts beyond the cost stop at 1.
            if (eng::ui::Image* f = rewardSliderFillImage.Get())
                f->fillAmount = max > 0 ? std::clamp(static_cast<float>(current) / max, 0.0f, 1.0f) : 1.0f;
            // The bar first shows the count without the reward; the animation then adds
            // rewardAmount to it.
            SetStep(IAnimateProgressRoutine, AnimateProgress(this, current, max, card.rewardAmount, upgrade));
        }
    }
    SetText(rewardAmountText, fmt::format("+{0}", card.rewardAmount));

    // Advanced before the reveal starts, because CheckNextStep reads the index as that of the next
    // card, whether it is reached at the end of the reveal or by fast forward.
    ++currentCardIndex;
    SetStep(IShowNextCardRoutine, ShowNextCard(this, card.rewardRarity));
}

void CardRevealManager::SetStep(eng::RoutineHandle& handle, eng::Routine routine) {
    // The step held in this handle is stopped first, so two runs of the same animation never write
    // to the same widgets.
    StopRoutine(handle);
    handle = StartRoutine(std::move(routine));
}

int CardRevealManager::AnimatedCount(int current, int amount, float t) {
    const float u = std::clamp(t, 0.0f, 1.0f);
    // With current 10 and amount 5, t 0.5 gives 12.5, which rounds to the even 12. The limit on t
    // makes the final value exactly 15, however far the last frame overshoots.
    return eng::RoundHalfEvenToInt(static_cast<double>(current) + static_cast<double>(amount) * u);
}

// Counts the tokens up in about a quarter of a second of unscaled time, so the game's time scale
// does not affect it.
eng::Routine CardRevealManager::AnimateProgress(CardRevealManager* self, int current, int max, int amount,
                                                bool upgrade) {
    co_await eng::WaitRealSeconds{waitZeroPointTwoFive};
    float t = 0.0f;
    while (true) {
        // Tested before the step, so the pass that takes t past 1 still writes the full count.
        // With frames of 0.1 seconds, t runs 0.4, 0.8, 1.2 and 10 plus 5 shows 12, 14, 15.
        if (t >= 1.0f)
            break;
        t += 4.0f * self->Time().unscaledDeltaTime;
        const int shown = AnimatedCount(current, amount, t);
        SetText(self->rewardLevelProgressText, fmt::format("{0}/{1}", shown, max));
        if (eng::ui::Image* f = self->rewardSliderFillImage.Get())
            f->fillAmount = max > 0 ? std::clamp(static_cast<float>(shown) / max, 0.0f, 1.0f) : 1.0f;
        co_await eng::NextFrame{};
    }
    // Comes after the loop so that the upgrade mark appears only once the bar has reached its
    // final count.
    if (upgrade)
        eng::SetActive(self->rewardUpgradeReady, true);
}

// Plays one reveal from flip to exit, then hands over to CheckNextStep. The sound and the texts
// wait until the flip has had its time.
eng::Routine CardRevealManager::ShowNextCard(CardRevealManager* self, Rarity rarity) {
    // The entry routine hid the card's canvas, so it has to be shown for the flip.
    eng::SetActive(self->cardCanvasObject, true);
    self->SetTrigger(CardFlip);
    co_await eng::WaitRealSeconds{waitZeroPointTwoFive};
    switch (rarity) {
    case Rarity::NONE:
        GameAudioController::PlaySupplyDropConsumableReveal();
        break;
    case Rarity::COMMON:
        GameAudioController::PlaySupplyDropCommonReveal();
        break;
    case Rarity::RARE:
        GameAudioController::PlaySupplyDropRareReveal();
        break;
    case Rarity::EPIC:
        GameAudioController::PlaySupplyDropEpicReveal();
        break;
    default:
        break;
    }
    eng::SetActive(self->cardFlippedStarburst, true);
    eng::SetActive(self->rewardAmountText, true);
    eng::SetActive(self->rewardRarityText, true);
    eng::SetActive(self->rewardTypeText, true);
    // Time to read the card before it leaves.
    co_await eng::WaitRealSeconds{1.5f};
    self->SetTrigger(CardExit);
    co_await eng::WaitRealSeconds{waitZeroPointTwoFive};
    self->CheckNextStep();
}

void CardRevealManager::CheckNextStep() {
    eng::SetActive(cardFlippedStarburst, false);
    eng::SetActive(rewardAmountText, false);
    eng::SetActive(rewardRarityText, false);
    eng::SetActive(rewardTypeText, false);
    // The index already points past the opened card: after the third of 3 rewards it is 3, and the
    // grid follows.
    if (currentCardIndex < static_cast<int>(rewardsList.size()))
        StartRoutine(CardEntryRoutine(this));
    else
        SkipToGrid();
}

void CardRevealManager::FastForwardOnClick() {
    // Stops the progress and reveal steps as well as any routine without a handle, so an
    // interrupted reveal can't call CheckNextStep a second time.
    StopAllRoutines();
    IAnimateProgressRoutine = {};
    IShowNextCardRoutine = {};
    CheckNextStep();
}

// Ends just the two steps kept in handles and empties the handles; other routines go on.
void CardRevealManager::StopTracked() {
    StopRoutine(IAnimateProgressRoutine);
    StopRoutine(IShowNextCardRoutine);
    IAnimateProgressRoutine = {};
    IShowNextCardRoutine = {};
}

void CardRevealManager::SkipOnClick() {
    StopTracked();
    SkipToGrid();
}

void CardRevealManager::SkipToGrid() {
    // The grid is filled while the opening stage is still up, and the stages change over
    // afterwards.
    SetUpGridView();
    eng::SetActive(openingStage, false);
    eng::SetActive(gridStage, true);
}

void CardRevealManager::SetUpGridView() {
    // Both ways to the grid, the last card and the skip button, pass here and set this.
    SaveData::SetSupplyDropOpeningSkipEnabled(true);
    SupplyDropGridCard* proto = gridCardTemplate.Get();
    // New grid cards go under the template's parent; without a template or a parent none are made.
    eng::Object* parent = proto ? proto->GetObject().Parent() : nullptr;

    // Exactly one grid card per reward.
    const size_t count = rewardsList.size();
    // Cards from an earlier opening are reused and only the surplus is destroyed, from the back:
    // going from 5 rewards to 3 removes two.
    while (gridCardsList.size() > count) {
        if (SupplyDropGridCard* card = gridCardsList.back().Get())
            if (eng::Object* root = card->cardRootObject.Get())
                root->GetScene().Destroy(*root);
        gridCardsList.pop_back();
    }
    while (gridCardsList.size() < count && parent && makeGridCard) {
        SupplyDropGridCard* card = makeGridCard(*parent);
        // Without this exit a maker that returns nothing would keep the loop going forever; the
        // layout below copes with fewer cards than rewards.
        if (!card)
            break;
        gridCardsList.emplace_back(card);
    }

    // At least one column, since the count is divided by it.
    const int columns = std::max(1, gridColumns);
    // Rounds up: 7 rewards in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(count) + columns - 1) / columns;
    for (size_t i = 0; i < gridCardsList.size() && i < count; ++i) {
        SupplyDropGridCard* grid = gridCardsList[i].Get();
        if (!grid)
            continue;
        const RewardCard& card = rewardsList[i];
        // A reused card may have had its name hidden by a reward without rarity, so it is shown
        // again before the switch decides.
        eng::SetActive(grid->rewardNameHolder, true);
        switch (card.rewardRarity) {
        case Rarity::NONE:
            SetFace(grid->cardBackground, genericCardNoBarBackground);
            eng::SetActive(grid->rewardNameHolder, false);
            break;
        case Rarity::COMMON:
            SetFace(grid->cardBackground, commonCardNoBarBackground);
            break;
        case Rarity::RARE:
            SetFace(grid->cardBackground, rareCardNoBarBackground);
            break;
        case Rarity::EPIC:
            SetFace(grid->cardBackground, epicCardNoBarBackground);
            break;
        default:
            break;
        }
        SetPicture(grid->rewardImage, PictureOf(card, true));
        ItemDataBase* item = card.Item();
        if (item)
            SetText(grid->rewardNameText, item->Name());
        // Set both ways, so a reused card does not keep an old upgrade mark.
        eng::SetActive(grid->rewardUpgradeReady, item && item->CanPotentiallyUpgrade(card.rewardAmount));
        SetText(grid->rewardAmountText, fmt::format("+{0}", card.rewardAmount));

        // Rows of `columns`, the last one centred.
        const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
        // With 7 rewards in 3 columns the last row holds min(3, 7 - 6) = 1 card at x 0, while a
        // full row sits at -1, 0 and 1 steps.
        const int inRow = std::min(columns, static_cast<int>(count) - row * columns);
        const float x = (column - (inRow - 1) * 0.5f) * (gridCardSize.x + gridSpacing);
        // Rows are centred in the same way: 3 rows lie at -1, 0 and 1 steps of card height plus
        // spacing.
        const float y = (row - (rows - 1) * 0.5f) * (gridCardSize.y + gridSpacing);
        if (eng::Object* root = grid->cardRootObject.Get()) {
            eng::ui::theme::Place(*root, eng::Vec2(0.5f), eng::Vec2(0.5f), eng::Vec2(x, y), gridCardSize);
            root->SetActive(true);
        }
    }
    StartRoutine(ExitRoutine(this));
}

// Holds back the grid's continue button for half a second, so a press meant for the last card does
// not close the grid at once.
eng::Routine CardRevealManager::ExitRoutine(CardRevealManager* self) {
    co_await eng::WaitRealSeconds{0.5f};
    eng::SetActive(self->gridContinueButton, true);
}

void CardRevealManager::Hide() {
    // The finishing action belongs to a visible panel, so a call while it is hidden leaves the
    // action in place.
    if (!Showing())
        return;
    // Ends whatever is still waiting, so no routine changes the widgets after the panel has
    // closed.
    StopAllRoutines();
    if (LootCardAnimator* animator = lootCardAnimator.Get())
        animator->GetObject().SetActive(false);
    eng::SetActive(panel, false);
    // The action runs once: a second press in the same frame finds none.
    if (std::function<void()> finished = std::exchange(onFinishedAction, nullptr))
        finished();
}

} // namespace fq
