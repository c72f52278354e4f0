#pragma once
// The stars that circle the character's head after a stumble: shown for a while, kept level as
// the head moves, and hidden when their time is up. A behaviour on the character model.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}

namespace fq {

class StunStarsController final : public eng::Behaviour {
public:
    static constexpr const char* HeadBoneName = "Attach.Head";
    static constexpr float SpinRate = 270; // degrees a second, of the stand-in stars

    eng::Vec3 stunStarsOffset{0.0f}; // the stars' place under the holder
    eng::Ref<eng::Object> stunStarsHolder, stunStars;
    eng::Ref<eng::Object> characterHead; // found by HeadBoneName when not set
    bool IsActive = false;
    float activeLength = 0; // seconds left

    // Makes the holder under the head and a copy of `stunStarsPrefab` in it, hidden; without a
    // template a ring of five small stars stands in.
    void SetUpStars(const eng::Object* stunStarsPrefab);
    void ShowStars(float length);
    void UpdateStars(float deltaTime);
    void HideStars();

private:
    bool spinsItself_ = false;
};

} // namespace fq
