/*
 * Poses the crate and the reward card in code, frame by frame. For the crate, triggers only
 * restart timers; Update turns those timers into one position, tilt and scale for the whole copy,
 * each effect laid over the one before. The flying pieces instead carry their velocity and turn
 * from frame to frame. Bind has to come first, since it records the rest poses that Reset and the
 * burst work from. For the card, one clip and its elapsed time fix the pose, which Apply writes.
 */
#include "shop/crates/crate_animators.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "menus/effects/animation_hooks.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

constexpr float kDropHeight = 3.2f;   // metres above the floor the crate falls from
constexpr float kDropSeconds = 0.32f; // to the floor
constexpr float kSquashSeconds = 0.45f;
constexpr float kHitSeconds = 0.32f;
constexpr float kSwellSeconds = 0.14f; // the crate gathers itself before it bursts
constexpr float kGravity = -14.0f;

// Runs past its end before settling: t = 0 gives 1 - 2.9 + 1.9 = 0, t near 0.56 about 1.12, and t
// = 1 exactly 1. The input is not clamped here, so callers clamp it.
float EaseOutBack(float t) {
    const float c = 1.9f;
    const float u = t - 1.0f;
    return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
}

// A damped wobble from 1 towards 0.
float Spring(float t, float frequency, float damping) {
    return std::exp(-damping * t) * std::cos(frequency * t);
}

} // namespace

// The copy must still be whole: the present poses of its pieces become the rest poses every Reset
// returns to. Names not found are passed over, and Reset comes last because it needs the new list
// and glow.
void LootCrateAnimator::Bind(eng::Object& copy) {
    crate = &copy;
    pieces_.clear();
    glowRenderers_.clear();
    for (const char* name : {"WallFront", "WallBack", "WallLeft", "WallRight", "Lid", "Base"})
        if (eng::Object* piece = copy.FindDeep(name)) {
            Piece p;
            p.object = piece;
            p.rest = piece->LocalPosition();
            p.restRotation = piece->LocalRotation();
            pieces_.push_back(p);
        }
    glow_ = copy.FindDeep("Glow");
    if (eng::Object* glow = glow_.Get()) {
        std::vector<eng::MeshRenderer*> renderers;
        glow->GetComponentsInChildren(renderers, true);
        for (eng::MeshRenderer* r : renderers)
            glowRenderers_.emplace_back(r);
    }
    Reset();
}

void LootCrateAnimator::Reset() {
    t_ = 0.0f;
    // Past kHitSeconds, so no rocking plays until a trigger sets it to 0.
    hitT_ = 10.0f;
    explodeT_ = -1.0f;
    hits_ = 0;
    landedSent_ = false;
    exploded_ = false;
    for (Piece& p : pieces_)
        if (eng::Object* o = p.object.Get()) {
            o->SetLocalPositionAndRotation(p.rest, p.restRotation);
            o->SetLocalScale(eng::Vec3(1.0f));
            o->SetActive(true);
        }
    if (eng::Object* glow = glow_.Get())
        glow->SetLocalScale(eng::Vec3(0.6f));
}

void LootCrateAnimator::OnEnable() {
    Reset();
}

// A new hit restarts the rocking even in the middle of one. "Explode" counts once: after it
// explodeT_ is no longer negative, so a repeat is ignored until Reset.
void LootCrateAnimator::SetTrigger(std::string_view trigger) {
    if (trigger == "HitLeft" || trigger == "HitRight") {
        hitSide_ = trigger == "HitLeft" ? -1.0f : 1.0f;
        hitT_ = 0.0f;
        ++hits_;
    } else if (trigger == "Explode" && explodeT_ < 0.0f) {
        explodeT_ = 0.0f;
    }
}

