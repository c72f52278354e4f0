#pragma once
// The behaviour on a hoverboard model: its effect objects (boost, slow and nitro particles and the
// boost trail, off until the rider's controller switches them) and its dissolve, which the
// selection screens set solid.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}

namespace fq {

class Hoverboard final : public eng::Behaviour {
public:
    eng::Ref<eng::Object> boostParticles, slowParticles, nitroParticles, boostTrail;

    eng::Object* GetBoostParticles() const { return boostParticles.Get(); }
    eng::Object* GetSlowParticles() const { return slowParticles.Get(); }
    eng::Object* GetNitroParticles() const { return nitroParticles.Get(); }
    eng::Object* GetBoostTrail() const { return boostTrail.Get(); }

    void RemapReferences(const eng::CopyMap& remap) override;

    void SetDissolveMaterialSolid();
    void SetDissolveMaterialTransparent();

    // The dissolve of every mesh under `board`: 0 whole, 1 gone.
    static void SetDissolve(eng::Object& board, float amount);
};

} // namespace fq
