// Toy guns, robots and the boss fight.

#include "sounds/effects/effects.h"
#include "sounds/kit/instruments.h"

using namespace snd;

namespace sounds {

namespace {

// Layers a burst, a low rumble and a thud. A larger size deepens the thud and opens the rumble's
// filter: 1.5 gives a 30 Hz thud and a 270 Hz cutoff. It uses seed, seed + 1 and seed + 2, so
// calls that are mixed together need seeds at least three apart.
Buffer Explosion(float seconds, float size, uint32_t seed) {
    Buffer b = Burst(seconds, 6000.0f, 150.0f, seed, Colour::Pink);
    Buffer rumble = Noise(seconds, seed + 1, Colour::Brown);
    LowPass(rumble, Const(180.0f * size));
    Envelope(rumble, 0.01f, seconds * 0.1f, seconds * 0.35f);
    Mix(b, rumble, 0.0f, 1.5f);
    Mix(b, Thud(45.0f / size, seconds * 0.6f, seed + 2), 0.0f, 1.2f);
    // The drive comes after the mixing, so it acts on the sum of the three layers and not on each
    // alone.
    Drive(b, 1.8f);
    return b;
}
Buffer Shield(float from, float to, uint32_t seed) {
    // The order of from and to tells the two uses apart: 200 to 700 rises for activation, 700 to
    // 150 falls for deactivation.
    Buffer b = Fm(0.8f, Glide(from, to, 0.7f), 1.5f, Wobble(Const(2.5f), 9.0f, 0.4f));
    Envelope(b, 0.05f, 0.4f, 0.15f);
    Buffer shimmer = Noise(0.8f, seed);
    // The noise band follows the tone at four times its frequency, so a glide from 200 to 700
    // moves the band from 800 to 2800. It also gets the same envelope, so both fade together.
    BandPass(shimmer, Glide(from * 4.0f, to * 4.0f, 0.7f), 5.0f);
    Envelope(shimmer, 0.05f, 0.4f, 0.15f);
    Mix(b, shimmer, 0.0f, 0.7f);
    return b;
}

} // namespace

// Each entry pairs an effect name with a function that builds its sound. Noise seeds are grouped
// by effect, such as 501 to 503 and then 511, which leaves room for another layer without
// repeating a seed.
std::vector<EffectRecipe> CombatEffects() {
    return {
        {"gun_firework",
         [] {
             Buffer b = Thud(150.0f, 0.1f, 501);
             Buffer fizz = Noise(0.5f, 502);
             HighPass(fizz, Const(3000.0f));
             Chop(fizz, 35.0f, 0.4f, 0.7f);
             Envelope(fizz, 0.01f, 0.15f, 0.12f);
             Mix(b, fizz, 0.02f, 0.5f);
             Mix(b, Whoosh(0.3f, 800.0f, 5000.0f, 2.0f, 503), 0.0f, 0.6f);
             return Finish(b);
         }},
        {"gun_nerf",
         [] {
             // A foam dart: a soft pneumatic thwip.
             Buffer b = Burst(0.1f, 3000.0f, 800.0f, 511);
             Mix(b, Osc(Wave::Sine, 0.1f, Glide(500.0f, 180.0f, 0.08f)), 0.0f, 0.6f);
             // The envelope comes after the mix, so it shapes the burst and the sine as one short
             // sound.
             Envelope(b, 0.001f, 0.01f, 0.03f);
             return Finish(b, -2.0f);
         }},
        {"gun_ping_pong",
         [] {
             Buffer b = Osc(Wave::Sine, 0.12f, Glide(1900.0f, 1500.0f, 0.08f));
             // Here the envelope comes before the knock and the pop are mixed in, so they keep
             // their own decay.
             Envelope(b, 0.0005f, 0.0f, 0.03f);
             Mix(b, Knock(2500.0f, 0.03f, 521), 0.0f, 0.3f);
             Buffer pop = Thud(220.0f, 0.06f, 522);
             Mix(b, pop, 0.0f, 0.5f);
             return Finish(b, -2.0f);
         }},
        {"gun_reload",
         [] {
             Buffer b = Clang(1400.0f, 0.07f, 531);
             Buffer slide = Burst(0.15f, 5000.0f, 2000.0f, 532);
             BandPass(slide, Glide(2000.0f, 3500.0f, 0.15f), 2.0f);
             // The slide starts at 0.08 and lasts 0.15, ending at 0.23, just before the second
             // clang and the knock land together at 0.25.
             Mix(b, slide, 0.08f);
             Mix(b, Clang(1000.0f, 0.09f, 533), 0.25f);
             Mix(b, Knock(400.0f, 0.06f, 534), 0.25f, 0.5f);
             return Finish(b, -1.0f);
         }},
        {"gun_tomato",
         [] {
             // Squelch: wet noise through a wobbling resonance.
             Buffer b = Noise(0.3f, 541, Colour::Pink);
             BandPass(b, Wobble(Glide(1200.0f, 300.0f, 0.25f), 25.0f, 0.3f), 3.0f);
             Envelope(b, 0.003f, 0.05f, 0.07f);
             Mix(b, Thud(130.0f, 0.1f, 542), 0.0f, 0.6f);
             return Finish(b);
         }},
        {"gun_vinyl",
         [] {
             // A record spun out: a scratch up and down, then the whizz.
             Buffer b = Noise(0.4f, 551);
             // Four band centres of 0.07 each make the back and forth of the scratch, which is
             // over after 0.28 of the 0.4 seconds.
             BandPass(b, Steps({900.0f, 2500.0f, 1200.0f, 3200.0f}, 0.07f), 3.0f);
             Mix(b, Osc(Wave::Saw, 0.4f, Wobble(Glide(300.0f, 700.0f, 0.3f), 14.0f, 0.25f)), 0.0f, 0.15f);
             Envelope(b, 0.003f, 0.15f, 0.08f);
             Mix(b, Whoosh(0.3f, 3000.0f, 800.0f, 2.0f, 552), 0.1f, 0.7f);
             return Finish(b);
         }},
        {"enemy_death",
         [] {
             // A robot powering down with a crackle of sparks.
             Buffer b = Osc(Wave::Square, 0.6f, Glide(600.0f, 60.0f, 0.5f), 0.3f);
             // The filter closes over the same 0.5 seconds as the pitch falls, so the tone gets
             // duller as it drops.
             LowPass(b, Glide(5000.0f, 400.0f, 0.5f), 1.5f);
             Envelope(b, 0.002f, 0.25f, 0.12f);
             Buffer sparks = Noise(0.4f, 561);
             HighPass(sparks, Const(4000.0f));
             Chop(sparks, 28.0f, 0.15f, 1.0f);
             Envelope(sparks, 0.001f, 0.1f, 0.1f);
             Mix(b, sparks, 0.0f, 0.5f);
             Mix(b, Thud(90.0f, 0.15f, 562), 0.0f, 0.6f);
             return Finish(b);
         }},
        {"boss_evil_laugh",
         [] {
             // "Ha, ha, ha, haa", falling.
             Buffer b;
             const float pitch[4] = {150.0f, 140.0f, 128.0f, 112.0f};
             for (int i = 0; i < 4; ++i) {
                 const float length = i == 3 ? 0.45f : 0.16f;
                 // Each syllable starts 10 percent above its target and falls to it, as from 165
                 // to 150 in the first, on top of the fall from one syllable to the next.
                 Buffer ha = Voice(length, Wobble(Glide(pitch[i] * 1.1f, pitch[i], length), 7.0f, 0.03f),
                                   kVowelA, 0.85f, 0.4f, 571 + static_cast<uint32_t>(i));
                 Envelope(ha, 0.01f, length * 0.4f, length * 0.25f);
                 // Syllables start every 0.2 seconds and the first three last 0.16, which leaves
                 // short gaps between them. The buffer starts empty, so this relies on Mix
                 // lengthening it.
                 Mix(b, ha, 0.2f * static_cast<float>(i));
             }
             Echo(b, 0.11f, 0.3f, 3);
             Drive(b, 1.5f);
             return Finish(b);
         }},
        {"boss_kills_player",
         [] {
             // The notes are three semitones apart, a diminished triad, and each one sags to 0.7
             // of its pitch.
             Buffer b = Chord({48, 51, 54}, [](float hz) {
                 Buffer n = Osc(Wave::Saw, 1.3f, Glide(hz, hz * 0.7f, 1.2f));
                 LowPass(n, Const(1500.0f), 1.2f);
                 Adsr(n, 0.02f, 0.5f, 0.6f, 0.3f);
                 return n;
             });
             Mix(b, Explosion(1.0f, 1.0f, 581), 0.0f, 0.5f);
             return Finish(b);
         }},
        {"boss_missile_spawn",
         [] {
             Buffer b = Thud(60.0f, 0.2f, 591);
             Buffer launch = Noise(0.8f, 592);
             BandPass(launch, Glide(500.0f, 3000.0f, 0.7f), 1.5f);
             Envelope(launch, 0.02f, 0.3f, 0.2f);
             Mix(b, launch, 0.0f, 0.9f);
             Mix(b, Osc(Wave::Sine, 0.7f, Glide(400.0f, 1600.0f, 0.6f)), 0.05f, 0.15f);
             return Finish(b);
         }},
        {"boss_obstacle_spawn",
         [] {
             Buffer b = Clang(240.0f, 0.6f, 601);
             Mix(b, Thud(55.0f, 0.35f, 602), 0.0f);
             Mix(b, Burst(0.3f, 3000.0f, 300.0f, 603), 0.0f, 0.4f);
             return Finish(b);
         }},
        {"boss_shield_activated", [] { return Finish(Shield(200.0f, 700.0f, 611)); }},
        {"boss_shield_deactivated", [] { return Finish(Shield(700.0f, 150.0f, 612)); }},
        {"boss_shield_deactivated_2",
         [] {
             // The shield shattering: bright glassy fragments.
             Buffer b = Burst(0.5f, 12000.0f, 3000.0f, 621);
             HighPass(b, Const(2000.0f));
             // Stepping by 5 and wrapping at 12 scatters the pitches: the offsets are 0, 5, 10, 3,
             // 8, 1 and 6 semitones above note 96, with no repeats. The fragments start 0.03
             // apart.
             for (int i = 0; i < 7; ++i)
                 Mix(b, Glass(MidiHz(96.0f + static_cast<float>((i * 5) % 12)), 0.3f),
                     0.03f * static_cast<float>(i), 0.3f);
             return Finish(b);
         }},
        {"boss_end_sequence_mini_explosion", [] { return Finish(Explosion(0.6f, 0.7f, 631)); }},
        {"boss_end_sequence_large_explosion",
         [] {
             Buffer b = Explosion(2.2f, 1.5f, 641);
             Mix(b, Explosion(1.2f, 1.0f, 644), 0.25f, 0.6f);
             return Finish(b);
         }},
        {"boss_end_sequence_implosion",
         [] {
             // Everything sucked in: a rising, tightening swell that ends in one thump.
             Buffer b = Noise(1.2f, 651);
             BandPass(b, Glide(200.0f, 5000.0f, 1.1f), 2.0f);
             // The level grows with the square of time, from 0.25 at the halfway point to full at
             // 1.1 seconds, and then cuts to silence at the moment the thud comes in.
             Shape(b, [](float t) { return t < 1.1f ? (t / 1.1f) * (t / 1.1f) : 0.0f; });
             Mix(b, Fm(1.1f, Glide(60.0f, 600.0f, 1.1f), 0.5f, Const(2.0f)), 0.0f, 0.3f);
             Mix(b, Thud(50.0f, 0.5f, 652), 1.1f, 1.2f);
             return Finish(b);
         }},
    };
}

} // namespace sounds
