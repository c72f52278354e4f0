// Pick-ups in the run: bright and quick, each kind with its own colour.

#include "sounds/effects/effects.h"
#include "sounds/kit/instruments.h"

using namespace snd;

namespace sounds {

namespace {

// The low-pass closes from six times the pitch to twice it, so the square starts bright and
// mellows: at MIDI 83, about 988 Hz, from 5930 to 1980 Hz. The chime joins after the filter and
// keeps its shine, but before the envelope, which shapes both as one note.
Buffer CoinNote(float hz) {
    Buffer b = Osc(Wave::Square, 0.25f, Const(hz), 0.25f);
    LowPass(b, Glide(hz * 6.0f, hz * 2.0f, 0.2f));
    Mix(b, Chime(hz, 0.35f), 0.0f, 0.8f);
    Envelope(b, 0.002f, 0.02f, 0.08f);
    return b;
}
Buffer Sparkle(float hz) {
    return Glass(hz, 0.35f);
}
// Each note scoops up from 0.7 of its pitch in 0.05 seconds. The second saw lands 0.6 per cent
// sharp, which thickens the tone with a slow beat: at 392 Hz it reaches 394.4, about two beats a
// second.
Buffer Power(float hz) {
    Buffer b = Osc(Wave::Saw, 0.3f, Glide(hz * 0.7f, hz, 0.05f));
    Mix(b, Osc(Wave::Saw, 0.3f, Glide(hz * 0.705f, hz * 1.006f, 0.05f)));
    LowPass(b, Glide(800.0f, hz * 6.0f, 0.1f), 2.0f);
    Adsr(b, 0.005f, 0.1f, 0.5f, 0.1f);
    return b;
}
// A saw climbs with the whoosh at a quarter of its frequencies: 300 to 3000 gives a tone from 75
// to 750 Hz. The envelope times are shares of the length, so the swell keeps its shape at other
// lengths; at 0.5 seconds each is 0.15.
Buffer Rise(float seconds, float from, float to, uint32_t seed) {
    Buffer b = Whoosh(seconds, from, to, 2.0f, seed);
    Buffer tone = Osc(Wave::Saw, seconds, Glide(from * 0.25f, to * 0.25f, seconds));
    LowPass(tone, Const(2500.0f));
    Envelope(tone, seconds * 0.3f, 0.0f, seconds * 0.3f);
    Mix(b, tone, 0.0f, 0.4f);
    return b;
}

} // namespace

std::vector<EffectRecipe> PickupEffects() {
    return {
        {"pickup_coin",
         [] {
             Buffer b = CoinNote(MidiHz(83));
             // A fourth above the first note. pickup_double_coins plays this same pair twice, so
             // keep the two in step.
             Mix(b, CoinNote(MidiHz(88)), 0.06f);
             return Finish(b, -2.0f);
         }},
        {"pickup_coin_2",
         [] {
             Buffer b = Chime(MidiHz(91), 0.5f);
             Mix(b, Glass(MidiHz(103), 0.3f), 0.0f, 0.4f);
             return Finish(b, -2.0f);
         }},
        {"pickup_coin_3",
         [] {
             // Marimba-like: a plucked bar with a wooden knock under it.
             Buffer b = Pluck(0.35f, MidiHz(84), 0.7f, 3);
             Mix(b, Knock(MidiHz(84), 0.1f, 4), 0.0f, 0.3f);
             Mix(b, Pluck(0.3f, MidiHz(91), 0.7f, 5), 0.05f, 0.7f);
             return Finish(b, -2.0f);
         }},
        {"pickup_double_coins",
         [] {
             Buffer b = Arpeggio({83, 88, 83, 88}, 0.07f, CoinNote);
             // Four coin notes at 0.07 seconds each end their pattern at 0.28, where the sparkles
             // take over.
             Mix(b, Arpeggio({95, 100, 103}, 0.05f, Sparkle), 0.28f, 0.5f);
             return Finish(b);
         }},
        {"pickup_double_score",
         [] {
             Buffer b = Arpeggio({67, 74, 79}, 0.08f, Power);
             // Enters on the beat after the three Power notes, 3 times 0.08 seconds, and holds a
             // chord built on the last of them.
             Mix(b, Chord({79, 83, 86}, [](float hz) { return Pad(hz, 0.5f, 3000.0f); }), 0.24f, 0.6f);
             return Finish(b);
         }},
        {"pickup_gun",
         [] {
             // Cocking: a click, a sliding rasp and the latch.
             Buffer b = Clang(1500.0f, 0.06f, 41);
             Buffer slide = Burst(0.12f, 6000.0f, 2500.0f, 42);
             BandPass(slide, Const(3000.0f), 1.5f);
             // The rasp runs from 0.05 to 0.17 seconds, just clear of the latch at 0.18, whose
             // clang and thud start together.
             Mix(b, slide, 0.05f, 0.8f);
             Mix(b, Clang(1100.0f, 0.1f, 43), 0.18f);
             Mix(b, Thud(120.0f, 0.1f, 44), 0.18f, 0.6f);
             return Finish(b);
         }},
        {"pickup_ammo",
         [] {
             Buffer b = Clang(1900.0f, 0.08f, 51);
             Mix(b, Clang(2300.0f, 0.08f, 52), 0.07f, 0.8f);
             Mix(b, Knock(300.0f, 0.1f, 53), 0.0f, 0.5f);
             return Finish(b, -1.0f);
         }},
        {"pickup_hoverboard",
         [] {
             Buffer b = Rise(0.5f, 300.0f, 3000.0f, 61);
             Buffer hum = Fm(0.5f, Glide(110.0f, 220.0f, 0.4f), 2.0f, Const(1.5f));
             Envelope(hum, 0.05f, 0.2f, 0.1f);
             Mix(b, hum, 0.0f, 0.5f);
             return Finish(b);
         }},
        {"pickup_jetpack",
         [] {
             Buffer b = Burst(0.7f, 5000.0f, 800.0f, 71, Colour::Pink);
             Buffer roar = Noise(0.7f, 72, Colour::Brown);
             // The roar opens up over the first half second as its low-pass rises from 200 to 900
             // Hz, like an engine catching.
             LowPass(roar, Glide(200.0f, 900.0f, 0.5f));
             Envelope(roar, 0.05f, 0.3f, 0.15f);
             Mix(b, roar, 0.0f, 1.2f);
             Mix(b, Thud(70.0f, 0.2f, 73), 0.0f, 0.8f);
             return Finish(b);
         }},
        {"pickup_magnet",
         [] {
             Buffer b = Fm(0.55f, Wobble(Glide(300.0f, 900.0f, 0.5f), 18.0f, 0.05f), 1.5f, Const(2.0f));
             Envelope(b, 0.01f, 0.3f, 0.1f);
             Mix(b, Glass(MidiHz(96), 0.3f), 0.35f, 0.4f);
             return Finish(b);
         }},
        {"pickup_pinata",
         [] {
             // A party pop with confetti rustle and a cheeky rising whistle.
             Buffer b = Thud(200.0f, 0.12f, 81);
             Mix(b, Burst(0.08f, 8000.0f, 2000.0f, 82), 0.0f, 0.8f);
             Buffer confetti = Noise(0.4f, 83);
             HighPass(confetti, Const(5000.0f));
             // The chopping breaks the steady noise into separate flecks; the envelope after it
             // fades them as one rustle.
             Chop(confetti, 30.0f, 0.3f, 0.8f);
             Envelope(confetti, 0.01f, 0.05f, 0.12f);
             Mix(b, confetti, 0.04f, 0.4f);
             Buffer whistle = Osc(Wave::Sine, 0.3f, Wobble(Glide(900.0f, 1800.0f, 0.25f), 12.0f, 0.03f));
             Envelope(whistle, 0.02f, 0.15f, 0.05f);
             Mix(b, whistle, 0.08f, 0.5f);
             return Finish(b);
         }},
        {"pickup_shield",
         [] {
             Buffer b = Pad(MidiHz(60), 0.7f, 4000.0f);
             Mix(b, Pad(MidiHz(67), 0.7f, 4000.0f), 0.0f, 0.8f);
             // One band sweeps up through both pads, so the fifth they form seems to open. The
             // glass is added afterwards, as the sweep would otherwise colour it too.
             BandPass(b, Glide(400.0f, 3000.0f, 0.5f), 1.5f);
             Mix(b, Glass(MidiHz(91), 0.6f), 0.1f, 0.5f);
             return Finish(b);
         }},
        {"pickup_supply_drop",
         [] {
             Buffer b = Knock(120.0f, 0.3f, 91);
             Mix(b, Thud(60.0f, 0.3f, 92), 0.0f);
             Mix(b, Arpeggio({79, 84, 88}, 0.06f, Sparkle), 0.12f, 0.6f);
             return Finish(b);
         }},
        {"pickup_timer_end",
         [] {
             // The notes of pickup_double_score backwards, 79, 74, 67, so that the end of a power
             // mirrors its start. The low-pass below closes over the same fall and dims each note
             // more than the one before.
             Buffer b =
                 Arpeggio({79, 74, 67}, 0.1f, [](float hz) { return Blip(hz, 0.25f, Wave::Triangle, 0.3f); });
             LowPass(b, Glide(6000.0f, 1500.0f, 0.4f));
             return Finish(b, -2.0f);
         }},
        {"pickup_token",
         [] {
             Buffer b = Glass(MidiHz(88), 0.4f);
             // The glass steps up a fifth, and the chime starts at the same 0.07 seconds, so it is
             // heard as a gloss on the second note and not as a third.
             Mix(b, Glass(MidiHz(95), 0.5f), 0.07f);
             Mix(b, Chime(MidiHz(100), 0.4f), 0.07f, 0.3f);
             return Finish(b, -1.0f);
         }},
    };
}

} // namespace sounds
