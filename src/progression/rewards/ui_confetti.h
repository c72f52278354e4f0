#pragma once
// Confetti over a screen: paper bits of the theme's colours burst up from the bottom, tumble and
// fall out of view. Play starts a burst, Stop ends the emission, Clear takes every bit away.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <cstdint>
#include <vector>

namespace eng {
class Object;
}

namespace fq {

class UiConfetti final : public eng::Behaviour {
public:
    int pieces = 60;

    void Play();
    void Stop() { playing_ = false; }
    void Clear();
    bool IsPlaying() const { return playing_; }

    void Update() override;

private:
    struct Bit {
        eng::Ref<eng::Object> object;
        eng::Vec2 position{0.0f};
        eng::Vec2 velocity{0.0f};
        float angle = 0.0f;
        float spin = 0.0f;
    };
    float Next(); // 0..1, from the bits' own sequence
    std::vector<Bit> bits_;
    bool playing_ = false;
    uint32_t seed_ = 12345u;
};

} // namespace fq
