#include "effects.h"

namespace effects {

namespace {

using eng::ColorKey;
using eng::FloatKey;
using eng::ParticleSettings;
using eng::Vec3;
using eng::Vec4;

constexpr Vec4 Rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// A one-shot burst: `count` particles at once, no steady emission.
ParticleSettings Burst(int count, float lifeMin, float lifeMax, float speedMin, float speedMax, float cone,
                       float sizeMin, float sizeMax) {
    ParticleSettings s;
    s.loop = false;
    s.rate = 0.0f;
    s.duration = lifeMax + 0.05f;
    s.bursts = {{0.0f, count}};
    s.lifetimeMin = lifeMin, s.lifetimeMax = lifeMax;
    s.speedMin = speedMin, s.speedMax = speedMax;
    s.coneAngle = cone;
    s.sizeMin = sizeMin, s.sizeMax = sizeMax;
    s.maxParticles = count * 2;
    return s;
}

// Steady emission while the effect plays.
ParticleSettings Stream(float rate, float lifeMin, float lifeMax, float speedMin, float speedMax, float cone,
                        float sizeMin, float sizeMax) {
    ParticleSettings s;
    s.loop = true;
    s.duration = 1.0f;
    s.rate = rate;
    s.lifetimeMin = lifeMin, s.lifetimeMax = lifeMax;
    s.speedMin = speedMin, s.speedMax = speedMax;
    s.coneAngle = cone;
    s.sizeMin = sizeMin, s.sizeMax = sizeMax;
    s.maxParticles = static_cast<int>(rate * lifeMax * 1.3f) + 4;
    return s;
}

const Vec3 kUp{0, 1, 0};
const Vec3 kBack{0, 0, -1}; // towards the runner, for things ahead of it
const float kGravity = -9.0f;

// Coins: a ring of gold and white glints that pop out and shrink.
ParticleSettings CoinSparkle() {
    ParticleSettings s = Burst(16, 0.3f, 0.55f, 1.6f, 3.0f, 180, 0.16f, 0.26f);
    s.gravity = {0, -2.0f, 0};
    s.sizeOverLife = {{0, 0.4f}, {0.2f, 1.2f}, {1, 0}};
    s.colorOverLife = {{0, Rgb(0xffffff)}, {0.3f, Rgb(0xffd84a)}, {1, Rgb(0xffb820, 0)}};
    return s;
}

// Landings: soft dust that spreads low and fades.
ParticleSettings LandingPuff() {
    ParticleSettings s = Burst(16, 0.4f, 0.7f, 0.8f, 1.8f, 80, 0.22f, 0.34f);
    s.direction = kUp;
    s.gravity = {0, -1.5f, 0};
    s.sizeOverLife = {{0, 0.5f}, {1, 1.6f}};
    s.colorOverLife = {{0, Rgb(0xfff8ec, 0.9f)}, {1, Rgb(0xd9cdb8, 0)}};
    return s;
}

// Anything hit: a white flash with a few hot sparks.
ParticleSettings HitFlash() {
    ParticleSettings s = Burst(10, 0.12f, 0.25f, 2.0f, 4.5f, 180, 0.3f, 0.55f);
    s.sizeOverLife = {{0, 1.4f}, {1, 0}};
    s.colorOverLife = {{0, Rgb(0xffffff)}, {0.4f, Rgb(0xfff0a0)}, {1, Rgb(0xffb820, 0)}};
    return s;
}

// An enemy struck: red and white shards.
ParticleSettings EnemyHit() {
    ParticleSettings s = Burst(14, 0.25f, 0.45f, 2.0f, 4.0f, 70, 0.12f, 0.22f);
    s.direction = kUp;
    s.gravity = {0, kGravity, 0};
    s.sizeOverLife = {{0, 1}, {1, 0.2f}};
    s.colorOverLife = {{0, Rgb(0xffffff)}, {0.25f, Rgb(0xff2a3c)}, {1, Rgb(0xb8142a, 0)}};
    return s;
}

// A smashed crate or door: chunks thrown up and out that fall back.
ParticleSettings DoorBurst() {
    ParticleSettings s = Burst(36, 0.5f, 0.9f, 3.0f, 7.0f, 60, 0.18f, 0.4f);
    s.direction = {0, 0.5f, 1};
    s.gravity = {0, kGravity, 0};
    s.sizeOverLife = {{0, 1}, {0.8f, 0.8f}, {1, 0}};
    s.colorOverLife = {{0, Rgb(0xfff0a0)}, {0.15f, Rgb(0x8c94aa)}, {1, Rgb(0x5a6078, 0.6f)}};
    return s;
}

// Crates break into planks and splinters.
ParticleSettings CrateBurst() {
    ParticleSettings s = Burst(24, 0.45f, 0.8f, 2.5f, 5.0f, 75, 0.14f, 0.3f);
    s.direction = kUp;
    s.gravity = {0, kGravity, 0};
    s.sizeOverLife = {{0, 1}, {1, 0.3f}};
    s.colorOverLife = {{0, Rgb(0xd39a58)}, {1, Rgb(0xa8703a, 0)}};
    return s;
}

// The blast door's sparks under fire: yellow streaks spraying back towards the runner.
ParticleSettings BlastDoorSpark() {
    ParticleSettings s = Burst(18, 0.25f, 0.5f, 3.0f, 6.5f, 45, 0.08f, 0.14f);
    s.direction = {0, 0.4f, -1};
    s.gravity = {0, kGravity, 0};
    s.colorOverLife = {{0, Rgb(0xffffff)}, {0.3f, Rgb(0xffd23a)}, {1, Rgb(0xf07a2a, 0)}};
    return s;
}

// Fires burning on the blast door once it has been shot a while.
ParticleSettings BlastDoorFire() {
    ParticleSettings s = Stream(28, 0.45f, 0.75f, 0.8f, 1.6f, 15, 0.3f, 0.45f);
    s.direction = kUp;
    s.sizeOverLife = {{0, 0.6f}, {0.4f, 1.1f}, {1, 0.2f}};
    s.colorOverLife = {
        {0, Rgb(0xfff0a0)}, {0.3f, Rgb(0xffb820)}, {0.7f, Rgb(0xef3b4f, 0.8f)}, {1, Rgb(0x3a3040, 0)}};
    return s;
}

// The boss's small blasts while it dies.
ParticleSettings ExplosionSmall() {
    ParticleSettings s = Burst(24, 0.3f, 0.6f, 1.5f, 3.5f, 180, 0.35f, 0.6f);
    s.gravity = {0, 1.0f, 0};
    s.sizeOverLife = {{0, 0.5f}, {0.3f, 1.2f}, {1, 1.5f}};
    s.colorOverLife = {
        {0, Rgb(0xffffff)}, {0.15f, Rgb(0xffd23a)}, {0.45f, Rgb(0xf07a2a)}, {1, Rgb(0x5d6375, 0)}};
    return s;
}

// The boss's last blast, and the missile that hits.
ParticleSettings ExplosionLarge() {
    ParticleSettings s = Burst(60, 0.5f, 1.0f, 3.0f, 7.0f, 180, 0.45f, 0.8f);
    s.gravity = {0, 1.5f, 0};
    s.sizeOverLife = {{0, 0.4f}, {0.2f, 1.3f}, {1, 1.8f}};
    s.colorOverLife = {{0, Rgb(0xffffff)},
                       {0.1f, Rgb(0xffd23a)},
                       {0.3f, Rgb(0xf07a2a)},
                       {0.55f, Rgb(0xef3b4f, 0.6f)},
                       {1, Rgb(0x5d6375, 0)}};
    return s;
}

// A puff of lilac smoke: shield saves, crashes in a portal, the rocket's start.
ParticleSettings Smoke() {
    ParticleSettings s = Burst(20, 0.6f, 1.0f, 1.0f, 2.2f, 180, 0.4f, 0.7f);
    s.gravity = {0, 0.8f, 0};
    s.sizeOverLife = {{0, 0.5f}, {1, 1.8f}};
    s.colorOverLife = {{0, Rgb(0xfff8ec, 0.9f)}, {0.5f, Rgb(0xb49ad8, 0.6f)}, {1, Rgb(0x8c94aa, 0)}};
    return s;
}

// Falling into water.
ParticleSettings Splash() {
    ParticleSettings s = Burst(30, 0.5f, 0.9f, 3.0f, 5.5f, 30, 0.14f, 0.26f);
    s.direction = kUp;
    s.gravity = {0, kGravity, 0};
    s.colorOverLife = {{0, Rgb(0xffffff)}, {0.4f, Rgb(0x4cb8e8)}, {1, Rgb(0x4cb8e8, 0)}};
    return s;
}

// The hoverboard's boost: cyan sparks streaming back from the board.
ParticleSettings BoostSparks() {
    ParticleSettings s = Stream(50, 0.2f, 0.4f, 2.0f, 4.0f, 20, 0.08f, 0.16f);
    s.direction = kBack;
    s.sizeOverLife = {{0, 1}, {1, 0}};
    s.colorOverLife = {{0, Rgb(0xffffff)}, {0.3f, Rgb(0x3fe0ff)}, {1, Rgb(0x2f8cf0, 0)}};
    return s;
}

// The hoverboard's nitro: a hot orange jet.
ParticleSettings NitroFlame() {
    ParticleSettings s = Stream(60, 0.15f, 0.3f, 3.0f, 5.0f, 10, 0.14f, 0.24f);
    s.direction = kBack;
    s.sizeOverLife = {{0, 1}, {1, 0.2f}};
    s.colorOverLife = {{0, Rgb(0xfff0a0)}, {0.4f, Rgb(0xf07a2a)}, {1, Rgb(0xef3b4f, 0)}};
    return s;
}

// On a slow pad: a violet haze that drags behind.
ParticleSettings SlowHaze() {
    ParticleSettings s = Stream(24, 0.4f, 0.7f, 0.4f, 1.0f, 50, 0.2f, 0.35f);
    s.direction = kBack;
    s.sizeOverLife = {{0, 0.6f}, {1, 1.4f}};
    s.colorOverLife = {{0, Rgb(0xa958f0, 0.7f)}, {1, Rgb(0xb49ad8, 0)}};
    return s;
}

// A portal's swirl: violet and cyan motes spun out in a disc facing the runner, drawn back in.
ParticleSettings PortalSwirl() {
    ParticleSettings s = Stream(60, 0.8f, 1.2f, 0.8f, 1.4f, 90, 0.16f, 0.28f);
    s.direction = kBack;
    s.space = eng::SimulationSpace::Local;
    s.gravity = {0, 0.3f, 0};
    s.sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}};
    s.colorOverLife = {
        {0, Rgb(0xffffff)}, {0.3f, Rgb(0xa958f0)}, {0.7f, Rgb(0x3fe0ff)}, {1, Rgb(0x3fe0ff, 0)}};
    return s;
}

