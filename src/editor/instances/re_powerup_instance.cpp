/*
 * Shows one power-up record in the editor scene and edits it through an inspector. Input goes to
 * the record's setters, and the record's notifications come back to reload or move the model and
 * refresh the fields. Models load asynchronously: each release or new request raises m_Load, and a
 * load that finishes with an older number gives its asset back. An accepted model is placed under
 * the tile's model through the tile's delayed call, which checks the number again.
 */
#include "editor/instances/re_powerup_instance.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_gui_float_widget.h"
#include "editor/core/re_main.h"
#include "editor/core/re_material_manager.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_inspector_area.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_powerup_data.h"
#include "editor/model/re_tile_data.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/imgui/gui_items.h"
#include "run/assets/powerup_prefabs.h"

#include <imgui.h>

namespace fq {

namespace {

constexpr float kGap = 8.0f; // virtual units between the inspector's rows

// The type list of the dropdown, one per enumeration value from Random to LegendaryLootCrate.
std::vector<std::string> BuildTypeNames() {
    std::vector<std::string> names;
    for (const auto& entry : kPowerUpTypeNames)
        names.emplace_back(entry.name);
    return names;
}

} // namespace

const std::vector<std::string>& REPowerupInstance::PowerupTypeNames() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names = BuildTypeNames();
    return names;
}

REPowerupInstance::REPowerupInstance(RETileInstance& tile, std::shared_ptr<REPowerupData> data,
                                     bool clearSubscriptions)
    : RETileContentInstance(tile, std::move(data), clearSubscriptions) {
    // The position is set before the callback is attached, so this first value cannot travel back
    // to the record.
    m_PositionWidget.SetPosition(Data->Position());
    m_PositionWidget.OnPositionChanged = [this](eng::Vec3 position) { OnGUIPositionChanged(position); };
    PowerupTypeNames();
    DoUpdateGUIWidgets();
}

REPowerupInstance::~REPowerupInstance() {
    // A model still loading is dropped when it arrives (see SetMeshFromType).
    ++m_Load;
}

bool REPowerupInstance::DoDrawInspectorWindow() {
    DoDrawInspectorHeader("Powerup Inspector");
    BeginInspectorArea(this, &m_InspectorScrollVector);

    REUtility::Label("Type:");
    ImGui::SameLine();
    const int current = static_cast<int>(Data->PowType());
    // The selection is taken from the record on every draw, so a type changed elsewhere shows here
    // too.
    m_TypeDropDown.SetSelectedItemIndex(current);
    const int chosen = m_TypeDropDown.List(PowerupTypeNames());
    if (chosen != current && chosen >= 0 && chosen < static_cast<int>(PowerupTypeNames().size()))
        Data->SetPowType(static_cast<PowerUpType>(chosen));

    reui::Space(kGap);
    REUtility::Label("Spawn Chance (%):");
    ImGui::SameLine();
    // Text that does not parse as a number leaves the record's chance as it was.
    if (reui::TextArea("Spawn Chance", m_SpawnChanceStr, 46.0f))
        if (const std::optional<float> chance = ParseFieldValue(m_SpawnChanceStr))
            Data->SetSpawnChance(*chance);

    reui::Space(kGap);
    bool useGlobal = Data->UseGlobalChance();
    if (reui::Toggle("Use Global Spawn Chance", useGlobal))
        Data->SetUseGlobalChance(useGlobal);

    reui::Space(kGap);
    m_PositionWidget.OnDraw();
    reui::Space(kGap);

    if (reui::Button("Remove Powerup from Tile"))
        TileParent->RemoveFromTile(*this);

    return EndInspectorArea(&m_InspectorScrollVector);
}

std::string REPowerupInstance::DoGetHeirarchyName() {
    return "Powerup: " + EnumNamesOf(PowerUpType{}).NameOrNumber(Data->PowType());
}

void REPowerupInstance::DoUpdateGUIWidgets() {
    m_TypeDropDown.SetSelectedItemIndex(static_cast<int>(Data->PowType()));
    m_PositionWidget.SetPosition(Data->Position());
    m_PositionWidget.UpdateStrings();
    m_SpawnChanceStr = FormatFieldValue(Data->SpawnChance());
}

void REPowerupInstance::DoAddToScene(eng::Object* /*parent*/, eng::Vec3 /*position*/) {
    // Both arguments are ignored: the position comes from the record and the parent from the tile.
    // The flag stays up even for a type without a model, so that later record changes still reach
    // the view.
    m_InScene = true;
    SetMeshFromType(Data->PowType());
    REBaseInstance::DoAddToScene(nullptr, Data->Position());
}

void REPowerupInstance::DoSetPosition(eng::Vec3 position) {
    // Without a model this does nothing. No position is lost, since a model that arrives later
    // takes the record's position once it is parented.
    if (eng::Object* mesh = PowerupMesh.Get())
        mesh->SetLocalPosition(position);
}

void REPowerupInstance::DoRemoveFromScene() {
    m_InScene = false;
    ReleaseModel();
}

