#pragma once
// The row of five crate slots. A crate picked up on a run takes the first empty slot; the player
// unlocks the crates one at a time through the supply-drop hub, which all slots share through the
// one saved unlock time. The same slots are drawn twice, on the hub and on the end-of-run screen;
// each view shows what its slot offers (add, unlock, speed up for gems, open) and its countdown,
// and a press opens the supply-drop hub on that slot. While a screen with the row shows, every
// slot is checked once a second, so a crate whose time has passed turns ready by itself.

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "state/save_enums.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

struct MenuWorld;

class SupplyDropRowManager final : public eng::Behaviour {
public:
    static constexpr int TotalAllowedSupplyDrops = 5;

    // One slot.
    struct SupplyDropData {
        int ThisIndex = -1;
        LootCrateStatus CurrentStatus = LootCrateStatus::None;
        eng::TimeSpan TimeUntilUnlock;
        std::optional<eng::DateTime> TimeWhenCrateUnlocks; // while it is or was unlocking
        std::vector<std::function<void()>> dataUpdated;

        // Sets the status, stores it and tells the views.
        void UpdateStatus(LootCrateStatus status);
        void AddListener(std::function<void()> onActionInvoke);
        void Init(int index, LootCrateStatus status);
        // Moves an unlocking slot on with the clock (kept in memory until the next stored change).
        void OnUpdate(eng::DateTime now);

    private:
        void Notify();
    };

    // One slot's view, set with the scene.
    struct SupplyDropItem {
        eng::Ref<eng::ui::Button> itemButton;
        eng::Ref<eng::ui::Text> tapUnlockTimerText, speedUpTimerText, speedUpGemsText;
        eng::Ref<eng::Object> crateObject, rarityLabel, addChestObject, unlockNowObject, speedUpObject,
            openObject;
        SupplyDropData* thisData = nullptr;

        void Init(SupplyDropData& slot, SupplyDropRowManager& owner);
        void UpdateUI();
        void OnUpdate();
        void ItemOnClick();

        SupplyDropRowManager* row = nullptr;
    };

    static SupplyDropRowManager* Instance();

    MenuWorld* world = nullptr;
    std::array<SupplyDropData, TotalAllowedSupplyDrops> data;
    std::array<SupplyDropItem, TotalAllowedSupplyDrops> supplyDropItems;
    std::array<SupplyDropItem, TotalAllowedSupplyDrops> supplyDropItemsDeathMenu;
    bool hasSetUp = false;

    void Awake() override;
    void OnDestroy() override;

    void OnShow();
    void OnHide();
    void SupplyDropCollected();
    void RefreshRow();
    void OpenReadyCrate();

    // Whether a slot's crate is unlocking or ready (only one crate unlocks at a time).
    bool AnyUnlockingOrReady() const;
    eng::DateTime Now() const;

private:
    void SetUp();
    void CheckAll();
    static eng::Routine EverySecond(SupplyDropRowManager* self);

    eng::RoutineHandle secondRoutine_;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