void LootCrateAnimator::Update() {
    eng::Object* copy = crate.Get();
    if (!copy)
        return;
    const float dt = Time().unscaledDeltaTime;
    t_ += dt;
    hitT_ += dt;

    // The drop, and the squash where it lands.
    eng::Vec3 position(0.0f);
    eng::Vec3 scale(1.0f);
    float tilt = 0.0f, yaw = 180.0f - 24.0f + 4.0f * std::sin(t_ * 1.3f); // its front, three-quarters on
    if (t_ < kDropSeconds) {
        const float u = t_ / kDropSeconds;
        position.y = kDropHeight * (1.0f - u * u);
        scale = eng::Vec3(0.92f, 1.1f, 0.92f); // stretched as it falls
    } else {
        // Sent on the first frame past the drop, however long that frame was, and once per Reset.
        if (!landedSent_) {
            landedSent_ = true;
            // The landing is the drop's event: the object's event holder raises the dust.
            if (AnimationEventHolder* events = GetObject().GetComponent<AnimationEventHolder>())
                events->OnClipEvent("CrateFallStartParticles");
        }
        const float s = t_ - kDropSeconds;
        if (s < kSquashSeconds) {
            // At touchdown k is 0.28, so height is 0.72 and width 1.14. When the spring swings
            // negative the crate stretches instead; by the cut-off the swing has faded to about
            // 0.01.
            const float k = 0.28f * Spring(s, 22.0f, 7.0f);
            scale = eng::Vec3(1.0f + k * 0.5f, 1.0f - k, 1.0f + k * 0.5f);
        }
        // Waiting to be hit: it breathes.
        scale.y *= 1.0f + 0.015f * std::sin(t_ * 5.0f);
    }

    // A hit rocks the crate away from the side it came from, squashes it and lifts the lid.
    if (hitT_ < kHitSeconds) {
        const float w = Spring(hitT_, 30.0f, 9.0f);
        tilt = hitSide_ * 14.0f * w;
        position.x += hitSide_ * 0.08f * w;
        // Negative swings are cut to 0, so the rocking squashes the crate but does not stretch it.
        const float k = 0.16f * std::max(0.0f, w);
        scale = scale * eng::Vec3(1.0f + k * 0.5f, 1.0f - k, 1.0f + k * 0.5f);
    }
    // The more hits, the more it trembles, as if the crate could not hold.
    if (!exploded_ && hits_ > 0) {
        const float shake = 0.6f * static_cast<float>(hits_);
        tilt += shake * std::sin(t_ * 61.0f);
        yaw += shake * 0.5f * std::sin(t_ * 47.0f);
    }

    if (explodeT_ >= 0.0f) {
        explodeT_ += dt;
        // The swell sets the scale outright, dropping any squash from above. A frame long enough
        // to pass 0.14 seconds goes straight to the burst.
        if (explodeT_ < kSwellSeconds) {
            const float u = explodeT_ / kSwellSeconds;
            scale = eng::Vec3(1.0f + 0.18f * u);
            tilt += 3.0f * std::sin(explodeT_ * 90.0f);
        } else if (!exploded_) {
            // The burst: every piece flies out from the middle, spinning.
            exploded_ = true;
            int i = 0;
            for (Piece& p : pieces_) {
                eng::Vec3 out = p.rest;
                out.y = std::max(out.y - 0.35f, 0.0f);
                // Lid and Base take fixed directions instead of their own offset. With the lift
                // added below, the lid starts upwards at about 9.9, while the base barely sinks:
                // -0.89 * 5.5 + 4.5 is about -0.4.
                if (eng::Object* o = p.object.Get(); o && o->Name() == "Lid")
                    out = eng::Vec3(0.2f, 1.0f, -0.1f);
                if (eng::Object* o = p.object.Get(); o && o->Name() == "Base")
                    out = eng::Vec3(0.0f, -0.4f, 0.2f);
                const float len = std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z);
                // A piece resting at the middle has no direction of its own: it goes straight up,
                // and nothing is divided by zero.
                const eng::Vec3 dir = len > 0.001f ? out / len : eng::Vec3(0, 1, 0);
                p.velocity = dir * 5.5f + eng::Vec3(0.0f, 4.5f, 0.0f);
                const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
                p.spin = eng::Vec3(260.0f * sign, 120.0f * -sign, 200.0f * sign);
                p.turned = eng::Vec3(0.0f);
                ++i;
            }
        }
        // Also runs in the burst's own frame. The copy keeps a plain scale and no tilt, because
        // the pieces move in its space and would be distorted with it.
        if (exploded_) {
            scale = eng::Vec3(1.0f);
            tilt = 0.0f;
            for (Piece& p : pieces_) {
                eng::Object* o = p.object.Get();
                if (!o)
                    continue;
                p.velocity.y += kGravity * dt;
                o->SetLocalPosition(o->LocalPosition() + p.velocity * dt);
                p.turned += p.spin * dt;
                o->SetLocalRotation(p.restRotation * eng::EulerDegrees(p.turned));
                // Full size until 0.14 + 0.45 = 0.59 seconds after the trigger, half at 0.79, gone
                // at 0.99.
                const float fade = std::clamp(1.0f - (explodeT_ - kSwellSeconds - 0.45f) / 0.4f, 0.0f, 1.0f);
                o->SetLocalScale(eng::Vec3(fade));
            }
        }
    }

    // The light inside grows with each hit and flares as the crate bursts.
    if (eng::Object* glow = glow_.Get()) {
        float g = 0.6f + 0.12f * static_cast<float>(hits_);
        if (exploded_) {
            const float s = explodeT_ - kSwellSeconds;
            g = std::max(0.0f, 1.0f - s * 12.0f); // the light leaves with the lid: the burst takes over
        }
        glow->SetLocalScale(eng::Vec3(g));
    }

    // Local values, rewritten every frame: to place the crate elsewhere, move its parent.
    copy->SetLocalPositionAndRotation(position, eng::EulerDegrees(eng::Vec3(0.0f, yaw, tilt)));
    copy->SetLocalScale(scale);
}

