#pragma once
// An older static utility set: grouped numbers, rounding forms, short names and word wrapping.

#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Object;
class Scene;
} // namespace eng

namespace fq::WFSharedScripts::Utility {

// A named texture, or nothing when there is none of that name.
using TextureLookup = std::function<std::optional<eng::TextureId>(std::string_view name)>;

// A new object "New_Plane_Fom_Script" drawing a quad of half-size `size` at z 0.01, facing -z,
// its mesh named "Scripted_Plane_New_Mesh". Without a renderer the object has no mesh.
eng::Object& CreatePlane(eng::Scene& scene, float size);
// The flat ground plane (10 x 10, facing up) drawn with the named texture; untextured, with a
// warning, when the name finds none.
eng::Object& CreatePlaneWithTexture(eng::Scene& scene, std::string_view textureName,
                                    const TextureLookup& textures);
// CreatePlane with a billboard that turns about z, drawn with `material`.
eng::Object& CreateBillboardWithMaterial(eng::Scene& scene, const eng::MaterialParams& material, float size);
// A copy of the template and all under it, as a new root of the template's scene.
eng::Object& Instantiate(const eng::Object& original);
inline void TweenPositionEaseInOut(eng::Object& /*object*/, float /*duration*/, eng::Vec3 /*end*/) {}
inline void TweenScaleEaseInOut(eng::Object& /*object*/, float /*duration*/, eng::Vec3 /*end*/) {}
// Each "/"-separated piece percent-escaped (blank as "+"); a leading "http://" is kept as is.
std::string URLEscape(std::string_view url);

std::string NumberWithCommas(long long value);
// 0 below the target, else the largest multiple of target not above the value; 0 for a target
// of 0 or less.
float RoundToNumber(float value, float target);
// The name if it fits; else "First S." (two words at least); if that still does not fit, or the
// name is one word, its first `length` characters.
std::string ShortenName(std::string_view name, size_t length);
// Truncated toward zero, plus 1 when the value is above that.
int RoundUp(float value);
// Truncated toward zero, plus 1 when the value exceeds that by more than 0.5.
int RoundFloatToInt(float value);
// Halves to even at `digits` decimals; a negative count rounds to tens, hundreds ... Digits
// outside -15..15 throw std::out_of_range.
double Round(double value, int digits);
std::string ScrambleString(std::string_view text);
std::string ScrambleStringFlip(std::string_view text);
// Lines cut into pieces of at most `width` characters at white space, each ended by "\n".
std::string WordWrap(std::string_view text, int width);
// Length of the piece of `text` from `position` that fits in `max`, ending before white space.
size_t BreakLine(std::string_view text, size_t position, size_t max);

} // namespace fq::WFSharedScripts::Utility
