#pragma once
// The item-unlocked popups: a character, a hoverboard, a parachute or a gun has just been
// unlocked. Each shows the item turning in its 3D preview and reveals the title, the name and
// the ability stars one after another, then offers play (equip the item and go straight into a
// run) and close. Popups queued during a run show one after another, each close revealing the
// next. The gun popup also carries the onboarding's gun step: there it offers only play, which
// restarts straight into the next run.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"
#include "state/items/unlock_screens.h"

#include <vector>

namespace eng::ui {
class Button;
class Text;
} // namespace eng::ui

namespace fq {

class ItemDataBase;
class CharacterRecord;
class HoverboardRecord;
class ParachuteRecord;
class WeaponRecord;
class RenderTexCamManager;

// What the four popups share; each kind says how its item is previewed and stored.
class ItemUnlockedPopup : public IMenu {
public:
    // --- set with the scene ---
    eng::Ref<eng::ui::Button> playButton;
    eng::Ref<eng::ui::Button> closeButton;
    eng::Ref<eng::ui::Text> nameLabel;
    eng::Ref<RenderTexCamManager> renderManager;
    std::vector<eng::Ref<eng::Object>> abilityStarsArray;
    std::vector<eng::Ref<eng::Object>> abilityStarsBackArray;
    std::vector<eng::Ref<eng::Object>> abilityStarsInactiveArray;
    eng::Ref<eng::Object> titleObject;

    // --- state ---
    bool animating = false;
    bool hidePlayButton = false;

    void Start() override;
    void Show(bool animate) override;
    void OnBackButtonPressed() override;

    virtual void PlayOnClick();
    virtual void CloseOnClick();
    void CheckQueueHide(bool playGame);

    // The item presented; null before one is set.
    virtual ItemDataBase* Item() const = 0;
    virtual ItemMenuType Kind() const = 0;

protected:
    virtual const char* PageView() const = 0;
    // Starts the preview of the item's model.
    virtual void StartPreview();
    // Where the copy stands; the default place unless a kind says otherwise.
    virtual eng::Vec3 PreviewPosition() const { return eng::Vec3(0.0f); }
    virtual eng::Quat PreviewRotation() const { return eng::Quat(1, 0, 0, 0); }
    // The direction the preview camera looks along, at the model, and the share of the picture
    // the model fills.
    virtual eng::Vec3 PreviewView() const { return eng::Vec3(0.0f, -0.3f, 1.0f); }
    virtual float PreviewFill() const { return 0.85f; }
    // Step 7 of the reveal: the kinds that end the reveal differently return true.
    virtual bool FinishRevealEarly() { return false; }

    eng::Routine Reveal();
    void SetShownButton(const eng::Ref<eng::ui::Button>& button, bool shown);
    bool ButtonShown(const eng::Ref<eng::ui::Button>& button) const;

    std::vector<eng::Subscription> subscriptions_;
};

class MenuCharacterUnlocked final : public ItemUnlockedPopup {
public:
    CharacterRecord* unlockedCharacter = nullptr;
    void SetCharacterData(CharacterRecord* charData, bool hidePlay);
    ItemDataBase* Item() const override;
    ItemMenuType Kind() const override { return ItemMenuType::Character; }
    const char* ScreenName() const override { return "MenuCharacterUnlocked"; }

protected:
    const char* PageView() const override { return "Character_Unlocked_Menu"; }
    eng::Vec3 PreviewView() const override;
    float PreviewFill() const override { return 1.0f; }
};

class MenuHoverboardUnlocked final : public ItemUnlockedPopup {
public:
    HoverboardRecord* unlockedHoverboard = nullptr;
    void SetHoverboardData(HoverboardRecord* hoverboardData, bool hidePlay);
    ItemDataBase* Item() const override;
    ItemMenuType Kind() const override { return ItemMenuType::Hoverboard; }
    const char* ScreenName() const override { return "MenuHoverboardUnlocked"; }

protected:
    const char* PageView() const override { return "Hoverboard_Unlocked_Menu"; }
    void StartPreview() override;
    eng::Vec3 PreviewView() const override;
};

class MenuParachuteUnlocked final : public ItemUnlockedPopup {
public:
    ParachuteRecord* unlockedParachute = nullptr;
    void SetParachuteData(ParachuteRecord* parachuteData, bool hidePlay);
    ItemDataBase* Item() const override;
    ItemMenuType Kind() const override { return ItemMenuType::Parachute; }
    const char* ScreenName() const override { return "MenuParachuteUnlocked"; }

protected:
    const char* PageView() const override { return "Parachute_Unlocked_Menu"; }
    eng::Quat PreviewRotation() const override;
};

class MenuWeaponUnlocked final : public ItemUnlockedPopup {
public:
    WeaponRecord* unlockedWeapon = nullptr;
    void SetWeaponData(WeaponRecord* weaponData, bool hidePlay);
    ItemDataBase* Item() const override;
    ItemMenuType Kind() const override { return ItemMenuType::Weapon; }
    const char* ScreenName() const override { return "MenuWeaponUnlocked"; }

    void Show(bool animate) override;
    void OnBackButtonPressed() override;
    void PlayOnClick() override;
    void CloseOnClick() override;

protected:
    const char* PageView() const override { return "Weapon_Unlocked_Menu"; }
    void StartPreview() override;
    eng::Vec3 PreviewView() const override;
    float PreviewFill() const override { return 0.95f; }
    bool FinishRevealEarly() override;
};

} // namespace fq
