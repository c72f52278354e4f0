#pragma once
// The onboarding's choice of a first gun, under the level-up screen after the first onboarding
// run: two guns side by side; either choice equips that gun and restarts into the next run.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "menus/core/imenu.h"

#include <vector>

namespace eng::ui {
class Button;
class RawImage;
class Text;
} // namespace eng::ui

namespace fq {

class RenderTexCamManager;
class WeaponRecord;

class MenuWeaponOnboardingChoice final : public IMenu {
public:
    static constexpr int kOnboardingGun = 15;
    static constexpr int kStarterGun = 1;

    // --- set with the scene ---
    eng::Ref<eng::ui::Text> upperGunBoxText, upperGunButtonText, lowerGunBoxText, lowerGunButtonText;
    eng::Ref<eng::ui::Button> upperGunButton, upperGunBackgroundButton, lowerGunButton,
        lowerGunBackgroundButton;
    // The guns' pictures, drawn from their models.
    eng::Ref<RenderTexCamManager> upperGunImage, lowerGunImage;

    // --- set by Show ---
    WeaponRecord* upperWeaponData = nullptr;
    WeaponRecord* lowerWeaponData = nullptr;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    const char* ScreenName() const override { return "MenuWeaponOnboardingChoice"; }

    void UpperGunOnClick();
    void LowerGunOnClick();
    void Continue();

    // The gun ids offered on top and below for the remote value.
    static std::pair<int, int> GunsFor(int realisticWeaponOnboarding);

private:
    void Choose(WeaponRecord* gun);
    bool restarting_ = false;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
