#pragma once
// A template model loaded from the named resources on first use.

#include "engine/scene/behaviour.h"

#include <string>

namespace eng {
class ModelAsset;
}

namespace fq {

class WFSmartPrefab final : public eng::Behaviour {
public:
    const eng::ModelAsset* prefabObject = nullptr; // none until loaded
    std::string prefabName;                        // named-resource path

    const eng::ModelAsset* GetPrefab();
    void Load();
    void Unload();
    void OnDestroy() override { Unload(); }
};

} // namespace fq