// Can be called repeatedly, with or without a model. It needs assetReference to still name the old
// asset, so a new reference may be assigned only afterwards.
void REPowerupInstance::ReleaseModel() {
    ++m_Load; // a model still on its way is not wanted any more
    if (eng::Object* mesh = PowerupMesh.Get(); mesh && !mesh->PendingDestroy())
        mesh->GetScene().Destroy(*mesh);
    PowerupMesh = nullptr;
    // The flag is set only once a load has been accepted. For a load still on its way nothing is
    // released here; its callback does that when it finds the number changed.
    if (m_HoldsAsset && assetReference && m_Assets)
        m_Assets->Release(*assetReference);
    m_HoldsAsset = false;
    m_PolyCount = 0;
}

void REPowerupInstance::DoRefreshPositions() {
    REBaseInstance::DoRefreshPositions();
}

eng::Vec3 REPowerupInstance::DoGetWorldPosition() {
    if (eng::Object* mesh = PowerupMesh.Get())
        return mesh->Position();
    return eng::Vec3(0.0f);
}

void REPowerupInstance::SetMeshFromType(PowerUpType type) {
    ReleaseModel();
    REMain* editor = REMain::Instance;
    if (!editor || !editor->powerupPrefabs)
        return;
    assetReference = editor->powerupPrefabs->GetPowerupGameObject(type);
    if (!assetReference)
        return; // a type without a model (SpecialItem)
    // Taken after ReleaseModel has raised the counter. If this request gets 5 and another type is
    // chosen before it finishes, m_Load becomes 6, and the callback holding 5 releases its asset.
    const uint64_t load = m_Load;
    std::weak_ptr<REBaseInstance> self = weak_from_this();
    eng::AssetStore& assets = editor->GetEngine().Assets();
    const AssetReference reference = assetReference;
    // The callback holds the view weakly, so a pending load does not keep a removed power-up
    // alive.
    assets.LoadAsync(*reference, [self, load, reference, &assets](eng::ModelAsset* asset) {
        if (!asset)
            return;
        auto owner = std::static_pointer_cast<REPowerupInstance>(self.lock());
        // The instance went away, or asked for another model (or none) meanwhile.
        if (!owner || owner->m_Load != load || owner->assetReference != reference || !REMain::Instance) {
            assets.Release(asset);
            return;
        }
        owner->m_HoldsAsset = true;
        owner->m_Assets = &assets;
        eng::Object& model = assets.Instantiate(*asset, REMain::Instance->GetScene());
        owner->OnModelLoaded(load, model);
    });
}

void REPowerupInstance::OnModelLoaded(uint64_t load, eng::Object& model) {
    PowerupMesh = &model;
    REMaterialManager::SetAllChildRenderersBasic(&model, true);
    REUtility::ApplyMeshCollidersToGameObject(&model);
    REUtility::ApplyMouseSelectorsToGameObject(&model, shared_from_this());
    m_PolyCount = REUtility::CalculateObjectTriangleCount(&model);
    // Under the tile's model: now when it is there, else once it has loaded.
    std::weak_ptr<REBaseInstance> self = weak_from_this();
    // The tile's model may come much later, and this model may have been replaced by then, so the
    // load number is compared a second time.
    TileParent->DelayedCall([self, load] {
        auto owner = std::static_pointer_cast<REPowerupInstance>(self.lock());
        if (!owner || owner->m_Load != load)
            return;
        if (eng::Object* mesh = owner->PowerupMesh.Get()) {
            mesh->SetParent(owner->TileParent->GetCurrentTransform(), false);
            // The position is local to the tile's model, so it is applied after parenting. Reading
            // it from the record now picks up edits made during the wait.
            owner->DoSetPosition(owner->Data->Position());
        }
    });
}

// The record's changes refresh the model and the fields while the power-up is placed, with or
// without a model: a SpecialItem (no model) changed to another type gets its model at once.
void REPowerupInstance::OnTypeChanged(PowerUpType type) {
    // While not placed, only the tile is marked dirty; DoAddToScene later loads whatever type the
    // record then holds.
    if (m_InScene) {
        SetMeshFromType(type);
        DoUpdateGUIWidgets();
    }
    TileParent->DoSetDirty();
}

void REPowerupInstance::OnSpawnChanceChanged(float /*chance*/) {
    if (m_InScene)
        DoUpdateGUIWidgets();
    TileParent->DoSetDirty();
}

void REPowerupInstance::OnPositionChanged(eng::Vec3 position) {
    if (m_InScene) {
        DoSetPosition(position);
        DoUpdateGUIWidgets();
    }
    TileParent->DoSetDirty();
}

void REPowerupInstance::OnUseGlobalSpawnChanged(bool /*useGlobal*/) {
    if (m_InScene)
        DoUpdateGUIWidgets();
    TileParent->DoSetDirty();
}

void REPowerupInstance::OnGUIPositionChanged(eng::Vec3 position) {
    // Only the record is written. The model moves when OnPositionChanged comes back, so edits from
    // the fields and from elsewhere take the same path.
    Data->SetPosition(position);
}

} // namespace fq
