#pragma once
// The motion of the crate being smashed and of the reward card, driven by named triggers as the
// screens call them. The crate drops in and lands with a squash (where its object's event holder
// raises the dust), rocks and glows a little more at each hit, and on "Explode" swells, then throws its
// walls and lid apart. The card drops in ("Enter"), turns over to show its face ("Flip") and flies
// off ("Exit"). Both run on real time, so a paused game does not hold them.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <string_view>
#include <vector>

namespace eng {
class MeshRenderer;
class Object;
namespace ui {
class CanvasGroup;
class RectTransform;
} // namespace ui
} // namespace eng

namespace fq {

class LootCrateAnimator final : public eng::Behaviour {
public:
    // The crate model's copy: its pieces are found by name.
    eng::Ref<eng::Object> crate;

    // Takes the pieces of a new copy and starts the drop.
    void Bind(eng::Object& copy);
    void SetTrigger(std::string_view trigger);
    // 0 before any hit, growing with each: the crate glows and shakes harder.
    int Hits() const { return hits_; }
    bool Exploded() const { return exploded_; }

    void OnEnable() override;
    void Update() override;

private:
    struct Piece {
        eng::Ref<eng::Object> object;
        eng::Vec3 rest{0.0f};
        eng::Quat restRotation{1, 0, 0, 0};
        eng::Vec3 velocity{0.0f};
        eng::Vec3 spin{0.0f}; // degrees a second about each axis
        eng::Vec3 turned{0.0f};
    };
    void Reset();

    std::vector<Piece> pieces_;
    eng::Ref<eng::Object> glow_;
    std::vector<eng::Ref<eng::MeshRenderer>> glowRenderers_;
    float t_ = 0.0f;         // seconds since the drop began
    float hitT_ = 10.0f;     // seconds since the last hit
    float hitSide_ = 1.0f;   // +1 right, -1 left
    float explodeT_ = -1.0f; // seconds since the explosion began, < 0 before
    int hits_ = 0;
    bool landedSent_ = false;
    bool exploded_ = false;
};

class LootCardAnimator final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::RectTransform> card; // moved and scaled
    eng::Ref<eng::ui::CanvasGroup> cardGroup;
    eng::Ref<eng::ui::CanvasGroup> face; // hidden while the back shows
    eng::Vec2 restPosition{0.0f};

    void SetTrigger(std::string_view trigger);
    void Update() override;

private:
    enum class Clip { None, Enter, Flip, Exit };
    Clip clip_ = Clip::None;
    float t_ = 0.0f;
    void Apply();
};

} // namespace fq
