/*
 * Steps the particle effects by hand in a real engine's persistent scene and checks their
 * settings, their peak particle count and, for one-shots, that they end. Trail effects are checked
 * on their settings alone. Both kinds put their names into one set, so a name may be used only
 * once across the two tables.
 */
#include "effects/effects.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

bool InUnitRange(eng::Vec4 c) {
    for (int i = 0; i < 4; ++i)
        if (c[i] < 0.0f || c[i] > 1.0f)
            return false;
    return true;
}

// Plays each effect in fixed steps: bursts show all their particles, steady effects never run
// into their particle cap (which would cut them visibly), and one-shots die out after their
// cycle and their longest life.
TEST(Effects, PlayWithinTheirCapsAndOneShotsEnd) {
    eng::Engine engine{eng::EngineConfig{}};
    std::set<std::string> names;
    for (const effects::ParticleEffect& e : effects::ParticleEffects()) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(names.insert(e.name).second);
        // Compares addresses: the lookup must return the table's own entry, not an equal copy.
        EXPECT_EQ(effects::FindParticleEffect(e.name), &e);
        const eng::ParticleSettings s = e.settings();
        EXPECT_GT(s.lifetimeMin, 0.0f);
        EXPECT_LE(s.lifetimeMin, s.lifetimeMax);
        EXPECT_GT(s.sizeMin, 0.0f);
        for (const eng::ColorKey& k : s.colorOverLife)
            EXPECT_TRUE(InUnitRange(k.color)) << k.t;
        for (const eng::ParticleBurst& b : s.bursts)
            EXPECT_TRUE(b.time >= 0.0f && b.time < s.duration);

        eng::ParticleSystem& system =
            engine.Scenes().Persistent().CreateObject(e.name).AddComponent<eng::ParticleSystem>(s);
        system.Play();
        size_t most = 0;
        const float step = 0.02f;
        // A one-shot of 1 s with lives up to 0.5 s runs for 1.6 s, about 80 steps, so the last
        // particle has time to die.
        const float run = s.loop ? 3.0f : s.duration + s.lifetimeMax + 0.1f;
        for (float t = 0; t < run; t += step) {
            system.Simulate(step);
            most = std::max(most, system.ParticleCount());
        }
        EXPECT_GT(most, 0u);
        // Strictly less: a peak equal to the cap could mean that particles were held back.
        EXPECT_LT(most, static_cast<size_t>(s.maxParticles));
        if (!s.loop) {
            int burst = 0;
            for (const eng::ParticleBurst& b : s.bursts)
                burst += b.count;
            // The sum covers all bursts, so their particles must be alive together at some step.
            EXPECT_GE(most, static_cast<size_t>(burst));
            EXPECT_FALSE(system.IsAlive());
        }
    }
    for (const effects::TrailEffect& e : effects::TrailEffects()) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(names.insert(e.name).second);
        EXPECT_EQ(effects::FindTrailEffect(e.name), &e);
        const eng::TrailSettings t = e.settings();
        EXPECT_GT(t.time, 0.0f);
        EXPECT_GT(t.width, 0.0f);
        for (const eng::ColorKey& k : t.colorOverLength)
            EXPECT_TRUE(InUnitRange(k.color)) << k.t;
    }
    EXPECT_EQ(effects::FindParticleEffect("NoSuchEffect"), nullptr);
}

} // namespace
