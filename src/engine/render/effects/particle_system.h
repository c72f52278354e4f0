#pragma once
// A particle effect: particles emitted at a steady rate and in bursts from the object's place,
// along a cone, falling under gravity, changing size and colour over their lives, and drawn as
// camera-facing quads in one mesh. Chance comes from a source seeded by the engine's, so the
// same seed gives the same effect.

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/effect_curves.h"
#include "engine/render/effects/effect_mesh.h"

#include <vector>

namespace eng {

struct ParticleBurst {
    float time = 0.0f; // seconds into the cycle, in [0, duration)
    int count = 10;
};

enum class SimulationSpace {
    World, // particles stay where they were emitted when the object moves
    Local, // particles move with the object
};

struct ParticleSettings {
    float duration = 5.0f; // seconds of one emission cycle
    bool loop = true;      // otherwise emission stops after one cycle
    bool playOnAwake = true;
    float rate = 10.0f; // particles a second
    std::vector<ParticleBurst> bursts;
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f; // seconds
    float speedMin = 1.0f, speedMax = 1.0f;       // units a second
    Vec3 direction{0.0f, 1.0f, 0.0f};             // in the object's space
    float coneAngle = 25.0f;                      // degrees away from `direction`
    Vec3 gravity{0.0f};                           // world units a second squared
    float sizeMin = 0.2f, sizeMax = 0.2f;         // quad side in world units
    std::vector<FloatKey> sizeOverLife;           // multiplies the size
    std::vector<ColorKey> colorOverLife;
    SimulationSpace space = SimulationSpace::World;
    int maxParticles = 200;
    MaterialParams material = EffectMaterial();
    // Each particle a soft-edged disc rather than a hard square (when the material has no texture).
    bool round = true;
};

struct Particle {
    Vec3 position{0.0f}; // in the simulation space
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
};

class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings_(std::move(settings)) {}
    // A copy (of a template) has the same settings and starts with no particles.
    ParticleSystem(const ParticleSystem& other) : Drawable(other), settings_(other.settings_) {}

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    // Starts emitting from the start of a cycle.
    void Play();
    // Stops emitting; the particles live out their lives unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles at once (up to the maximum).
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    // Emitting or still showing particles.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances the effect by `seconds` (Update does this with the frame's scaled time).
    void Simulate(float seconds);

    // Camera-facing quads in world space, farthest first.
    void BuildMesh(MeshData& out, const CameraView& view) const;
    // Builds, uploads and appends this effect's draw for `view`.
    void AppendDrawItems(Renderer& renderer, std::vector<DrawItem>& items, const CameraView& view);
    // The render system's call: adds this frame's mesh to the camera's view.
    int Collect(const Frustum& frustum, SceneView& view) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Spawn(int count);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    Random random_;
    float cycleTime_ = 0.0f;
    float pendingEmission_ = 0.0f; // fraction of a particle carried to the next step
    bool emitting_ = false;
    EffectMesh mesh_;
    MeshData scratch_;
};

} // namespace eng
