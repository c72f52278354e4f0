#pragma once
// The supply-drop hub, laid over the screen it is opened from. It shows one of two windows: the
// purchase window (a rare crate that is free or costs a video, drawn from two stockpiles that
// refill with time; epic and legendary crates for gems; the odds of each) or the queued-crate
// window for one slot of the crate row (begin the timed unlock, cut it short with a video, skip
// it for gems, open the crate once it is ready). Every crate it gives goes on to the crate
// opening with its rarity and the reason it was given. It also runs the onboarding's crate
// lesson, a three-second unlock with the way pointed out step by step.

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"
#include "state/save_enums.h"

#include <vector>

namespace eng::ui {
class Button;
class Text;
} // namespace eng::ui

namespace fq {

class WFRemoteConfigData;

class MenuSupplyDropNew final : public IMenu {
public:
    // One line of the odds window.
    struct ItemInfo {
        eng::Ref<eng::ui::Text> amountText, chanceText;
        void SetText(int least, int most, int chance);
    };

    // --- set with the scene ---
    std::vector<eng::Ref<eng::Object>> queuedCrateImages;
    eng::Ref<eng::ui::Text> queueTimerText, rareCrateCountdownText, epicCrateButtonText,
        legendaryCrateButtonText, queueGemButtonText, queueGemLargeButtonText, queueNoCratesAvailableText,
        queueVideoButtonTimerText, countdownTimeReductionText, infoWindowTitleText, tutorialQueueTimerText;
    eng::Ref<eng::ui::Button> queueSkipGemsButton, queueSkipGemsLargeButton, queueSkipVideoButton,
        queueOpenCrateButton, queueBeginUnlockButton, rareFreeCrateButton, rareVideoCrateButton,
        epicCrateButton, legendaryCrateButton, rareCrateInfoButton, epicCrateInfoButton,
        legendaryCrateInfoButton, closeInfoWindow, closePurchaseWindow, closeQueueWindow,
        tutorialStartUnlockButton, tutorialOpenButton, backgroundCloseButton;
    eng::Ref<eng::Object> tutorialHolder, tutorialStepOne, tutorialStepTwo, tutorialStepThree, infoWindow,
        rareInfoHolder, epicInfoHolder, legendaryInfoHolder, purchaseCratesWindow, queuedCrateWindow,
        queueAlreadyUnlockingObject, queueButtonsHolder, queueCountdownHolder;
    ItemInfo commonCardInfo, rareCardInfo, epicCardInfo, rareGemsInfo, rareCoinsInfo, rareXpInfo,
        rareAmmoInfo, rareConsumableInfo, epicCoinsInfo, epicXpInfo, epicAmmoInfo, epicConsumablesInfo,
        legendaryCoinsInfo, legendaryXpInfo, legendaryConsumablesInfo;

    // --- state ---
    int queueGemsSkipCost = 0;
    int lootCrateDataIndex = -1;
    bool updateRareCountdown = false;
    eng::TimeSpan rareCrateCountdown, queueCrateCountdown;
    LootCrateStatus lootCrateStatus = LootCrateStatus::None;

    static MenuSupplyDropNew* Instance();

    // The remote values the hub works with.
    int MaxRareFreeStockpile() const;
    int MaxRareVideoStockpile() const;
    int RareFreeRefreshHours() const;
    int RareVideoRefreshHours() const;
    int QueueMaxTimeSkips() const;
    int QueueMaxGemSkipCost() const;
    int QueueVideoSkipTimeMinutesReduction() const;
    int EpicCrateCost() const;
    int LegendaryCrateCost() const;
    float QueueMaxWaitMinutes() const;
    // Time left until the next rare crate.
    eng::TimeSpan GetRareCrateCountdown();
    // Gem price of skipping the running unlock.
    int QueueGemsSkipCost();
    bool IsQueueCrateReady();

    const char* ScreenName() const override { return "MenuSupplyDropNew"; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    // --- handlers, also used by the hub and the shop ---
    void RareFreeOpenOnClick();
    void RareVideoOpenOnClick();
    void RareVideoOpenWatched();
    void EpicCrateBuyOnClick();
    void LegendaryCrateBuyOnClick();
    void OpenQueuedCrateOnClick();
    void SkipWithGemsOnClick();
    void QueueSkipWithVideoOnClick();
    void QueueSkipWithVideoWatched();
    void QueueStartUnlockOnClick();
    void OpenInfoWindowOnClick(SupplyDropCrateRarity rarity);
    void CloseInfoWindowOnClick();
    bool InfoWindowIsOpen(bool closeIfOpen);

    // Refills both stockpiles from the clock.
    void SetRareCrateStockpile();
    void UpdateRareCrateButtons();
    void SetSupplyDropQueueButtons();

private:
    const WFRemoteConfigData& Remote() const;
    eng::DateTime Now() const;
    bool VideoReady() const;
    bool InCrateLesson() const;
    void OpenCrate(SupplyDropCrateRarity rarity, const char* reason);
    void SetSlotStatus(int index, LootCrateStatus status);
    bool SlotInRow(int index) const;
    void LogEvent(const char* name, const char* parameter, const std::string& value);
    static eng::Routine IEnableCountdownReductionText(MenuSupplyDropNew* self);

    eng::RoutineHandle reductionFlash_;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
