// What the track does: crashes by material, doors, vehicles and their engines.

#include "sounds/effects/effects.h"
#include "sounds/kit/instruments.h"

using namespace snd;

namespace sounds {

namespace {

// A crash: the body hit under a material layer.
Buffer Crash(float bodyHz, uint32_t seed) {
    // Takes two seeds, the given one for the thud and the next for the burst: 301 uses 301 and
    // 302.
    Buffer b = Thud(bodyHz, 0.35f, seed);
    Mix(b, Burst(0.3f, 6000.0f, 500.0f, seed + 1), 0.0f, 0.7f);
    return b;
}
// The pulse filter follows the pitch at five times hz, so a lower engine is also darker: 140 Hz
// for an engine at 28, 240 Hz for one at 48. The rumble has its own fixed limit and joins after
// that filter. The result is not yet a loop; callers pass it to FinishLoop once their layers are
// in.
Buffer Engine(float hz, float seconds, uint32_t seed) {
    // Firing pulses through a low-pass, with a little rumble.
    Buffer b = Osc(Wave::Square, seconds, Wobble(Const(hz), 0.7f, 0.01f), 0.2f);
    LowPass(b, Const(hz * 5.0f), 1.5f);
    Buffer rumble = Noise(seconds, seed, Colour::Brown);
    LowPass(rumble, Const(300.0f));
    Mix(b, rumble, 0.0f, 0.6f);
    return b;
}
// Two saws about a major third apart, since 1.26 is close to four semitones: 420 Hz sounds with
// 529 Hz. Filter and envelope follow the mix, so both notes start and stop as one.
Buffer Horn(float hz, float seconds) {
    Buffer b = Osc(Wave::Saw, seconds, Const(hz));
    Mix(b, Osc(Wave::Saw, seconds, Const(hz * 1.26f)));
    LowPass(b, Const(2000.0f), 1.2f);
    Adsr(b, 0.02f, 0.1f, 0.8f, 0.05f);
    return b;
}
// Two hoots over a running engine, from 0.2 to 0.45 seconds and from 0.55 to 0.95. They are part
// of the loop, so they come round again on every pass. FinishLoop is already applied here, so the
// table entries return the result as it is.
Buffer Car(float hz, float horn, uint32_t seed) {
    Buffer b = Engine(hz, 3.4f, seed);
    Mix(b, Horn(horn, 0.25f), 0.2f, 0.6f);
    Mix(b, Horn(horn, 0.4f), 0.55f, 0.6f);
    return FinishLoop(b, 0.4f, -6.0f);
}
// Like Car, but with one long blast from 0.3 to 1.2 seconds over a longer stretch of engine.
Buffer Lorry(float hz, float horn, uint32_t seed) {
    Buffer b = Engine(hz, 3.8f, seed);
    Mix(b, Horn(horn, 0.9f), 0.3f, 0.7f);
    return FinishLoop(b, 0.4f, -5.0f);
}

} // namespace

// The entries whose sound ends in FinishLoop also set the loop flag. Keep the two together, as the
// flag is false unless given.
std::vector<EffectRecipe> HazardEffects() {
    return {
        {"death_generic",
         [] {
             Buffer b = Crash(70.0f, 301);
             // Drive works on the finished mix, so the thud and the burst distort together and not
             // as separate layers.
             Drive(b, 1.5f);
             return Finish(b);
         }},
        {"death_vehicle",
         [] {
             Buffer b = Crash(55.0f, 311);
             Mix(b, Clang(420.0f, 0.5f, 312), 0.0f, 0.5f);
             Buffer glass = Noise(0.4f, 313);
             HighPass(glass, Const(6000.0f));
             Chop(glass, 45.0f, 0.25f, 0.9f);
             Envelope(glass, 0.005f, 0.05f, 0.1f);
             Mix(b, glass, 0.03f, 0.5f);
             return Finish(b);
         }},
        {"death_wood",
         [] {
             Buffer b = Thud(90.0f, 0.3f, 321);
             Mix(b, Knock(420.0f, 0.2f, 322), 0.0f, 0.9f);
             Mix(b, Knock(650.0f, 0.15f, 323), 0.04f, 0.6f);
             Mix(b, Knock(300.0f, 0.2f, 324), 0.09f, 0.5f);
             return Finish(b);
         }},
        {"death_metal",
         [] {
             Buffer b = Crash(80.0f, 331);
             Mix(b, Clang(310.0f, 0.9f, 332), 0.0f, 0.9f);
             Mix(b, Clang(530.0f, 0.6f, 333), 0.05f, 0.5f);
             return Finish(b);
         }},
        {"death_laser",
         [] {
             Buffer b = Osc(Wave::Saw, 0.45f, Glide(2400.0f, 90.0f, 0.4f));
             Mix(b, Osc(Wave::Square, 0.45f, Glide(3600.0f, 140.0f, 0.35f)), 0.0f, 0.5f);
             LowPass(b, Glide(9000.0f, 1200.0f, 0.4f), 2.0f);
             Envelope(b, 0.002f, 0.15f, 0.1f);
             // Added after the closing low-pass and the envelope, so the burst keeps its high
             // frequencies.
             Mix(b, Burst(0.2f, 8000.0f, 2000.0f, 341), 0.0f, 0.4f);
             return Finish(b);
         }},
        {"death_container",
         [] {
             // A big hollow box: low resonances that ring.
             Buffer b = Crash(50.0f, 351);
             Buffer box =
                 Partials(1.0f, 95.0f,
                          {{1.0f, 1.0f, 0.3f}, {1.6f, 0.6f, 0.25f}, {2.3f, 0.5f, 0.2f}, {3.1f, 0.3f, 0.15f}});
             Mix(b, box, 0.0f, 0.8f);
             Mix(b, Clang(220.0f, 0.6f, 352), 0.0f, 0.4f);
             return Finish(b);
         }},
        {"death_water",
         [] {
             Buffer b = Burst(0.6f, 4000.0f, 500.0f, 361, Colour::Pink);
             Mix(b, Thud(100.0f, 0.2f, 362), 0.0f, 0.6f);
             // Bubbles: quick rising sine chirps.
             for (int i = 0; i < 6; ++i) {
                 // The remainder scatters the pitches without a random source: i from 0 to 5 gives
                 // 0, 2, 4, 1, 3, 0, so the bubbles start at 500, 840, 1180, 670, 1010 and 500 Hz.
                 const float hz = 500.0f + 170.0f * static_cast<float>((i * 7) % 5);
                 Buffer bubble = Osc(Wave::Sine, 0.05f, Glide(hz, hz * 1.8f, 0.05f));
                 Envelope(bubble, 0.003f, 0.0f, 0.015f);
                 Mix(b, bubble, 0.15f + 0.06f * static_cast<float>(i), 0.4f);
             }
             return Finish(b);
         }},
        {"door_robot_base_sliding",
         [] {
             Buffer b = Osc(Wave::Saw, 1.0f, Glide(110.0f, 160.0f, 0.9f));
             LowPass(b, Const(900.0f), 2.0f);
             Mix(b, Osc(Wave::Square, 1.0f, Glide(220.0f, 330.0f, 0.9f)), 0.0f, 0.1f);
             Adsr(b, 0.08f, 0.3f, 0.8f, 0.1f);
             Buffer hiss = Whoosh(0.4f, 4000.0f, 2000.0f, 1.0f, 371);
             Mix(b, hiss, 0.0f, 0.5f);
             // The motor's glides end at 0.9 seconds, and the clang and thud fall on that moment
             // as the door stops.
             Mix(b, Clang(600.0f, 0.3f, 372), 0.9f, 0.7f);
             Mix(b, Thud(70.0f, 0.2f, 373), 0.9f, 0.8f);
             return Finish(b);
         }},
        {"door_suburb_open",
         [] {
             // A creak (a slow stick-slip saw through the wood's resonances) and the latch.
             Buffer b = Osc(Wave::Saw, 0.7f, Wobble(Glide(60.0f, 95.0f, 0.6f), 7.0f, 0.25f));
             BandPass(b, Const(900.0f), 4.0f);
             Mix(
                 b,
                 [] {
                     // BandPass changes its buffer in place, so the second resonance needs a fresh
                     // saw. It repeats the pitch curve of the first, and the two must stay the
                     // same to be heard as one hinge.
                     Buffer c = Osc(Wave::Saw, 0.7f, Wobble(Glide(60.0f, 95.0f, 0.6f), 7.0f, 0.25f));
                     BandPass(c, Const(1700.0f), 5.0f);
                     return c;
                 }(),
                 0.0f, 0.6f);
             Adsr(b, 0.05f, 0.2f, 0.7f, 0.15f);
             // The latch comes first and lasts 0.06 seconds; the creak enters as it ends.
             Buffer out = Clang(1600.0f, 0.06f, 381);
             Mix(out, b, 0.06f);
             return Finish(out);
         }},
        {"obstacle_dynamic_tree",
         [] {
             Buffer b = Knock(250.0f, 0.3f, 391);
             Mix(b, Knock(380.0f, 0.2f, 392), 0.1f, 0.7f);
             Buffer leaves = Noise(0.8f, 393, Colour::Pink);
             HighPass(leaves, Const(2500.0f));
             Chop(leaves, 17.0f, 0.5f, 0.6f);
             Envelope(leaves, 0.1f, 0.2f, 0.2f);
             Mix(b, leaves, 0.05f, 0.5f);
             Mix(b, Thud(55.0f, 0.4f, 394), 0.5f, 0.8f);
             return Finish(b);
         }},
        {"obstacle_lorry_idle", [] { return FinishLoop(Engine(28.0f, 2.4f, 401), 0.4f, -7.0f); }, true},
        {"obstacle_car_1", [] { return Car(42.0f, 420.0f, 411); }, true},
        {"obstacle_car_2", [] { return Car(48.0f, 370.0f, 412); }, true},
        {"obstacle_car_3", [] { return Car(38.0f, 470.0f, 413); }, true},
        {"obstacle_lorry_horn_1", [] { return Lorry(30.0f, 180.0f, 421); }, true},
        {"obstacle_lorry_horn_2", [] { return Lorry(26.0f, 155.0f, 422); }, true},
        {"smash_billboard",
         [] {
             Buffer b = Thud(75.0f, 0.4f, 431);
             Mix(b, Knock(500.0f, 0.15f, 432), 0.0f, 0.8f);
             Mix(b, Burst(0.5f, 7000.0f, 800.0f, 433), 0.0f, 0.6f);
             // Five splinters, rising from 700 to 1220 Hz in steps of 130, start every 0.07
             // seconds from 0.12 to 0.40. Their seeds, 434 to 438, carry on from the burst's.
             for (int i = 0; i < 5; ++i)
                 Mix(b, Knock(700.0f + 130.0f * static_cast<float>(i), 0.06f, 434 + static_cast<uint32_t>(i)),
                     0.12f + 0.07f * static_cast<float>(i), 0.4f);
             return Finish(b);
         }},
    };
}

} // namespace sounds
