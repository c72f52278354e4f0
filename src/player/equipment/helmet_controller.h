#pragma once
// The magnet helmet on the character's head: shown while the magnet lasts, hiding the hair or
// hat it would clash with. A behaviour on the character model.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}

namespace fq {

struct RunWorld;

class HelmetController final : public eng::Behaviour {
public:
    explicit HelmetController(RunWorld* world = nullptr) : world_(world) {}

    eng::Ref<eng::Object> HelmetBone;
    eng::Ref<eng::Object> HatHair;      // may be absent
    eng::Ref<eng::Object> magnetHelmet; // may be absent
    bool useCustomRotation = false;
    eng::Vec3 helmetRotation{0.0f}; // Euler degrees
    eng::Vec3 helmetScale{1.0f};
    bool IsActive = false; // never set: the hair always comes back with the helmet's end
    bool IsMagnetActive = false;

    // Takes `helmet` as the magnet helmet, fitted to HelmetBone and hidden.
    void Setup(eng::Object* helmet, eng::Object* characterTransform);
    void ShowMagnetHelmet();
    void HideMagnetHelmet();

private:
    RunWorld* world_;
};

} // namespace fq
