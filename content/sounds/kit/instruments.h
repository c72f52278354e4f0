#pragma once
// Shaped building blocks made from the signal tools, shared by the effect recipes. Each comes out
// with its own envelope at roughly unit level; recipes layer, filter and mix them.

#include "sounds/kit/signal.h"

#include <vector>

namespace snd {

// A short pitched tone with a snappy attack and an exponential fall; `body` adds a soft
// octave-below sine.
Buffer Blip(float hz, float seconds, Wave wave = Wave::Sine, float body = 0.0f);
// A bell or glockenspiel strike: inharmonic partials, the high ones dying first.
Buffer Chime(float hz, float seconds);
// A glassy, airy bell (FM), for gems and sparkles.
Buffer Glass(float hz, float seconds);
// Band-passed noise that sweeps from one centre to another, swelling in and out.
Buffer Whoosh(float seconds, float fromHz, float toHz, float q, uint32_t seed);
// A body hit: a sine falling from 2.5x to 1x `hz`, with a noise click on top.
Buffer Thud(float hz, float seconds, uint32_t seed);
// Noise through a closing low-pass: the core of blasts, splashes and scrapes.
Buffer Burst(float seconds, float fromHz, float toHz, uint32_t seed, Colour colour = Colour::White);
// Struck metal: clustered inharmonic partials around `hz` with a noise transient.
Buffer Clang(float hz, float seconds, uint32_t seed);
// A wooden knock: a damped resonance with a short filtered-noise crack.
Buffer Knock(float hz, float seconds, uint32_t seed);
// A vowel sung on a pitch curve: a pulse through three formant band-passes, with breath.
struct Vowel {
    float f1, f2, f3;
};
inline constexpr Vowel kVowelA{800, 1200, 2600}, kVowelO{500, 850, 2500}, kVowelU{350, 700, 2400},
    kVowelE{450, 1800, 2600}, kVowelI{300, 2200, 3000};
Buffer Voice(float seconds, const Curve& hz, Vowel vowel, float formantScale, float breath, uint32_t seed);
// Notes one after another `step` seconds apart, each made by `note(hz)`.
Buffer Arpeggio(const std::vector<float>& midi, float step, Buffer (*note)(float hz));
// Notes together.
Buffer Chord(const std::vector<float>& midi, Buffer (*note)(float hz));
// A soft synth pad note: detuned saws under a low-pass, slow attack.
Buffer Pad(float hz, float seconds, float cutoff);

} // namespace snd