// Behind the boss's missiles.
ParticleSettings MissileExhaust() {
    ParticleSettings s = Stream(30, 0.3f, 0.6f, 0.5f, 1.2f, 15, 0.16f, 0.26f);
    s.direction = {0, 0, -1};
    s.sizeOverLife = {{0, 0.6f}, {1, 1.8f}};
    s.colorOverLife = {
        {0, Rgb(0xfff0a0)}, {0.2f, Rgb(0xf07a2a)}, {0.5f, Rgb(0xc9cdd8, 0.7f)}, {1, Rgb(0xc9cdd8, 0)}};
    return s;
}

// An enemy's shots: quick muzzle flashes towards the runner.
ParticleSettings EnemyMuzzle() {
    // Bursts of three, about three a second, rather than a steady stream.
    ParticleSettings s = Stream(0, 0.08f, 0.14f, 6.0f, 8.0f, 4, 0.22f, 0.3f);
    s.duration = 0.32f;
    s.bursts = {{0.0f, 3}};
    s.maxParticles = 12;
    s.direction = kBack;
    s.sizeOverLife = {{0, 1.2f}, {1, 0.4f}};
    s.colorOverLife = {{0, Rgb(0xffffff)}, {0.5f, Rgb(0xff2a3c)}, {1, Rgb(0xff2a3c, 0)}};
    return s;
}

