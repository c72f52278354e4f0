#pragma once
// A wait's bar: fills its image again and again, one sweep in 1.2 real seconds, from empty each
// time it is switched on.

#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets/image.h"

#include <cmath>

namespace fq {

class LoadingSweep final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::Image> fill;

    void OnEnable() override { t_ = 0.0f; }
    void Update() override {
        constexpr float kSeconds = 1.2f; // one sweep
        t_ = std::fmod(t_ + Time().unscaledDeltaTime / kSeconds, 1.0f);
        if (eng::ui::Image* image = fill.Get())
            image->fillAmount = t_;
    }

private:
    float t_ = 0.0f;
};

} // namespace fq
