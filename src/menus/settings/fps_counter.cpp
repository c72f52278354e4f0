/*
 * Averages frames over windows of at least half a real second, then writes the rounded rate and
 * starts again: 31 frames in 0.51 seconds read "61 FPS".
 */
#include "menus/settings/fps_counter.h"

#include "engine/core/time.h"
#include "engine/ui/widgets/text.h"

#include <cmath>
#include <fmt/format.h>

namespace fq {

void FpsCounter::Update() {
    constexpr float kWindow = 0.5f; // real seconds per reading
    seconds_ += Time().unscaledDeltaTime;
    ++frames_;
    if (seconds_ < kWindow)
        return;
    if (eng::ui::Text* text = label.Get())
        text->SetText(fmt::format("{} FPS", static_cast<int>(std::lround(frames_ / seconds_))));
    seconds_ = 0.0f;
    frames_ = 0;
}

} // namespace fq
