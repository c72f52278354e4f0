#pragma once
// Loads and unloads lists of materials whose textures come from the named resources.

#include "editor/legacy/wf_smart_material.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class SceneManager;
}

namespace fq {

class LegacyResourceManager final : public eng::Behaviour {
public:
    static inline bool SimulateLoadingInEditor = true;

    std::vector<WFSmartMaterial*> ZedOdirMaterials; // set with the scene

    // The published instance, else the first one found in the loaded scenes; nullptr when none.
    static LegacyResourceManager* Instance(eng::SceneManager& scenes);

    void Awake() override { s_Instance = this; }

    static void LoadTextureList(const std::vector<WFSmartMaterial*>& texList);
    // Unloads every material, then lets go of assets that nobody holds any more.
    static void UnloadTextureList(const std::vector<WFSmartMaterial*>& texList);
    static bool IsInEditor() { return false; }
    void OnApplicationQuit() {}

private:
    static inline eng::Ref<LegacyResourceManager> s_Instance;
};

} // namespace fq
