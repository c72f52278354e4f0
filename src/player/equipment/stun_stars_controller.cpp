/*
 * Builds the stars under the character's head, then shows them, keeps them level and hides them
 * against a countdown. SetUpStars comes first, because it creates the holder and the stars that
 * the other methods work on. ShowStars starts the countdown, and UpdateStars runs it down and
 * calls HideStars once it reaches zero.
 */
#include "player/equipment/stun_stars_controller.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_resource.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <cmath>

namespace fq {

namespace {

constexpr eng::Quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// Five small glowing balls on a ring, for a character set up without a stars template.
eng::Object& MakeDefaultStars(eng::Scene& scene, eng::Object& holder, eng::Renderer& renderer) {
    eng::Object& stars = scene.CreateObject("StunStars", &holder);
    // One mesh serves all five balls; only the objects and their renderers are separate.
    const eng::MeshHandle ball =
        eng::MakeMesh(renderer, eng::MakeSphere(0.045f, eng::PackRgba(255, 214, 64), 10, 6), "stun star");
    constexpr int kCount = 5;
    constexpr float kRadius = 0.22f;
    for (int i = 0; i < kCount; ++i) {
        // The balls stand 72 degrees apart: ball 1 lies at about x 0.07, z 0.21.
        const float a = 2.0f * eng::kPi * static_cast<float>(i) / kCount;
        eng::Object& star = scene.CreateObject("Star", &stars);
        star.SetLocalPosition({std::cos(a) * kRadius, 0.0f, std::sin(a) * kRadius});
        eng::MaterialParams glow;
        glow.emission = {0.5f, 0.4f, 0.1f};
        star.AddComponent<eng::MeshRenderer>(ball, glow);
    }
    return stars;
}

} // namespace

void StunStarsController::SetUpStars(const eng::Object* stunStarsPrefab) {
    eng::Object* head = characterHead.Get();
    // A head assigned beforehand is kept. If the search finds none either, the holder hangs from
    // the character object itself.
    if (!head) {
        head = GetObject().FindDeep(HeadBoneName);
        characterHead = head;
    }
    eng::Scene& scene = GetScene();
    eng::Object& holder = scene.CreateObject("StunStarsHolder", head ? head : &GetObject());
    holder.SetLocalPosition(eng::Vec3{0.0f});
    holder.SetRotation(kNoTurn);
    holder.SetLocalScale(eng::Vec3{1.0f});
    stunStarsHolder = &holder;
    spinsItself_ = !stunStarsPrefab;
    eng::Object& stars = stunStarsPrefab ? scene.Instantiate(*stunStarsPrefab, &holder)
                                         : MakeDefaultStars(scene, holder, *GetEngine().GetRenderer());
    stars.SetLocalPosition(stunStarsOffset);
    stars.SetLocalRotation(kNoTurn);
    stars.SetLocalScale(eng::Vec3{1.0f});
    stars.SetActive(false);
    stunStars = &stars;
}

// A call while the stars are showing replaces the time left instead of adding to it: 2 seconds
// asked for with 1.5 left gives 2.
void StunStarsController::ShowStars(float length) {
    activeLength = length;
    IsActive = true;
    eng::SetActive(stunStars, true);
}

void StunStarsController::UpdateStars(float deltaTime) {
    if (!IsActive)
        return;
    if (stunStarsHolder)
        stunStarsHolder->SetRotation(kNoTurn); // level, whatever the head does
    // The turn is multiplied onto the current one, so it builds up: a 0.02 second step adds 5.4
    // degrees.
    if (spinsItself_ && stunStars)             // a template brings its own motion; the stand-in circles
        stunStars->SetLocalRotation(stunStars->LocalRotation() *
                                    eng::EulerDegrees(0.0f, SpinRate * deltaTime, 0.0f));
    activeLength -= deltaTime;
    if (activeLength <= 0.0f)
        HideStars();
}

void StunStarsController::HideStars() {
    IsActive = false;
    activeLength = 0.0f;
    eng::SetActive(stunStars, false);
}

} // namespace fq
