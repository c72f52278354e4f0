#pragma once
// The scene object of one power-up spawn point of a tile: the pick-up model under the tile's
// model, a row in the hierarchy, the "Powerup Inspector" and keyboard moves while selected.
// Every edit goes to the record; the record tells every instance that shows it. What it shares
// with the single coin is in re_tile_content_instance.h.
//
// Owned by its tile instance (held by std::shared_ptr, which placement and the model's click
// selectors rely on); the tile outlives it.

#include "editor/core/gui_popup.h"
#include "editor/instances/re_tile_content_instance.h"
#include "engine/core/handle.h"
#include "services/pools/asset_reference.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AssetStore;
}

namespace fq {

class REPowerupData;
class RETileInstance;

class REPowerupInstance : public RETileContentInstance<REPowerupData, IREPowerupView> {
public:
    // `clearSubscriptions` empties the record's list of views first (a freshly copied record).
    REPowerupInstance(RETileInstance& tile, std::shared_ptr<REPowerupData> data, bool clearSubscriptions);
    ~REPowerupInstance() override;

    // The power-up type names in enumeration order, as the type list shows them.
    static const std::vector<std::string>& PowerupTypeNames();

    // --- REBaseInstance ---
    RE_PLACED_INSTANCE_HOOKS;
    void DoRefreshPositions() override;

    // --- IREPowerupView ---
    void OnTypeChanged(PowerUpType type) override;
    void OnSpawnChanceChanged(float chance) override;
    void OnPositionChanged(eng::Vec3 position) override;
    void OnUseGlobalSpawnChanged(bool useGlobal) override;

    // The position field's change callback.
    void OnGUIPositionChanged(eng::Vec3 position);
    // Replaces the model with the one of `type` (loaded asynchronously).
    void SetMeshFromType(PowerUpType type);

    // The text of the spawn-chance field.
    const std::string& SpawnChanceText() const { return m_SpawnChanceStr; }

private:
    void OnModelLoaded(uint64_t load, eng::Object& model);
    // Destroys the model and gives its asset back.
    void ReleaseModel();

    GUIPopup m_TypeDropDown;
    eng::Ref<eng::Object> PowerupMesh;
    std::string m_SpawnChanceStr = "0";
    AssetReference assetReference;       // what the current model was loaded from
    uint64_t m_Load = 0;                 // the latest model request; older completions are dropped
    bool m_HoldsAsset = false;           // a load of assetReference is counted for this instance
    eng::AssetStore* m_Assets = nullptr; // the store that counts it
    bool m_InScene = false;              // placed, with or without a model (SpecialItem has none)
};

} // namespace fq
