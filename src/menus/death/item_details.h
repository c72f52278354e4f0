#pragma once
// The details of one item on a screen: its rarity, stars, the tokens towards its next level and,
// once it has enough of them, an upgrade button priced in coins.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class ItemDataBase;
struct MenuWorld;

class ItemDetails final : public eng::Behaviour {
public:
    // --- set with the scene ---
    MenuWorld* world = nullptr;
    eng::Ref<eng::ui::Image> iconImage, rarityLabel, iconHolder, tokenSliderFill;
    std::vector<eng::Ref<eng::Object>> starsBack, starsFront;
    eng::Ref<eng::ui::Slider> tokenSlider;
    eng::Ref<eng::ui::Button> upgradeButton, supplyDropButton;
    // The colours that stand for each rarity (common, rare, epic) on the label, holder and fill.
    eng::Rgba8 commonColour = 0, rareColour = 0, epicColour = 0;
    eng::Ref<eng::ui::Text> nameText, rarityText, tokenSliderText, upgradeCostText;

    ItemDataBase* thisData = nullptr;

    void Start() override;
    void Setup(ItemDataBase* data);
    void UpgradeOnClick();
    void SupplyDropOnClick();

private:
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
