#pragma once
// The jetpack on the character's back: a copy of the "Misc/Jetpack" resource hung from the
// back bone, shown in place of the cape while the jetpack lasts, its two flames firing with every
// jump. A behaviour on the character model.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
class AssetStore;
class Object;
class ParticleSystem;
} // namespace eng

namespace fq {

class JetpackController final : public eng::Behaviour {
public:
    static constexpr const char* ResourceName = "Misc/Jetpack";
    static constexpr const char* ModelPath = "models/items/equipment/jetpack.glb";
    static constexpr const char* BoneName = "Attach.Back";

    // Loads the jetpack model under ResourceName, for Setup to copy; false when it cannot load.
    static bool RegisterResources(eng::AssetStore& assets);

    eng::Ref<eng::Object> JetpackBone; // found by BoneName when not set
    eng::Ref<eng::ParticleSystem> leftFlame, rightFlame;
    eng::Ref<eng::Object> capeObject;    // may be absent
    eng::Ref<eng::Object> jetpackObject; // the copy, or none
    eng::Vec3 jetpackPosition{0.0f};
    eng::Vec3 jetpackRotation{0.0f}; // Euler degrees
    bool IsActive = false;

    eng::Object* GetJetpackBone();
    // Makes the hidden copy; without the resource the jetpack stays absent.
    void Setup();
    void ShowJetpack();
    void Jump();
    void HideJetpack();
    void Cleanup();
    // Hangs `rocket` from the back bone like the jetpack, hidden.
    void SetupRocket(eng::Object& rocket);

private:
    void Mount(eng::Object& object);
};

} // namespace fq
