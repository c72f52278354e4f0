#pragma once
// The screen on which a supply crate is opened. Requests (a rarity and a reason) wait on a stack,
// the last pushed opening first; each show takes the top one, rolls its rewards and lets the
// player smash the crate (2, 3 or 4 hits by rarity, or the skip button). The card reveal then
// shows the rewards; when it closes they are credited, the screen closes, and the next request,
// an item-unlocked popup or the screen below follows.
//
// Every request is counted per rarity in the saved values until its rewards are credited, so
// that a crate still waiting, or one being smashed or revealed when the game closed, is opened
// again after the next start. The count falls in the same step that credits the rewards, and
// both are written to disk at once: a crate pays once. The rewards owed by a deal or a gift
// whose reveal was cut short, or by the onboarding's crate (owed_rewards.h), are paid at the
// same restore.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "menus/core/imenu.h"
#include "shop/crates/crate_roll.h"
#include "shop/crates/reward_card.h"
#include "state/save_enums.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Camera;
class MeshRenderer;
class Object;
class ParticleSystem;
namespace ui {
class Button;
class Image;
class RawImage;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class LootCrateAnimator;

class MenuSupplyDropOpening final : public IMenu {
public:
    struct OpeningData {
        OpeningData() = default;
        OpeningData(SupplyDropCrateRarity _crateRarity, std::string _reason)
            : reason(std::move(_reason)), rarity(_crateRarity) {}
        std::string reason;
        SupplyDropCrateRarity rarity = SupplyDropCrateRarity::Rare;
    };

    std::vector<RewardCard> rewardsList;
    // --- set with the scene ---
    eng::Ref<eng::ui::Button> smashStageSmashButton;
    eng::Ref<eng::ui::Button> smashStageSkipButton;
    eng::Ref<eng::Object> smashStage;
    eng::Ref<eng::Object> smashedCrateStarburst;
    std::vector<eng::Ref<eng::Object>> smashStageDelayedEnableItems;
    bool crateAnimateHitLeft = false;
    SupplyDropCrateRarity crateRarity = SupplyDropCrateRarity::Rare;
    int baseProbabilityRoll = 0;
    int currentHitsToOpen = 0;
    std::vector<OpeningData> openingQueue; // a stack: the back is the top
    eng::Ref<eng::Camera> lootCrateRenderCamera;
    eng::TextureId myRenderTex = 0;
    eng::Ref<eng::ui::RawImage> smashStageRenderImage;
    float renderImageAspect = 0.75f; // width over height of the render image, as its fitter keeps it
    eng::Ref<LootCrateAnimator> lootCrateAnimator;
    static constexpr const char* CrateHitLeft = "HitLeft";
    static constexpr const char* CrateHitRight = "HitRight";
    static constexpr const char* CrateExplode = "Explode";
    std::vector<eng::Ref<eng::MeshRenderer>> crateRenderer;
    eng::MaterialParams rareCrateMaterial, epicCrateMaterial, legendaryCrateMaterial;
    eng::Ref<eng::ParticleSystem> crateHitParticles;
    eng::Ref<eng::ParticleSystem> crateFallParticles;
    float hitCooldown = 0.0f;
    OpeningData nextCrateOpening;

    // The crate models by rarity (hidden templates) and where the shown copy stands.
    std::array<eng::Ref<eng::Object>, 3> crateModels;
    eng::Ref<eng::Object> crateHolder;
    // What the screen shows of the crate: its name, the hits left, a white flash at the burst.
    eng::Ref<eng::ui::Text> crateNameText;
    std::vector<eng::Ref<eng::Object>> hitPips;
    eng::Ref<eng::Object> hitPipRow; // the pips stay centred whatever their count
    eng::Ref<eng::ui::Image> burstFlash;
    // The crate's burst of sparks and debris.
    eng::Ref<eng::ParticleSystem> crateBurstParticles;
    // The particles' pictures, given back to the renderer with the screen.
    std::vector<eng::TextureId> stageTextures;

    void SetCrateToOpen(SupplyDropCrateRarity _crateRarity, const std::string& _reason);
    void Show(bool animate) override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override {}
    const char* ScreenName() const override { return "MenuSupplyDropOpening"; }

    void SmashOnClick();
    void SmashSkipOnClick();
    void CloseOnClick();
    void PlayCrateFallParticles();
    void SetCrateMaterial(const eng::MaterialParams& _material);

    // An item card of `rarity` with least to most tokens, drawn as a crate draws its item cards;
    // none when the player can be given no item of that rarity.
    std::optional<RewardCard> GetPlayableReward(Rarity rarity, int least, int most);

    // Whether a crate has been taken and its rewards are not credited yet.
    bool Opening() const { return opening_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    CrateRollSources RollSources() const;
    void RestoreClosedRequests();
    void DequeueSetCrateToOpen();
    void SetRewards();
    void RewardItems();
    void ShowCrate();
    void UpdateHitPips();
    static eng::Routine DelayedEnable(MenuSupplyDropOpening* self);
    static eng::Routine CrateSmashingComplete(MenuSupplyDropOpening* self, float _startDelay);
    static eng::Routine PopWhenEmpty(MenuSupplyDropOpening* self);

    bool restored_ = false;
    bool opening_ = false;  // taken, not credited
    bool smashing_ = false; // the burst has begun
    // The onboarding's crate being opened: the owed notes of its rewards (owed_rewards.h), one a
    // card of rewardsList. Empty for every other crate.
    std::vector<int> riggedTickets_;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