// Where a projectile ends.
ParticleSettings ProjectileImpact() {
    ParticleSettings s = Burst(8, 0.15f, 0.3f, 1.5f, 3.0f, 180, 0.14f, 0.24f);
    s.sizeOverLife = {{0, 1.2f}, {1, 0}};
    s.colorOverLife = {{0, Rgb(0xffffff)}, {0.5f, Rgb(0xffd84a)}, {1, Rgb(0xffb820, 0)}};
    return s;
}

// Downhill speed on the mega ramp: white streaks rushing past.
ParticleSettings SpeedLines() {
    ParticleSettings s = Stream(40, 0.2f, 0.35f, 12.0f, 16.0f, 30, 0.06f, 0.1f);
    s.direction = kBack;
    s.colorOverLife = {{0, Rgb(0xffffff, 0)}, {0.3f, Rgb(0xffffff, 0.8f)}, {1, Rgb(0xffffff, 0)}};
    return s;
}

// A level gained: gold and cyan stars rising round the runner.
ParticleSettings LevelUp() {
    ParticleSettings s = Burst(30, 0.8f, 1.3f, 1.5f, 3.0f, 35, 0.14f, 0.24f);
    s.direction = kUp;
    s.gravity = {0, -1.0f, 0};
    s.sizeOverLife = {{0, 0}, {0.2f, 1.2f}, {1, 0}};
    s.colorOverLife = {
        {0, Rgb(0xffffff)}, {0.4f, Rgb(0xffc21a)}, {0.8f, Rgb(0x3fe0ff)}, {1, Rgb(0x3fe0ff, 0)}};
    return s;
}

