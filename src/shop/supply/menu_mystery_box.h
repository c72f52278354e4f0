#pragma once
// The mystery box: the player opens one box and wins one prize. A rarity (common, rare, epic, or
// the rare jackpot) is drawn from remote chances, then a prize from that rarity's table by its
// weights. The prize is paid at once, before it is shown, so leaving at any moment keeps it;
// many prizes offer a bonus video that pays them once or twice more. A box is owed from its
// opener until it is opened (SaveData::OwedMysteryBoxes): one the game closed on unopened is
// opened for the player at the next start, with the same draw, and paid once. A list gives the chance of
// each kind of prize. The box sits on a glow and shakes; opening it throws the lid off in a burst
// and raises the prize.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Random;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class RenderTexCamManager;
class WFRemoteConfigData;

class MenuMysteryBox final : public IMenu {
public:
    enum class BonusAllowed { None = 0, Double = 1, Triple = 2 };
    enum class MysteryBoxRarity { Common = 0, Rare = 1, Epic = 2 };
    enum class RewardType {
        Jackpot = 0,
        Coins = 1,
        Keys = 2,
        XP = 3,
        Gems = 4,
        EpicChest = 5,
        Superboost = 6,
        ScoreMultiplier = 7,
        LegendaryChest = 8,
    };

    struct Reward {
        RewardType type = RewardType::Coins;
        MysteryBoxRarity rarity = MysteryBoxRarity::Common;
        int amount = 0;
        int chance = 0; // weight in its table
        BonusAllowed bonus = BonusAllowed::None;
    };

    // One line of the prize list.
    struct RewardChanceText {
        RewardType type = RewardType::Coins;
        eng::Ref<eng::ui::Text> chanceText;
    };

    static constexpr int kJackpotCoins = 1000000;

    // --- set with the scene ---
    eng::Ref<eng::Object> openHolder, afterOpenHolder, prizeListHolder, afterBonusContinueObject,
        preBonusTapObject;
    eng::Ref<eng::ui::Button> prizeListButton, prizeListCloseButton, openBoxButton, tapToContinueButton,
        bonusButton;
    eng::Ref<eng::ui::Text> rewardAmountText, rewardRarityText, bonusModText, bonusButtonText,
        bonusButtonBadgeText, jackpotChanceText;
    std::vector<RewardChanceText> commonChancesText, rareChancesText, epicChancesText;
    // The prize's picture, and under it one picture per kind of prize (by RewardType, jackpot first).
    eng::Ref<eng::Object> prizeImage;
    std::array<eng::Ref<eng::Object>, 9> prizeSprites;
    // The box's parts, for its shake and its opening.
    eng::Ref<eng::Object> boxObject, lidObject, burstObject, glowObject;
    // The cameras that draw the 3D box's body (into boxObject's picture) and its lid (lidObject's).
    eng::Ref<RenderTexCamManager> mysteryBoxRenderCamera, lidRenderCamera;

    // --- state ---
    std::optional<Reward> generatedReward;
    bool hasAppliedBonus = false;

    MenuMysteryBox();

    const std::vector<Reward>& CommonRewardList() const { return common_; }
    const std::vector<Reward>& RareRewardList() const { return rare_; }
    const std::vector<Reward>& EpicRewardList() const { return epic_; }

    const char* ScreenName() const override { return "MenuMysteryBox"; }

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override {}

    void OpenBoxOnClick();
    void BonusButtonOnClick();
    void VideoWatched();
    void PrizeListOnClick();
    void PrizeListCloseOnClick();
    void ExitMenuOnClick();
    void DetermineReward();
    Reward DetermineRewardFromArray(const std::vector<Reward>& chanceList);
    void RewardUser();
    void SetRewardAmountText();
    std::string GetPrizeIcon() const;

    // One more box owed, flushed with whatever was taken for it.
    static void OweBox();
    // Draws and pays a prize for every box a closed game left owed, then owes none. Runs before
    // the screen's first frame, once.
    void OpenBoxesOwed();

    // --- the rules, apart from the screen ---
    static std::vector<Reward> DefaultCommonRewards();
    static std::vector<Reward> DefaultRareRewards();
    static std::vector<Reward> DefaultEpicRewards();
    // Row i takes element i of the list as its weight, or 0 when the list is shorter.
    static void ApplyChances(std::vector<Reward>& table, const std::vector<int>& chances);
    // The draw: rarity chances (common, rare, epic, jackpot, in percent), then a row by weight.
    static Reward Draw(eng::Random& random, const std::vector<float>& rarityChances,
                       const std::vector<Reward>& common, const std::vector<Reward>& rare,
                       const std::vector<Reward>& epic);
    static Reward DrawFromTable(eng::Random& random, const std::vector<Reward>& table);
    // "33%": the rarity's chance times the table's weight of that type, over 100, to 2 decimals.
    static std::string ChanceText(float rarityChance, const std::vector<Reward>& table, RewardType type);
    static std::string TypeName(RewardType type);
    static const char* IconOf(RewardType type);

private:
    const WFRemoteConfigData& Remote() const;
    void Credit(const Reward& reward);
    // Draws fresh copies of the box's body and lid for its cameras (the models load once).
    void ShowBoxModels();
    static eng::Routine OpeningRoutine(MenuMysteryBox* self);
    static eng::Routine IdleShake(MenuMysteryBox* self);

    std::vector<Reward> common_, rare_, epic_;
    eng::RoutineHandle idle_, opening_;
    eng::Ref<eng::Object> boxModel_, lidModel_; // unseen templates of the two models
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
