#pragma once
// The event shop, where event tokens are spent: three parachutes from a rotation that changes
// every three days, supply crates of three rarities, an XP pack and skydiving boosts (for a gem
// or a rewarded video).

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "menus/core/imenu.h"
#include "online/events/event_race_rules.h"

#include <array>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class ParachuteRecord;
class RenderTexCamManager;

class MenuEventShop final : public IMenu {
public:
    static constexpr int kLegendaryCratePrice = 500;
    static constexpr int kEpicCratePrice = 300;
    static constexpr int kRareCratePrice = 100;
    static constexpr int kXpPrice = 50;
    static constexpr int kXpGrant = 500;

    // --- set with the scene ---
    eng::Ref<eng::ui::Button> closeButton, backButton, epicParachuteBuyButton, rareParachuteBuyButton,
        commonParachuteBuyButton, legendaryCrateBuyButton, epicCrateBuyButton, rareCrateBuyButton,
        xpBuyButton, boostVideoButton, boostBuyButton;
    eng::Ref<eng::ui::Text> timerText, epicParachuteNameText, epicParachuteCostText, rareParachuteNameText,
        rareParachuteCostText, commonParachuteNameText, commonParachuteCostText, legendaryCrateCostText,
        epicCrateCostText, rareCrateCostText, xpCostText, boosterCostText, boosterAmountText, eventTokensText;
    // The slots' pictures: each draws its parachute's model.
    eng::Ref<RenderTexCamManager> epicParachuteImage, rareParachuteImage, commonParachuteImage;
    eng::Ref<eng::Object> epicParachuteBuyBlocker, rareParachuteBuyBlocker, commonParachuteBuyBlocker;

    eng::DateTime startTime = ParachuteRotationStart();
    int parachuteRotationIndex = 0;
    ParachuteRecord* paraData = nullptr;
    std::array<std::array<int, 3>, 3> parachuteRotation = kParachuteRotation;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    // The token counter leads here; in the shop itself it has nowhere else to go.
    void EventTokensOnClick() override {}

    void EpicParachuteBuyOnClick() { BuyParachute(0); }
    void RareParachuteBuyOnClick() { BuyParachute(1); }
    void CommonParachuteBuyOnClick() { BuyParachute(2); }
    void LegendaryCrateBuyOnClick();
    void EpicCrateBuyOnClick();
    void RareCrateBuyOnClick();
    void XPBuyOnClick();
    void BoostVideoOnClick();
    void BoostBuyOnClick();
    bool CheckCanAfford(int price);
    void BoostVideoWatched();

    const char* ScreenName() const override { return "MenuEventShop"; }

private:
    void BuyParachute(int slot);
    void BuyCrate(int price, int rarity);
    void RedrawBoosts();
    void RedrawBalance();

    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
