#pragma once
// The interface effects as the screens' layouts put them on the theme's widgets: the shine on a
// main button, the wobble of an attention badge, turning rays, a rocking badge, a breathing
// glow, a title whose letters bob in a wave, a slanted ribbon and a swinging decoration.

#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <string>
#include <string_view>

namespace eng {
class ClipPlayer;
class Object;
} // namespace eng
namespace eng::ui {
class Button;
class Image;
class Text;
} // namespace eng::ui

namespace fq {

class AnimateColourCurve;
class AnimateRotation;
class AnimateRotationCurve;
class AnimateTextWarp;
class BlendShapeMorpher;
class ButtonShine;
class ExclamationShaker;
class PinataSwing;
class SafeAreaSizer;
class SkewImage;
struct GameData;

// A light stripe that sweeps across the face of a theme button `size` big (reference pixels),
// one sweep every `pause` seconds. The stripe is clipped to the face and sinks with it.
ButtonShine& AddShine(eng::ui::Button& button, eng::Vec2 size, float pause = 1.8f);

// The wobble of an attention badge ("!" or a count): a few quick sways, then a rest.
ExclamationShaker& AddShake(eng::Object& badge);

// An endless clockwise turn, `seconds` a round (rays behind a reward).
AnimateRotation& AddSpin(eng::Object& object, float seconds);

// A rock to `degrees` each way and back, `seconds` a cycle.
AnimateRotationCurve& AddRock(eng::Object& object, float degrees, float seconds);

// An image's colour breathing from `from` to `to` and back, `seconds` a breath.
AnimateColourCurve& AddGlowPulse(eng::ui::Image& image, eng::Vec4 from, eng::Vec4 to, float seconds);

// A title in the theme's look over the world whose letters bob up in a wave, stretched over
// `parent`.
eng::ui::Text& WavyTitle(eng::Object& parent, const std::string& text, float size);

// A ribbon: a slanted strip of `colour` with a label over it, stretched over `parent`.
eng::ui::Text& Ribbon(eng::Object& parent, eng::Rgba8 colour, const std::string& text, float size);

// A decoration hanging from its top edge that swings gently.
PinataSwing& AddSwing(eng::Object& object);

// Morphs a shown model copy by its own animation: its first blend shape follows the height of
// its node `weightNode`, which the model's clip `clip` moves. nullptr when the copy lacks the
// mesh, the node or the clip.
BlendShapeMorpher* AddClipMorph(eng::Object& model, std::string_view weightNode, std::string_view clip);

// A burst played once on demand (its clip "LevelUp"): `object` pops up from nothing, turns a
// little and shrinks away in about a second, and the clip's last event switches it off. The
// caller switches the object on and plays the clip; it starts hidden.
eng::ClipPlayer& AddLevelUpBurst(eng::Object& object);

// Keeps the top of `object`'s rectangle below the screen's cut-out.
SafeAreaSizer& AddSafeTop(eng::Object& object, GameData* game);

} // namespace fq
