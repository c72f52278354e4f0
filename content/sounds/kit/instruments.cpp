/*
 * Builds strikes, sweeps, voices and pads by making a main layer, filtering or bending it, and
 * mixing shorter or quieter layers on top. An envelope applied before a Mix shapes one layer
 * alone, while one applied after it shapes the whole sound, so the order of those calls matters.
 * Many decay times are fractions of the length, which lets a longer note ring in proportion.
 * Nothing is kept between calls, and noise depends only on the seed passed in. Chord and Arpeggio
 * work one level up, mixing the buffers that a note function returns.
 */
#include "sounds/kit/instruments.h"

#include <algorithm>
#include <cmath>

namespace snd {

Buffer Blip(float hz, float seconds, Wave wave, float body) {
    Buffer b = Osc(wave, seconds, Const(hz));
    // A pure sine has no overtones to remove. For the other waves the filter closes from 8 to 2
    // times the pitch, 3520 to 880 Hz for a 440 Hz note, so the tone dulls as it fades.
    if (wave != Wave::Sine)
        LowPass(b, Glide(hz * 8.0f, hz * 2.0f, seconds));
    if (body > 0.0f)
        Mix(b, Osc(Wave::Sine, seconds, Const(hz * 0.5f)), 0.0f, body);
    Envelope(b, 0.003f, 0.01f, seconds * 0.3f);
    return b;
}

Buffer Chime(float hz, float seconds) {
    Buffer b = Partials(seconds, hz,
                        {{1.0f, 1.0f, seconds * 0.35f},
                         {2.0f, 0.45f, seconds * 0.2f},
                         {3.01f, 0.25f, seconds * 0.12f},
                         {4.17f, 0.18f, seconds * 0.08f},
                         {5.43f, 0.1f, seconds * 0.05f}});
    // This multiplies the decay each partial already has: in a 1 s chime the fundamental's 0.35 s
    // time constant becomes about 0.26 s.
    Envelope(b, 0.002f, 0.0f, seconds);
    return b;
}

Buffer Glass(float hz, float seconds) {
    // The falling index starts the note bright and leaves almost a plain sine.
    Buffer b = Fm(seconds, Const(hz), 3.5f, Glide(2.5f, 0.3f, seconds));
    Mix(b, Partials(seconds, hz * 2.0f, {{1.0f, 0.4f, seconds * 0.2f}}));
    Envelope(b, 0.002f, 0.0f, seconds * 0.3f);
    return b;
}

Buffer Whoosh(float seconds, float fromHz, float toHz, float q, uint32_t seed) {
    Buffer b = Noise(seconds, seed);
    BandPass(b, Glide(fromHz, toHz, seconds), q);
    // The swell peaks 40 % of the way through. Squaring makes it gentle at both ends: halfway up,
    // the gain is 0.25.
    const float peak = seconds * 0.4f;
    Shape(b, [=](float t) {
        const float x = t < peak ? t / peak : 1.0f - (t - peak) / (seconds - peak);
        return std::max(0.0f, x) * std::max(0.0f, x);
    });
    return b;
}

Buffer Thud(float hz, float seconds, uint32_t seed) {
    Buffer b = Osc(Wave::Sine, seconds, Glide(hz * 2.5f, hz, seconds * 0.3f));
    Envelope(b, 0.002f, 0.01f, seconds * 0.25f);
    Buffer click = Noise(0.02f, seed);
    LowPass(click, Const(3000.0f));
    Envelope(click, 0.0005f, 0.0f, 0.004f);
    // The click is mixed in after the body's envelope, so its own 4 ms decay is all that shapes
    // it.
    Mix(b, click, 0.0f, 0.6f);
    return b;
}

Buffer Burst(float seconds, float fromHz, float toHz, uint32_t seed, Colour colour) {
    Buffer b = Noise(seconds, seed, colour);
    LowPass(b, Glide(fromHz, toHz, seconds), 0.9f);
    Envelope(b, 0.004f, seconds * 0.05f, seconds * 0.3f);
    return b;
}

Buffer Clang(float hz, float seconds, uint32_t seed) {
    Buffer b = Partials(seconds, hz,
                        {{1.0f, 1.0f, seconds * 0.3f},
                         {1.48f, 0.7f, seconds * 0.25f},
                         {2.13f, 0.6f, seconds * 0.18f},
                         {2.79f, 0.4f, seconds * 0.12f},
                         {3.91f, 0.3f, seconds * 0.08f},
                         {5.37f, 0.2f, seconds * 0.05f}});
    Buffer hit = Noise(0.03f, seed);
    HighPass(hit, Const(2000.0f));
    Envelope(hit, 0.0005f, 0.0f, 0.006f);
    Mix(b, hit, 0.0f, 0.7f);
    Envelope(b, 0.001f, 0.0f, seconds * 0.5f);
    return b;
}

Buffer Knock(float hz, float seconds, uint32_t seed) {
    Buffer b = Noise(seconds, seed);
    BandPass(b, Const(hz), 12.0f);
    // Raised before the other layers arrive, so the crack and the sine keep their own levels.
    Gain(b, 4.0f);
    Buffer crack = Noise(0.025f, seed + 1);
    BandPass(crack, Const(hz * 4.0f), 1.5f);
    Mix(b, crack, 0.0f, 0.8f);
    Mix(b, Osc(Wave::Sine, seconds, Glide(hz * 1.5f, hz * 0.8f, seconds)), 0.0f, 0.5f);
    Envelope(b, 0.001f, 0.0f, seconds * 0.2f);
    return b;
}

Buffer Voice(float seconds, const Curve& hz, Vowel vowel, float formantScale, float breath, uint32_t seed) {
    Buffer source = Osc(Wave::Saw, seconds, hz);
    // Breath goes in ahead of the formant filters, so it takes on the colour of the vowel too.
    Mix(source, Noise(seconds, seed, Colour::Pink), 0.0f, breath);
    Buffer out(source.size(), 0.0f);
    const float formants[3] = {vowel.f1, vowel.f2, vowel.f3};
    const float levels[3] = {1.0f, 0.6f, 0.25f};
    for (int i = 0; i < 3; ++i) {
        // BandPass works in place, so each formant needs a fresh copy of the source; the bands run
        // side by side, not in series. A scale of 1.2 moves 800, 1200 and 2600 Hz to 960, 1440 and
        // 3120.
        Buffer band = source;
        BandPass(band, Const(formants[i] * formantScale), 6.0f);
        Mix(out, band, 0.0f, levels[i]);
    }
    return out;
}

Buffer Arpeggio(const std::vector<float>& midi, float step, Buffer (*note)(float hz)) {
    Buffer b;
    for (size_t i = 0; i < midi.size(); ++i)
        Mix(b, note(MidiHz(midi[i])), step * static_cast<float>(i));
    return b;
}

Buffer Chord(const std::vector<float>& midi, Buffer (*note)(float hz)) {
    Buffer b;
    // Four notes get a gain of 0.5 each, which keeps their summed power near that of one note. An
    // empty list returns an empty buffer.
    for (float m : midi)
        Mix(b, note(MidiHz(m)), 0.0f, 1.0f / std::sqrt(static_cast<float>(midi.size())));
    return b;
}

Buffer Pad(float hz, float seconds, float cutoff) {
    // The two saws sit 0.4 % either side of the pitch; at 440 Hz they beat about 3.5 times a
    // second.
    Buffer b = Osc(Wave::Saw, seconds, Const(hz * 0.996f));
    Mix(b, Osc(Wave::Saw, seconds, Const(hz * 1.004f)));
    Mix(b, Osc(Wave::Sine, seconds, Const(hz * 0.5f)), 0.0f, 0.6f);
    LowPass(b, Const(cutoff), 1.0f);
    Adsr(b, seconds * 0.2f, seconds * 0.3f, 0.7f, seconds * 0.3f);
    return b;
}

} // namespace snd
