/*
 * Emits, ages and draws particles as one mesh of camera-facing quads. Awake seeds the random
 * source and may start emission; each Update then runs Simulate, which ages and removes particles
 * before it emits new ones through Spawn. When a camera collects its view, the live particles are
 * sorted and rebuilt as quads for that camera, then handed to the effect's mesh. Simulation does
 * not depend on the camera, while the mesh does, so it is rebuilt for each view.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace eng {

namespace {

[[maybe_unused]] const bool kCopyable = (Scene::RegisterCopyable<ParticleSystem>(), true);

// Shortest cycle taken, so that a zero duration cannot stall the emission loop.
constexpr float kMinDuration = 0.01f;

// White, opaque in the middle and fading to nothing at the rim: what a round particle shows.
Image SoftDisc() {
    constexpr int kSize = 32;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            // 1 at the centre, 0 at the rim and beyond. Multiplied by 2.5 below, it stays opaque
            // out to 0.6 of the radius and fades over the rest.
            const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(255.0f * std::min(1.0f, edge * 2.5f)));
        }
    return image;
}

// One disc texture per renderer, made on first use and made again for a new renderer.
TextureId SoftDiscTexture(Renderer& renderer) {
    // Shared by all particle systems. The weak pointer notices that the renderer has changed
    // without prolonging the life of its token.
    static std::weak_ptr<void> owner;
    static TextureId id = 0;
    const std::shared_ptr<void> alive = renderer.Lifetime().lock();
    if (!id || owner.lock() != alive) {
        id = renderer.CreateTexture(SoftDisc());
        owner = alive;
    }
    return id;
}

// A direction within `coneDegrees` of `axis`, spread evenly over the cap of the sphere.
Vec3 InCone(Random& random, Vec3 axis, float coneDegrees) {
    const Vec3 a = Normalized(axis);
    if (a == Vec3{0.0f})
        return a;
    const float cosMax = std::cos(std::clamp(coneDegrees, 0.0f, 180.0f) * kDegToRad);
    // Equal steps in height along the axis cover equal areas of a sphere, so z is drawn evenly
    // rather than the angle. For 60 degrees, z runs from 1 to 0.5.
    const float z = LerpUnclamped(1.0f, cosMax, random.Value());
    const float phi = 2.0f * kPi * random.Value();
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    // Crossing the axis with a nearly parallel vector would give almost nothing, so a
    // near-vertical axis uses kRight instead.
    const Vec3 helper = std::abs(a.y) < 0.99f ? kUp : kRight;
    const Vec3 u = Normalized(glm::cross(helper, a));
    const Vec3 v = glm::cross(a, u);
    return u * (r * std::cos(phi)) + v * (r * std::sin(phi)) + a * z;
}

} // namespace

void ParticleSystem::Awake() {
    // Seeded before Play so that the first particles already follow the engine's sequence.
    random_.Seed(GetEngine().random.NextU32());
    if (settings_.playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    Simulate(Time().deltaTime);
}

void ParticleSystem::OnDestroy() {
    mesh_.Release();
}

void ParticleSystem::Play() {
    // Particles still alive are kept; only the cycle and the carried fraction start over.
    emitting_ = true;
    cycleTime_ = 0.0f;
    pendingEmission_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear)
        Clear();
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    const auto room =
        static_cast<int>(std::max(0, settings_.maxParticles) - static_cast<int>(particles_.size()));
    // Room is negative when the maximum was lowered below the live count; the loop then adds
    // nothing, and existing particles live on.
    count = std::min(count, room);
    const bool world = settings_.space == SimulationSpace::World;
    const Object& object = GetObject();
    for (int i = 0; i < count; ++i) {
        Particle p;
        const Vec3 direction = InCone(random_, settings_.direction, settings_.coneAngle);
        const float speed = random_.Range(settings_.speedMin, settings_.speedMax);
        // The floor keeps age / lifetime in BuildMesh from dividing by zero.
        p.lifetime = std::max(random_.Range(settings_.lifetimeMin, settings_.lifetimeMax), 1e-3f);
        p.size = random_.Range(settings_.sizeMin, settings_.sizeMax);
        p.position = world ? object.Position() : Vec3{0.0f};
        // In world space the direction is turned by the object now; in local space BuildMesh
        // applies the object's transform at draw time.
        p.velocity = (world ? object.TransformDirection(direction) : direction) * speed;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Also turns away NaN, and leaves everything as it is when scaled time stands still.
    if (!(seconds > 0.0f))
        return;
    // Gravity is given in world axes, so local particles need it turned into the object's axes to
    // keep falling the same way.
    const Vec3 gravity = settings_.space == SimulationSpace::World
                             ? settings_.gravity
                             : GetObject().InverseTransformDirection(settings_.gravity);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and i stays put so that the moved one is aged too.
            // This makes the order of particles_ differ from the order of emission.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        ++i;
    }

    // Emission, cycle by cycle: a long step that crosses the end of a cycle fires the next
    // cycle's bursts too.
    const float duration = std::max(settings_.duration, kMinDuration);
    // New particles come after the ageing above, so they keep age 0 until the next call.
    float remaining = seconds;
    while (emitting_ && remaining > 0.0f) {
        // With a duration of 5 and cycleTime_ at 4.9, a step of 0.3 splits into 0.1 and then 0.2
        // of the next cycle.
        const float step = std::min(remaining, duration - cycleTime_);
        const float from = cycleTime_;
        const float to = cycleTime_ + step;
        for (const ParticleBurst& b : settings_.bursts)
            if (b.time >= from && b.time < to)
                Spawn(b.count);
        // At a rate of 10 and steps of 0.05 seconds, each step adds 0.5, so every second step
        // emits one particle.
        pendingEmission_ += std::max(settings_.rate, 0.0f) * step;
        // The allowance keeps a rate that fills whole particles per step from losing one to rounding.
        const float whole = std::floor(pendingEmission_ + 1e-4f);
        // May leave a tiny negative remainder, which pays back the allowance.
        pendingEmission_ -= whole;
        // Capped before the cast, as converting a float too large for int is undefined.
        Spawn(static_cast<int>(std::min(whole, 1e6f)));
        cycleTime_ = to;
        remaining -= step;
        if (cycleTime_ >= duration) {
            cycleTime_ = 0.0f;
            // Clearing the flag also ends the loop, so the rest of a long step emits nothing.
            if (!settings_.loop)
                emitting_ = false;
        }
    }
}

void ParticleSystem::BuildMesh(MeshData& out, const CameraView& view) const {
    out.vertices.clear();
    out.indices.clear();
    // The camera's right and up axes are the first two rows of its view matrix.
    const Vec3 right{view.view[0][0], view.view[1][0], view.view[2][0]};
    const Vec3 up{view.view[0][1], view.view[1][1], view.view[2][1]};
    const bool local = settings_.space == SimulationSpace::Local;
    const Mat4& toWorld = GetObject().LocalToWorld();

    struct Item {
        Vec3 center;
        float distance;
        size_t index;
    };
    std::vector<Item> order;
    order.reserve(particles_.size());
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Vec3 c = local ? Vec3(toWorld * Vec4(particles_[i].position, 1.0f)) : particles_[i].position;
        const Vec3 d = c - view.position;
        // The squared distance sorts the same as the distance and saves a root.
        order.push_back({c, glm::dot(d, d), i});
    }
    // Blended quads draw correctly farthest first; ties keep emission order so runs repeat.
    std::stable_sort(order.begin(), order.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });

    out.vertices.reserve(order.size() * 4);
    out.indices.reserve(order.size() * 6);
    static constexpr Vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Item& item : order) {
        const Particle& p = particles_[item.index];
        // Stays below 1, because Simulate removes a particle once its age reaches its lifetime.
        const float life = p.age / p.lifetime;
        const float half = 0.5f * p.size * Evaluate(settings_.sizeOverLife, life);
        const Rgba8 color = ToRgba8(Evaluate(settings_.colorOverLife, life));
        const Vec3 normal = Normalized(view.position - item.center);
        const auto base = static_cast<uint32_t>(out.vertices.size());
        for (const Vec2 corner : kCorners) {
            Vertex v;
            v.position = item.center + right * (corner.x * half) + up * (corner.y * half);
            v.normal = normal;
            v.color = color;
            v.uv = (corner + Vec2{1.0f}) * 0.5f;
            out.vertices.push_back(v);
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2; base shifts them to this
        // quad's four vertices.
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
            out.indices.push_back(base + k);
    }
    FitBounds(out);
}

void ParticleSystem::AppendDrawItems(Renderer& renderer, std::vector<DrawItem>& items,
                                     const CameraView& view) {
    if (particles_.empty() || !IsActiveAndEnabled())
        return;
    BuildMesh(scratch_, view);
    // A copy, so the disc texture chosen for this renderer never gets into the settings.
    MaterialParams material = settings_.material;
    if (settings_.round && material.texture == 0)
        material.texture = SoftDiscTexture(renderer);
    mesh_.Submit(renderer, scratch_, material, GetObject().Layer(), view, items);
}

int ParticleSystem::Collect(const Frustum& /*frustum*/, SceneView& view) {
    AppendDrawItems(*GetEngine().GetRenderer(), view.items, view.camera);
    // Nothing is tested against the frustum, so no draw is reported as culled.
    return 0;
}

} // namespace eng
