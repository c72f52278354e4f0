#pragma once
// The sound kit: mono float buffers at one rate and the small set of tools every effect recipe
// is made from: oscillators with pitch curves, noise, filters that sweep, envelopes, mixing, and
// the finishing step that brings every clip to one loudness without clipping or clicks.

#include <cstdint>
#include <functional>
#include <vector>

namespace snd {

inline constexpr int kRate = 44100; // samples a second of every clip

using Buffer = std::vector<float>;
// A value over time in seconds from the start of the sound (pitch in Hz, gain, cut-off).
using Curve = std::function<float(float)>;

size_t FramesOf(float seconds);
float SecondsOf(const Buffer& b);
float MidiHz(float note); // 69 is 440 Hz

// Curves.
Curve Const(float value);
// From `from` to `to` over `seconds`, then held; exponential when both are positive.
Curve Glide(float from, float to, float seconds);
Curve Linear(float from, float to, float seconds);
// `base` with a sine wobble of `depth` (a factor: 0.02 is 2 %) at `rateHz`.
Curve Wobble(Curve base, float rateHz, float depth);
// Steps through `values`, each held `step` seconds (the last one held after).
Curve Steps(std::vector<float> values, float step);

// Oscillators (band-limited saw and square).
enum class Wave { Sine, Triangle, Saw, Square };
Buffer Osc(Wave wave, float seconds, const Curve& hz, float pulseWidth = 0.5f);
// Frequency modulation: a sine carrier whose phase a sine at `ratio` x carrier modulates by
// `index` (radians).
Buffer Fm(float seconds, const Curve& hz, float ratio, const Curve& index);
enum class Colour { White, Pink, Brown };
Buffer Noise(float seconds, uint32_t seed, Colour colour = Colour::White);
// Additive partials: each a sine at ratio x hz with its own level and decay time constant.
struct Partial {
    float ratio, level, decay; // decay in seconds to 1/e
};
Buffer Partials(float seconds, float hz, const std::vector<Partial>& partials);
// A plucked string (Karplus-Strong); `brightness` 0..1.
Buffer Pluck(float seconds, float hz, float brightness, uint32_t seed);

// Filters, in place; the cut-off may sweep. q 0.707 is flat.
void LowPass(Buffer& b, const Curve& hz, float q = 0.707f);
void HighPass(Buffer& b, const Curve& hz, float q = 0.707f);
void BandPass(Buffer& b, const Curve& hz, float q = 2.0f);

// Envelopes, in place. Attack rises linearly; decay falls exponentially (time constant `decay`).
void Envelope(Buffer& b, float attack, float hold, float decay);
// Attack, decay to `sustain`, and a release over the last `release` seconds.
void Adsr(Buffer& b, float attack, float decay, float sustain, float release);
void Shape(Buffer& b, const Curve& gain);
void Gain(Buffer& b, float gain);
// Soft saturation; drive 1 is gentle, 5 strong.
void Drive(Buffer& b, float drive);
// Repeats that fade: `count` echoes `delay` seconds apart, each `feedback` times the last.
void Echo(Buffer& b, float delay, float feedback, int count);
// Amplitude chopped on and off `rateHz` times a second (flutter, rattle).
void Chop(Buffer& b, float rateHz, float duty, float depth = 1.0f);

// Mixing: adds `b` into `into` at `at` seconds, growing it as needed.
void Mix(Buffer& into, const Buffer& b, float at = 0.0f, float gain = 1.0f);
Buffer Silence(float seconds);

// Levels.
struct Level {
    float peak = 0.0f;     // largest absolute sample
    float rms = 0.0f;      // over the whole buffer
    float loudness = 0.0f; // largest RMS over 50 ms windows
};
Level Measure(const Buffer& b);

// The last step of every clip: DC removed, brought to `loudness` (short-term RMS) but never
// above the peak ceiling, then faded in and out over a few ms so it starts and ends at zero.
inline constexpr float kPeakCeiling = 0.89f; // -1 dBFS
inline constexpr float kLoudness = 0.2f;     // -14 dBFS short-term
Buffer Finish(Buffer b, float levelDb = 0.0f);
// A clip that loops: the last `crossfade` seconds are folded into the start so the end joins
// the start without a seam; then levels as Finish, without fades.
Buffer FinishLoop(Buffer b, float crossfade, float levelDb = 0.0f);

} // namespace snd
