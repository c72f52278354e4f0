#pragma once
// Small text and colour helpers of the run's HUD.

#include "engine/core/culture.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Object;
}

namespace fq {
struct GameData;
}

namespace fq::hud {

inline constexpr std::string_view kSegmentCaption = "<color=#808080><size=80%>Segment:</size></color>\n";
inline constexpr std::string_view kPrevSegCaption = "<color=#808080><size=80%>PrevSeg:</size></color>\n";
inline constexpr std::string_view kTileCaption = "<color=#808080><size=80%>Tile:</size></color>\n";

// The developer overlay's three labels for where the runner is: its tile's segment ("Null"
// when none queued it), the segment before it and the tile; "Unknown" for all three while the
// runner stands on no tile.
struct TrackReadouts {
    std::string segment, previousSegment, tile;
};
TrackReadouts ReadTrack(const GameData& game);

// A whole number with thousands separators, rounded half away from zero: 1234.6 reads 1,235.
inline std::string N0(double value) {
    return eng::culture::FormatThousands(static_cast<int64_t>(std::round(value)));
}

inline eng::Rgba8 WithAlpha(eng::Rgba8 color, float alpha) {
    const auto a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    return (color & 0x00FFFFFFu) | (a << 24);
}

// Scales an object to `end` over `seconds` with the shared tween runner (nothing without one).
void TweenScale(eng::Object& object, float seconds, eng::Vec3 end);

// From `from` to `to` at k in 0..1, per channel.
inline eng::Rgba8 Blend(eng::Rgba8 from, eng::Rgba8 to, float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    eng::Rgba8 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = static_cast<float>((from >> shift) & 0xFFu);
        const float b = static_cast<float>((to >> shift) & 0xFFu);
        out |= static_cast<eng::Rgba8>(std::lround(a + (b - a) * k)) << shift;
    }
    return out;
}

} // namespace fq::hud
