#pragma once
// The event screens' small parts: the main menu's promotion panel of a new event, one row of the
// leaderboard, one row of the prize table and one dot of the hub's carousel indicator.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image/box_shape.h"
#include "online/events/menu_event_hub.h"

#include <string>
#include <vector>

namespace eng {
class CopyMap;
class Object;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

struct MenuWorld;

class NewEventPanel final : public eng::Behaviour {
public:
    // --- set with the scene ---
    MenuWorld* world = nullptr;
    eng::Ref<eng::ui::RectTransform> menuHolder;
    eng::Ref<eng::ui::Button> closeButton, playButton;

    void Start() override;
    // True while the panel shows (the main menu then keeps its banner away).
    bool ActiveSelf() const;
    void Show();
    void CloseOnClick();
    void PlayOnClick();

private:
    std::vector<eng::Subscription> bindings_;
};

class EventLeaderboardItem final : public eng::Behaviour {
public:
    // --- set with the scene ---
    MenuWorld* world = nullptr;
    eng::Ref<eng::ui::Image> backgroundImage;
    eng::Ref<eng::ui::Text> positionText, userNameText, userLevelText, userTimeText;
    eng::ui::BoxStyle normalBackground; // tinted with the row's colour
    eng::ui::BoxStyle meBackground;     // the player's own row, untinted

    void SetUp(int place, eng::Rgba8 colour, const std::string& userId, const std::string& userData,
               float score);
    void RemapReferences(const eng::CopyMap& remap) override;
};

class EventRewardItem final : public eng::Behaviour {
public:
    // --- set with the scene ---
    eng::Ref<eng::ui::Image> backgroundImage;
    eng::Ref<eng::Object> tokensHolder, coinsHolder, xpHolder;
    eng::Ref<eng::ui::Text> positionText, tokenAmountText, coinsAmountText, xpAmountText;

    void SetUp(int place, eng::Rgba8 colour, const MenuEventHub::Rewards& prize);
    void RemapReferences(const eng::CopyMap& remap) override;
};

class EventHubNavDots final : public eng::Behaviour {
public:
    eng::Ref<eng::Object> activeDot;

    void SetDotActive(bool active);
    void RemapReferences(const eng::CopyMap& remap) override;
};

} // namespace fq