eng::TrailSettings BoostTrail() {
    eng::TrailSettings t;
    t.time = 0.35f;
    t.width = 0.35f;
    t.widthOverLength = {{0, 1}, {1, 0}};
    t.colorOverLength = {{0, Rgb(0xffffff, 0.9f)}, {0.3f, Rgb(0x3fe0ff, 0.8f)}, {1, Rgb(0x2f8cf0, 0)}};
    return t;
}

eng::TrailSettings GroundTrail() {
    eng::TrailSettings t;
    t.time = 0.3f;
    t.width = 0.26f;
    t.widthOverLength = {{0, 0.2f}, {0.25f, 1}, {1, 0}};
    t.colorOverLength = {{0, Rgb(0xfff8ec, 0.0f)}, {0.2f, Rgb(0xfff8ec, 0.4f)}, {1, Rgb(0xd9cdb8, 0)}};
    return t;
}

eng::TrailSettings MissileTrail() {
    eng::TrailSettings t;
    t.time = 0.6f;
    t.width = 0.3f;
    t.widthOverLength = {{0, 0.5f}, {1, 1.4f}};
    t.colorOverLength = {{0, Rgb(0xffd23a, 0.9f)}, {0.2f, Rgb(0xc9cdd8, 0.7f)}, {1, Rgb(0xc9cdd8, 0)}};
    return t;
}

// Wisps of cloud streaming from the diver's hands and feet: the diver covers 10 units a
// second, so a quarter of a second draws a streak about 2.5 units long.
eng::TrailSettings DiveTrail() {
    eng::TrailSettings t;
    t.time = 0.25f;
    t.width = 0.06f;
    t.widthOverLength = {{0, 1}, {1, 0.2f}};
    t.colorOverLength = {{0, Rgb(0xffffff, 0.85f)}, {0.5f, Rgb(0xeaf4ff, 0.5f)}, {1, Rgb(0xdfeaff, 0)}};
    return t;
}

} // namespace

const std::vector<ParticleEffect>& ParticleEffects() {
    static const std::vector<ParticleEffect> table = {
        {"CoinSparkle", "a coin collected", CoinSparkle},
        {"LandingPuff", "the runner landing", LandingPuff},
        {"HitFlash", "the runner hitting an obstacle", HitFlash},
        {"EnemyHit", "an enemy hit by a shot or the runner", EnemyHit},
        {"DoorBurst", "the blast door bursting", DoorBurst},
        {"CrateBurst", "a crate or ammunition box smashed", CrateBurst},
        {"BlastDoorSpark", "a shot striking the blast door", BlastDoorSpark},
        {"BlastDoorFire", "fires on the blast door", BlastDoorFire},
        {"ExplosionSmall", "the boss's mini explosions", ExplosionSmall},
        {"ExplosionLarge", "the boss's last explosion; a missile hit", ExplosionLarge},
        {"Smoke", "shield saves, portal crashes, the rocket's start", Smoke},
        {"Splash", "falling into water", Splash},
        {"BoostSparks", "the hoverboard's boost", BoostSparks},
        {"NitroFlame", "the hoverboard's nitro", NitroFlame},
        {"SlowHaze", "the hoverboard on a slow pad", SlowHaze},
        {"PortalSwirl", "a portal gate", PortalSwirl},
        {"MissileExhaust", "the boss's missiles", MissileExhaust},
        {"EnemyMuzzle", "an enemy firing at the runner", EnemyMuzzle},
        {"ProjectileImpact", "where the runner's shot ends", ProjectileImpact},
        {"SpeedLines", "downhill speed on the mega ramp", SpeedLines},
        {"LevelUp", "a level gained during a run", LevelUp},
    };
    return table;
}

const std::vector<TrailEffect>& TrailEffects() {
    static const std::vector<TrailEffect> table = {
        {"BoostTrail", "behind the hoverboard while boosting", BoostTrail},
        {"GroundTrail", "under the runner after landings and slides", GroundTrail},
        {"MissileTrail", "behind the boss's missiles", MissileTrail},
        {"DiveTrail", "from the skydiver's hands and feet", DiveTrail},
    };
    return table;
}

const ParticleEffect* FindParticleEffect(std::string_view name) {
    for (const ParticleEffect& e : ParticleEffects())
        if (name == e.name)
            return &e;
    return nullptr;
}

const TrailEffect* FindTrailEffect(std::string_view name) {
    for (const TrailEffect& e : TrailEffects())
        if (name == e.name)
            return &e;
    return nullptr;
}

} // namespace effects
