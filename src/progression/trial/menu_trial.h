#pragma once
// The character trial: for a rewarded video the player runs once with a premium set (character
// 3 on hoverboard 9 with gun 4). MenuTrialCharacter offers it; MenuTrialComplete follows the
// trial run in place of the end-of-run screen, shows how it went and offers the set for sale as
// the store's trial bundle.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "menus/core/imenu.h"

#include <string>
#include <vector>

namespace eng::ui {
class Button;
class Text;
} // namespace eng::ui

namespace fq {

class RenderTexCamManager;

// The lent set.
inline constexpr int kTrialCharacterId = 3;
inline constexpr int kTrialHoverboardId = 9;
inline constexpr int kTrialGunId = 4;
// How long a finished trial keeps the offer away, in hours.
inline constexpr double kTrialPauseHours = 24.0;

class MenuTrialCharacter final : public IMenu {
public:
    // --- set with the scene ---
    eng::Ref<eng::ui::Button> closeButton;
    eng::Ref<eng::ui::Button> tryButton;
    eng::Ref<RenderTexCamManager> renderCamManager;

    // Set by the opener: the offer stands in for a run the player asked for.
    bool FromPlayButton = false;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void TryOnClick();
    void OnVideoWatched();
    void CloseOnClick();

    const char* ScreenName() const override { return "MenuTrialCharacter"; }

private:
    std::vector<eng::Subscription> subscriptions_;
};

class MenuTrialComplete final : public IMenu {
public:
    // --- set with the scene ---
    eng::Ref<eng::ui::Button> closeButton;
    eng::Ref<eng::ui::Button> purchaseButton;
    eng::Ref<eng::ui::Text> scoreText, coinsText, xpText, purchasePriceText;
    eng::Ref<eng::Object> highscoreBanner;
    eng::Ref<RenderTexCamManager> renderCamManager;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void PurchaseOnClick();
    void CloseOnClick();

    const char* ScreenName() const override { return "MenuTrialComplete"; }

private:
    std::vector<eng::Subscription> subscriptions_;
};

// Every trial event: "TrialCharacter" with the character's name and the action.
void LogTrialAction(const MenuWorld* world, const char* action);

} // namespace fq
