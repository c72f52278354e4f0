// The sky dive: the wind of the fall, the ring's rush, the can's clunk, the crate's smash, the
// low-altitude alarm, and the scream and thump of a dive that meets the ground.

#include "sounds/effects/effects.h"
#include "sounds/kit/instruments.h"

using namespace snd;

namespace sounds {

std::vector<EffectRecipe> DiveEffects() {
    return {
        {"dive_wind",
         [] {
             // Air rushing past: pink noise through a slowly wandering band, looped.
             Buffer b = Noise(4.0f, 41, Colour::Pink);
             BandPass(b, Wobble(Const(700.0f), 0.35f, 250.0f), 0.9f);
             Mix(
                 b,
                 [] {
                     Buffer low = Noise(4.0f, 42, Colour::Brown);
                     LowPass(low, Const(300.0f));
                     return low;
                 }(),
                 0.0f, 0.8f);
             return FinishLoop(b, 0.5f, -10.0f);
         },
         true},
        {"dive_boost_ring",
         [] {
             // Through the ring: a rising whoosh with a bright chord on top.
             Buffer b = Whoosh(0.55f, 400.0f, 3200.0f, 2.0f, 43);
             Mix(b, Chime(MidiHz(84), 0.4f), 0.05f, 0.5f);
             Mix(b, Chime(MidiHz(88), 0.4f), 0.09f, 0.45f);
             Mix(b, Chime(MidiHz(91), 0.45f), 0.13f, 0.4f);
             return Finish(b, -3.0f);
         }},
        {"dive_fuel_collect",
         [] {
             // A can caught: a hollow metal clunk and a slosh.
             Buffer b = Clang(MidiHz(62), 0.3f, 44);
             Mix(b, Knock(MidiHz(55), 0.12f, 45), 0.0f, 0.7f);
             Buffer slosh = Noise(0.25f, 46, Colour::Pink);
             BandPass(slosh, Glide(500.0f, 1400.0f, 0.25f), 3.0f);
             Envelope(slosh, 0.02f, 0.05f, 0.18f);
             Mix(b, slosh, 0.06f, 0.6f);
             return Finish(b, -3.0f);
         }},
        {"dive_crate_smash",
         [] {
             // Wood breaking: a heavy knock and splintering bursts.
             Buffer b = Thud(MidiHz(40), 0.35f, 47);
             Mix(b, Knock(MidiHz(50), 0.2f, 48), 0.0f, 0.8f);
             Mix(b, Burst(0.25f, 3000.0f, 800.0f, 49), 0.01f, 0.7f);
             Mix(b, Burst(0.18f, 2500.0f, 600.0f, 50), 0.07f, 0.5f);
             return Finish(b, -2.0f);
         }},
        {"dive_altitude_warning",
         [] {
             // Two-tone alarm, looped: short square beeps under a low-pass.
             Buffer b = Osc(Wave::Square, 0.5f, Steps({MidiHz(81), MidiHz(76)}, 0.25f));
             LowPass(b, Const(2200.0f));
             Chop(b, 4.0f, 0.7f);
             return FinishLoop(b, 0.01f, -8.0f);
         },
         true},
        {"dive_fall_scream",
         [] {
             // A falling "aah" that drops in pitch.
             Buffer b = Voice(1.1f, Glide(MidiHz(69), MidiHz(57), 1.1f), kVowelA, 1.0f, 0.15f, 51);
             Envelope(b, 0.05f, 0.7f, 0.35f);
             Mix(b, Whoosh(1.1f, 1800.0f, 500.0f, 1.5f, 52), 0.0f, 0.4f);
             return Finish(b, -4.0f);
         }},
        {"dive_fall_death",
         [] {
             // The ground: a deep thump, a crunch and a little dust settling.
             Buffer b = Thud(MidiHz(33), 0.6f, 53);
             Mix(b, Burst(0.3f, 1800.0f, 300.0f, 54, Colour::Brown), 0.0f, 0.8f);
             Buffer dust = Noise(0.6f, 55, Colour::Pink);
             LowPass(dust, Glide(1200.0f, 300.0f, 0.6f));
             Envelope(dust, 0.05f, 0.1f, 0.45f);
             Mix(b, dust, 0.08f, 0.4f);
             return Finish(b, -2.0f);
         }},
    };
}

} // namespace sounds
