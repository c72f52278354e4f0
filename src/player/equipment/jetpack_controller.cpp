/*
 * Hangs a jetpack copy from the character's back bone, swaps it with the cape and fires its flames
 * on a jump. Setup makes the copy and finds or builds the flames; the show, hide and jump calls
 * then work on those references and skip what is absent. Cleanup destroys the copy.
 */
#include "player/equipment/jetpack_controller.h"

#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/render/effects/effect_curves.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/equipment/jetpack_particles.h"

namespace fq {

namespace {

// A short burst of fire pointing down from a nozzle, for a model that brings no flames of its own.
eng::ParticleSystem& AddFlame(eng::Object& nozzle) {
    eng::ParticleSettings s;
    s.playOnAwake = false;
    s.loop = false;
    s.duration = 0.35f;
    // Over the 0.35 second burst this emits about 24 particles, which stays under the cap of 40.
    s.rate = 70.0f;
    s.lifetimeMin = 0.15f, s.lifetimeMax = 0.3f;
    s.speedMin = 2.0f, s.speedMax = 3.5f;
    s.direction = {0.0f, 0.0f, 1.0f}; // the nozzle's +z points down out of the pack
    s.coneAngle = 12.0f;
    s.sizeMin = 0.08f, s.sizeMax = 0.14f;
    s.sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.3f}};
    s.colorOverLife = {{0.0f, {1.0f, 0.9f, 0.4f, 1.0f}},
                       {0.6f, {1.0f, 0.45f, 0.1f, 0.8f}},
                       {1.0f, {0.6f, 0.2f, 0.1f, 0.0f}}};
    s.maxParticles = 40;
    return nozzle.AddComponent<eng::ParticleSystem>(s);
}

void PlayFlame(const eng::Ref<eng::ParticleSystem>& flame) {
    if (!flame)
        return;
    // The flame's object is switched on first, since it may be inactive when the burst is asked
    // for.
    flame->GetObject().SetActive(true);
    flame->Play();
}

} // namespace

bool JetpackController::RegisterResources(eng::AssetStore& assets) {
    return assets.AddResource(ResourceName, {ModelPath, ""});
}

// A bone once found is kept; a failed search is repeated on the next call.
eng::Object* JetpackController::GetJetpackBone() {
    if (!JetpackBone)
        JetpackBone = GetObject().FindDeep(BoneName);
    return JetpackBone.Get();
}

// The parent is set before the pose, which is relative to the bone, or to the character's own
// object when no bone is found.
void JetpackController::Mount(eng::Object& object) {
    eng::Object* bone = GetJetpackBone();
    object.SetParent(bone ? bone : &GetObject(), false);
    object.SetLocalPositionAndRotation(jetpackPosition, eng::EulerDegrees(jetpackRotation));
    object.SetActive(false);
}

void JetpackController::Setup() {
    eng::AssetStore& assets = GetEngine().Assets();
    const eng::ModelAsset* asset = assets.Resource(ResourceName);
    if (!asset)
        return;
    eng::Object& copy = assets.Instantiate(*asset, GetScene());
    jetpackObject = &copy;
    // Flames named by the model win; otherwise bursts are added at its nozzle nodes, and a missing
    // node just leaves that side without one.
    if (const JetpackParticles* particles = copy.GetComponentInChildren<JetpackParticles>(true)) {
        leftFlame = particles->LeftFlame;
        rightFlame = particles->RightFlame;
    } else {
        if (eng::Object* left = copy.FindDeep("Flame.L"))
            leftFlame = &AddFlame(*left);
        if (eng::Object* right = copy.FindDeep("Flame.R"))
            rightFlame = &AddFlame(*right);
    }
    Mount(copy);
}

// IsActive is set and the cape hidden even when there is no jetpack copy to show.
void JetpackController::ShowJetpack() {
    if (IsActive)
        return;
    IsActive = true;
    if (capeObject)
        capeObject->SetActive(false);
    if (jetpackObject)
        jetpackObject->SetActive(true);
}

void JetpackController::Jump() {
    PlayFlame(leftFlame);
    PlayFlame(rightFlame);
}

void JetpackController::HideJetpack() {
    IsActive = false;
    if (capeObject)
        capeObject->SetActive(true);
    if (jetpackObject)
        jetpackObject->SetActive(false);
}

void JetpackController::Cleanup() {
    if (eng::Object* copy = jetpackObject.Get())
        copy->GetScene().Destroy(*copy);
    // Cleared so that a later show or hide passes over the destroyed copy.
    jetpackObject = nullptr;
}

void JetpackController::SetupRocket(eng::Object& rocket) {
    Mount(rocket);
}

} // namespace fq