// A name outside these three returns before the time is cleared, so the running clip goes on.
// Apply is called at once so that the new clip's first pose does not wait for the next Update.
void LootCardAnimator::SetTrigger(std::string_view trigger) {
    if (trigger == "Enter")
        clip_ = Clip::Enter;
    else if (trigger == "Flip")
        clip_ = Clip::Flip;
    else if (trigger == "Exit")
        clip_ = Clip::Exit;
    else
        return;
    t_ = 0.0f;
    Apply();
}

void LootCardAnimator::Update() {
    t_ += Time().unscaledDeltaTime;
    Apply();
}

// Each clip clamps its time, so its last pose holds until another trigger: after Exit the card
// stays fully transparent.
void LootCardAnimator::Apply() {
    eng::ui::RectTransform* rect = card.Get();
    if (!rect)
        return;
    eng::Object& object = rect->GetObject();
    eng::Vec2 position = restPosition;
    eng::Vec3 scale(1.0f);
    float alpha = 1.0f;
    float faceAlpha = face ? face->alpha : 1.0f;
    switch (clip_) {
    case Clip::None:
        break;
    case Clip::Enter: {
        // Drops from above the screen and settles with a little bounce; the back shows.
        const float u = std::clamp(t_ / 0.35f, 0.0f, 1.0f);
        // Starts 1100 above the rest position and overshoots it by about 0.12 * 1100 = 132 before
        // settling.
        position.y = restPosition.y - 1100.0f * (1.0f - EaseOutBack(u));
        scale = eng::Vec3(0.85f + 0.15f * u);
        faceAlpha = 0.0f;
        break;
    }
    case Clip::Flip: {
        // Turns over: narrows to an edge, shows its face, widens past full and settles.
        const float u = std::clamp(t_ / 0.3f, 0.0f, 1.0f);
        // The face is switched at u = 0.4, 0.12 seconds in, when the card has no width and the
        // change cannot be seen.
        if (u < 0.4f) {
            scale.x = 1.0f - u / 0.4f;
            faceAlpha = 0.0f;
        } else {
            const float v = (u - 0.4f) / 0.6f;
            scale.x = EaseOutBack(v);
            faceAlpha = 1.0f;
        }
        scale.y = 1.0f + 0.08f * std::sin(u * 3.14159f);
        break;
    }
    case Clip::Exit: {
        const float u = std::clamp(t_ / 0.25f, 0.0f, 1.0f);
        position.x = restPosition.x + 700.0f * u * u;
        position.y = restPosition.y - 120.0f * u;
        scale = eng::Vec3(1.0f - 0.3f * u);
        alpha = 1.0f - u;
        faceAlpha = 1.0f;
        break;
    }
    }
    rect->anchoredPosition = position;
    object.SetLocalScale(scale);
    if (eng::ui::CanvasGroup* group = cardGroup.Get())
        group->alpha = alpha;
    if (eng::ui::CanvasGroup* f = face.Get())
        f->alpha = faceAlpha;
}

} // namespace fq
