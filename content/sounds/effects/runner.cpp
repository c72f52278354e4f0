// The runner's own sounds: feet, moves, gliders, portals, voice and fists.

#include "sounds/effects/effects.h"
#include "sounds/kit/instruments.h"

using namespace snd;

namespace sounds {

namespace {

Buffer JumpWhoosh(float lift, uint32_t seed) {
    Buffer b = Whoosh(0.28f, 500.0f * lift, 2500.0f * lift, 1.2f, seed);
    Mix(b, Thud(90.0f * lift, 0.08f, seed + 1), 0.0f, 0.5f);
    return Finish(b, -3.0f);
}
// A short effort sound: "hup", "hah".
Buffer Grunt(float hz, float seconds, Vowel vowel, float formants, uint32_t seed) {
    // The pitch falls through hz rather than starting on it: 200 Hz glides from 230 down to 170.
    Buffer b = Voice(seconds, Glide(hz * 1.15f, hz * 0.85f, seconds), vowel, formants, 0.25f, seed);
    // Hold and decay scale with the length. At 0.16 s the sound rises for 15 ms, holds 48 ms and
    // then falls with a 32 ms time constant, which leaves about 5 % at the end for the tail fade
    // to remove.
    Envelope(b, 0.015f, seconds * 0.3f, seconds * 0.2f);
    return Finish(b, -3.0f);
}
// Returned without Finish, because the run loop mixes several steps and levels the whole cycle at
// once.
Buffer Step(uint32_t seed) {
    Buffer b = Thud(75.0f, 0.07f, seed);
    Buffer grit = Noise(0.05f, seed + 1);
    BandPass(grit, Const(2500.0f), 1.0f);
    // The grit has no hold and a 12 ms decay, so it is only a scrape at the front of the 70 ms
    // thud.
    Envelope(grit, 0.001f, 0.0f, 0.012f);
    Mix(b, grit, 0.0f, 0.5f);
    return b;
}
// For hz 300 the first syllable climbs from 300 to 540 Hz and the second drops from 570 to 390.
Buffer Woo(float hz, float formants, uint32_t seed) {
    // "Woo-hoo!": the pitch leaps up and falls back.
    Buffer b = Voice(0.35f, Glide(hz, hz * 1.8f, 0.25f), kVowelU, formants, 0.15f, seed);
    Envelope(b, 0.03f, 0.2f, 0.06f);
    Buffer second = Voice(0.4f, Glide(hz * 1.9f, hz * 1.3f, 0.35f), kVowelO, formants, 0.15f, seed + 1);
    Envelope(second, 0.02f, 0.2f, 0.08f);
    // The second syllable enters 50 ms before the first one ends, so there is no gap between them;
    // Mix grows the buffer to 0.7 s.
    Mix(b, second, 0.3f);
    return Finish(b);
}
Buffer Punch(float hz, uint32_t seed) {
    Buffer b = Thud(hz, 0.15f, seed);
    Buffer smack = Burst(0.06f, 5000.0f, 1200.0f, seed + 1);
    Mix(b, smack, 0.0f, 0.8f);
    // Saturating after the mix squeezes thud and smack together as one hit. It has to come before
    // Finish, which sets the final level.
    Drive(b, 2.0f);
    return Finish(b);
}

} // namespace

// Nothing is rendered while the table is built; each lambda makes its clip when it is called. The
// seeds are fixed numbers, so a recipe gives the same noise on every call. The trailing true
// accompanies the recipes that end in FinishLoop.
std::vector<EffectRecipe> RunnerEffects() {
    return {
        {"change_lane", [] { return Finish(Whoosh(0.2f, 700.0f, 3000.0f, 1.5f, 101), -5.0f); }},
        {"jump_1", [] { return JumpWhoosh(1.0f, 111); }},
        {"jump_2", [] { return JumpWhoosh(1.15f, 112); }},
        {"jump_3", [] { return JumpWhoosh(0.9f, 113); }},
        {"jump_grunt_1", [] { return Grunt(180.0f, 0.16f, kVowelU, 1.0f, 121); }},
        {"jump_grunt_2", [] { return Grunt(200.0f, 0.14f, kVowelA, 1.0f, 122); }},
        {"jump_grunt_3", [] { return Grunt(170.0f, 0.18f, kVowelE, 1.0f, 123); }},
        {"slide",
         [] {
             Buffer b = Noise(0.6f, 131, Colour::Pink);
             BandPass(b, Glide(1800.0f, 900.0f, 0.6f), 1.2f);
             Adsr(b, 0.03f, 0.2f, 0.6f, 0.2f);
             // Depth 0.3 lowers the gain only to 0.7 between beats, so the slide flutters without
             // breaking up.
             Chop(b, 22.0f, 0.7f, 0.3f); // the grain of the ground
             return Finish(b, -4.0f);
         }},
        {"run",
         [] {
             // Two steps a cycle at 3.3 steps a second; built one step longer and folded.
             Buffer b = Silence(0.9f);
             Mix(b, Step(141), 0.0f);
             Mix(b, Step(143), 0.3f, 0.9f);
             // This step lies in the tail that FinishLoop folds over the start. The crossfade
             // begins with the tail at full gain, so this is the step mostly heard at time zero,
             // while the one mixed at 0.0 s is still fading in. The finished loop lasts 0.6 s.
             Mix(b, Step(145), 0.6f);
             return FinishLoop(b, 0.3f, -7.0f);
         },
         true},
        {"obstacle_spring",
         [] {
             Buffer b = Osc(Wave::Sine, 0.6f, Wobble(Glide(150.0f, 600.0f, 0.3f), 14.0f, 0.12f));
             Mix(b, Osc(Wave::Triangle, 0.6f, Wobble(Glide(300.0f, 1200.0f, 0.3f), 14.0f, 0.12f)), 0.0f,
                 0.3f);
             Envelope(b, 0.005f, 0.1f, 0.18f);
             // Added after the envelope, so the clang keeps its own sharp attack.
             Mix(b, Clang(900.0f, 0.1f, 151), 0.0f, 0.3f);
             return Finish(b);
         }},
        {"hang_glider_open",
         [] {
             // Cloth snapping open: a few quick flaps and a catch of air.
             Buffer b = Whoosh(0.5f, 300.0f, 1200.0f, 0.8f, 161);
             // The flaps start at 0.05, 0.11, 0.17 and 0.23 s with gains 0.9, 0.75, 0.6 and 0.45.
             // Each lasts 50 ms, so they stay separate.
             for (int i = 0; i < 4; ++i) {
                 Buffer flap = Burst(0.05f, 3000.0f, 600.0f, 162 + static_cast<uint32_t>(i));
                 Mix(b, flap, 0.05f + 0.06f * static_cast<float>(i), 0.9f - 0.15f * static_cast<float>(i));
             }
             Mix(b, Thud(80.0f, 0.2f, 169), 0.25f, 0.6f);
             return Finish(b);
         }},
        {"hang_glider_flight_loop",
         [] {
             Buffer b = Noise(4.5f, 171, Colour::Pink);
             // Folding 0.5 s leaves a 4 s loop, in which a 0.25 Hz wobble turns exactly once. The
             // cut-off, swinging between 540 and 1260 Hz, therefore meets itself at the seam.
             LowPass(b, Wobble(Const(900.0f), 0.25f, 0.4f), 1.5f);
             Buffer high = Noise(4.5f, 172);
             BandPass(high, Wobble(Const(3000.0f), 0.4f, 0.3f), 3.0f);
             Mix(b, high, 0.0f, 0.15f);
             return FinishLoop(b, 0.5f, -6.0f);
         },
         true},
        {"parachute_open",
         [] {
             Buffer b = Burst(0.4f, 2500.0f, 300.0f, 181, Colour::Pink);
             Mix(b, Thud(60.0f, 0.3f, 182), 0.02f);
             Mix(b, Whoosh(0.4f, 600.0f, 200.0f, 1.0f, 183), 0.0f, 0.6f);
             return Finish(b);
         }},
        {"boost_helicopter_rotor",
         [] {
             // Blades chopping the air: brown noise cut into quick beats over a low engine hum.
             Buffer b = Noise(2.0f, 195, Colour::Brown);
             LowPass(b, Const(500.0f));
             Chop(b, 14.0f, 0.35f, 0.85f);
             Buffer hum = Osc(Wave::Saw, 2.0f, Wobble(Const(56.0f), 0.5f, 0.01f));
             LowPass(hum, Const(240.0f));
             // The hum joins after Chop, so it runs on steadily between the blade beats.
             Mix(b, hum, 0.0f, 0.35f);
             return FinishLoop(b, 0.3f, -6.0f);
         },
         true},
        {"pinata_rocket_looping",
         [] {
             Buffer b = Noise(2.5f, 191, Colour::Brown);
             LowPass(b, Const(700.0f));
             Buffer hiss = Noise(2.5f, 192);
             BandPass(hiss, Wobble(Const(2500.0f), 3.0f, 0.2f), 1.2f);
             Mix(b, hiss, 0.0f, 0.3f);
             Buffer whistle = Osc(Wave::Sine, 2.5f, Wobble(Const(1300.0f), 6.0f, 0.02f));
             Mix(b, whistle, 0.0f, 0.08f);
             return FinishLoop(b, 0.4f, -4.0f);
         },
         true},
        {"portal_enter_female", [] { return Woo(300.0f, 1.2f, 201); }},
        {"portal_enter_male", [] { return Woo(150.0f, 1.0f, 203); }},
        {"portal_entrance",
         [] {
             // A swirl: an FM sweep that rises, with a phasing noise wash.
             Buffer b = Fm(1.2f, Glide(120.0f, 900.0f, 1.0f), 1.01f, Wobble(Const(3.0f), 6.0f, 0.5f));
             // The decay starts at 0.8 s while the pitch climbs until 1.0 s, so the swirl fades as
             // it is still rising.
             Envelope(b, 0.3f, 0.5f, 0.15f);
             Buffer wash = Noise(1.2f, 211);
             BandPass(wash, Wobble(Glide(400.0f, 4000.0f, 1.0f), 3.0f, 0.4f), 4.0f);
             Envelope(wash, 0.4f, 0.4f, 0.2f);
             Mix(b, wash, 0.0f, 0.8f);
             return Finish(b);
         }},
        {"revive_timer",
         [] {
             // A clock: tick and tock once a second.
             Buffer b = Silence(1.0f);
             Mix(b, Knock(1800.0f, 0.06f, 221), 0.0f);
             Mix(b, Knock(1400.0f, 0.06f, 222), 0.5f, 0.9f);
             // With no crossfade nothing is folded away and the loop stays exactly 1 s long, which
             // keeps the clock in time. That works because the tock is over by 0.56 s and nothing
             // sounds across the seam.
             return FinishLoop(b, 0.0f, -4.0f);
         },
         true},
        {"revive_complete",
         [] {
             // Chord and Arpeggio take plain function pointers, so these lambdas must not capture
             // anything.
             Buffer b = Chord({72, 76, 79, 84}, [](float hz) { return Pad(hz, 1.0f, 4000.0f); });
             Mix(b, Arpeggio({84, 88, 91, 96}, 0.06f, [](float hz) { return Glass(hz, 0.5f); }), 0.1f, 0.5f);
             Mix(b, Whoosh(0.8f, 300.0f, 6000.0f, 1.0f, 231), 0.0f, 0.4f);
             return Finish(b);
         }},
        {"melee_female_grunt", [] { return Grunt(320.0f, 0.18f, kVowelA, 1.2f, 241); }},
        {"melee_male_grunt", [] { return Grunt(140.0f, 0.2f, kVowelA, 1.0f, 242); }},
        {"melee_punch_1", [] { return Punch(110.0f, 251); }},
        {"melee_punch_2", [] { return Punch(85.0f, 253); }},
    };
}

} // namespace sounds
