/*
 * Renders sound into float buffers sample by sample and reshapes them. A Curve is evaluated at
 * each sample's time, which is how pitch, cut-off and gain move within a sound. Generators return
 * new buffers, filters and envelopes rewrite theirs in place, and Mix adds one buffer into
 * another, growing it when needed. Phases, filter memory and random state are locals, so every
 * call starts from rest and calls share nothing. Finish and FinishLoop come last, since they set
 * the level from whatever the buffer then holds.
 */
#include "sounds/kit/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace snd {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDt = 1.0f / static_cast<float>(kRate);

float TimeOf(size_t i) {
    return static_cast<float>(i) * kDt;
}

// Polynomial band-limited step: removes most of the aliasing of a hard edge.
float PolyBlep(float t, float dt) {
    // The correction runs from -1 to 0 in the first sample step after the wrap, and from 0 to 1 in
    // the last step before it. Subtracted from a saw, it makes the jump pass through zero instead
    // of leaping from 1 to -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

struct Xorshift {
    uint32_t state;
    // The multiply spreads neighbouring seeds such as 161 and 162 far apart. A zero state would
    // stay zero for ever under the shifts, so it is replaced.
    explicit Xorshift(uint32_t seed) : state(seed * 2654435761u + 0x9e3779b9u) {
        if (state == 0)
            state = 1;
    }
    float Next() { // -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

enum class FilterMode { Low, High, Band };

// State-variable filter (trapezoidal integration), stable under fast sweeps.
void Filter(Buffer& b, const Curve& hz, float q, FilterMode mode) {
    // The filter's memory starts empty and carries from sample to sample, so a sound must be
    // filtered in one call, not in pieces.
    float ic1 = 0.0f, ic2 = 0.0f;
    const float k = 1.0f / std::max(q, 0.05f);
    for (size_t i = 0; i < b.size(); ++i) {
        // The tangent below runs off to infinity at half the sample rate, so the cut-off is held
        // to 19845 Hz at most, whatever the curve asks for.
        const float fc = std::clamp(hz(TimeOf(i)), 10.0f, 0.45f * static_cast<float>(kRate));
        const float g = std::tan(kPi * fc * kDt);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        const float v0 = b[i];
        const float v3 = v0 - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        switch (mode) {
        case FilterMode::Low:
            b[i] = v2;
            break;
        case FilterMode::High:
            b[i] = v0 - k * v1 - v2;
            break;
        case FilterMode::Band:
            // The band output is not normalised: a tone at the centre comes out q times as large,
            // so raising q also makes the centre louder.
            b[i] = v1;
            break;
        }
    }
}

void BringToLevel(Buffer& b, float levelDb) {
    const snd::Level l = Measure(b);
    // A silent or empty buffer has no level to scale from and is left alone.
    if (l.peak <= 0.0f)
        return;
    const float target = kLoudness * std::pow(10.0f, levelDb / 20.0f);
    // The smaller gain wins. With loudness 0.1, peak 0.8 and a target of 0.2, loudness asks for 2
    // but the ceiling allows only 1.11, so a spiky clip ends up quieter than its target.
    const float gain = std::min(target / std::max(l.loudness, 1e-9f), kPeakCeiling / l.peak);
    Gain(b, gain);
}

// Every layer ends at zero: a cut-off tail, however quiet, clicks.
void FadeTail(Buffer& b, float seconds = 0.004f) {
    // Counting back from the end, the last sample is multiplied by 0. A buffer shorter than the
    // fade is faded over its whole length.
    const size_t n = std::min(b.size(), FramesOf(seconds));
    for (size_t i = 0; i < n; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void RemoveDc(Buffer& b) {
    HighPass(b, Const(20.0f));
}

} // namespace

size_t FramesOf(float seconds) {
    // Rounds to the nearest frame, and a negative time gives 0 frames.
    return static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(kRate) + 0.5f);
}
float SecondsOf(const Buffer& b) {
    return static_cast<float>(b.size()) * kDt;
}
float MidiHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

Curve Const(float value) {
    return [value](float) { return value; };
}
Curve Glide(float from, float to, float seconds) {
    // Equal times give equal musical intervals: 500 to 2000 Hz passes 1000 at the midpoint, not
    // 1250. The logarithm needs both ends above zero, so other cases fall back to a straight line.
    if (from > 0.0f && to > 0.0f) {
        const float ratio = std::log(to / from);
        return [=](float t) {
            return from * std::exp(ratio * std::clamp(t / std::max(seconds, 1e-6f), 0.0f, 1.0f));
        };
    }
    return Linear(from, to, seconds);
}
Curve Linear(float from, float to, float seconds) {
    return [=](float t) { return from + (to - from) * std::clamp(t / std::max(seconds, 1e-6f), 0.0f, 1.0f); };
}
Curve Wobble(Curve base, float rateHz, float depth) {
    // The swing scales with the base: depth 0.12 on 600 Hz moves between 528 and 672.
    return [=](float t) { return base(t) * (1.0f + depth * std::sin(2.0f * kPi * rateHz * t)); };
}
Curve Steps(std::vector<float> values, float step) {
    return [values = std::move(values), step](float t) {
        if (values.empty())
            return 0.0f;
        // Times past the last step are clamped to the last value below.
        const auto i = static_cast<size_t>(std::max(0.0f, t / std::max(step, 1e-6f)));
        return values[std::min(i, values.size() - 1)];
    };
}

Buffer Osc(Wave wave, float seconds, const Curve& hz, float pulseWidth) {
    Buffer b(FramesOf(seconds));
    float phase = 0.0f;
    float triangle = 0.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        // Phase is summed from small steps, so a sweeping pitch never makes the wave jump. The
        // step is capped below half a cycle a sample, and a negative pitch stands still.
        const float dt = std::clamp(hz(TimeOf(i)) * kDt, 0.0f, 0.49f);
        float v = 0.0f;
        switch (wave) {
        case Wave::Sine:
            v = std::sin(2.0f * kPi * phase);
            break;
        case Wave::Saw:
            v = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
            break;
        case Wave::Square:
        case Wave::Triangle: {
            v = phase < pulseWidth ? 1.0f : -1.0f;
            v += PolyBlep(phase, dt);
            // The falling edge gets the same correction, with the phase shifted so that it reads 0
            // at pulseWidth.
            v -= PolyBlep(std::fmod(phase + 1.0f - pulseWidth, 1.0f), dt);
            // Multiplying by 4 dt makes each half cycle of a 0.5 pulse climb by about 2, so the
            // triangle's size does not depend on pitch. The small leak drains away any offset.
            if (wave == Wave::Triangle) {
                // A leaky integral of the square is a band-limited triangle.
                triangle = dt * v * 4.0f + (1.0f - 0.0005f) * triangle;
                v = triangle;
            }
            break;
        }
        }
        b[i] = v;
        phase += dt;
        if (phase >= 1.0f)
            phase -= 1.0f;
    }
    return b;
}

Buffer Fm(float seconds, const Curve& hz, float ratio, const Curve& index) {
    Buffer b(FramesOf(seconds));
    float carrier = 0.0f, modulator = 0.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        const float f = hz(t);
        b[i] = std::sin(2.0f * kPi * carrier + index(t) * std::sin(2.0f * kPi * modulator));
        // Dropping whole cycles leaves the sine unchanged and keeps the phase small, where floats
        // are precise.
        carrier = std::fmod(carrier + f * kDt, 1.0f);
        modulator = std::fmod(modulator + f * ratio * kDt, 1.0f);
    }
    return b;
}

Buffer Noise(float seconds, uint32_t seed, Colour colour) {
    Buffer b(FramesOf(seconds));
    Xorshift random(seed);
    float p0 = 0, p1 = 0, p2 = 0, brown = 0;
    for (float& s : b) {
        const float w = random.Next();
        switch (colour) {
        case Colour::White:
            s = w;
            break;
        case Colour::Pink:
            // Three leaky sums with long, medium and short memories add weight to the low end, and
            // the plain noise term keeps some of the top.
            p0 = 0.99765f * p0 + w * 0.0990460f;
            p1 = 0.96300f * p1 + w * 0.2965164f;
            p2 = 0.57000f * p2 + w * 1.0526913f;
            s = (p0 + p1 + p2 + w * 0.1848f) * 0.25f;
            break;
        case Colour::Brown:
            // The leak keeps the random walk from drifting away. Its RMS settles near 1, so single
            // samples can go past 1 until the clip is levelled.
            brown = 0.995f * brown + w * 0.06f;
            s = brown * 3.0f;
            break;
        }
    }
    return b;
}

Buffer Partials(float seconds, float hz, const std::vector<Partial>& partials) {
    Buffer b(FramesOf(seconds));
    for (const Partial& p : partials) {
        const float f = hz * p.ratio;
        // Partials this high are left out, as those beyond half the sample rate would fold back as
        // false lower tones.
        if (f >= 0.45f * static_cast<float>(kRate))
            continue;
        const float step = 2.0f * kPi * f * kDt;
        // One multiply per sample replaces an exponential: after `decay` seconds the level has
        // dropped to 1/e.
        const float fall = std::exp(-kDt / std::max(p.decay, 1e-4f));
        float level = p.level;
        for (size_t i = 0; i < b.size(); ++i) {
            b[i] += level * std::sin(step * static_cast<float>(i));
            level *= fall;
        }
    }
    return b;
}

Buffer Pluck(float seconds, float hz, float brightness, uint32_t seed) {
    Buffer b(FramesOf(seconds));
    // Whole samples only: 440 Hz gives a period of 100, which sounds at 441 Hz.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(static_cast<float>(kRate) / hz));
    Buffer line = Noise(static_cast<float>(period) * kDt, seed);
    LowPass(line, Const(200.0f + brightness * 8000.0f));
    const float blend = 0.5f * (0.5f + 0.5f * brightness);
    size_t at = 0;
    for (float& s : b) {
        const size_t next = (at + 1) % period;
        // The sample is read out before it is rewritten. Each trip round the line averages
        // neighbours and loses a little, so the high harmonics die first.
        s = line[at];
        line[at] = 0.996f * ((1.0f - blend) * line[at] + blend * line[next]);
        at = next;
    }
    return b;
}

void LowPass(Buffer& b, const Curve& hz, float q) {
    Filter(b, hz, q, FilterMode::Low);
}
void HighPass(Buffer& b, const Curve& hz, float q) {
    Filter(b, hz, q, FilterMode::High);
}
void BandPass(Buffer& b, const Curve& hz, float q) {
    Filter(b, hz, q, FilterMode::Band);
}

void Envelope(Buffer& b, float attack, float hold, float decay) {
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        float g = 1.0f;
        if (t < attack)
            g = t / attack;
        else if (t > attack + hold)
            g = std::exp(-(t - attack - hold) / std::max(decay, 1e-4f));
        b[i] *= g;
    }
    // The exponential never reaches zero by itself.
    FadeTail(b);
}

void Adsr(Buffer& b, float attack, float decay, float sustain, float release) {
    const float length = SecondsOf(b);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(i);
        float g;
        if (t < attack)
            g = t / attack;
        else
            g = sustain + (1.0f - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-4f));
        // The release is measured back from the buffer's end and multiplies the decay, so on a
        // short buffer it can overlap the attack.
        const float toEnd = length - t;
        if (toEnd < release)
            g *= toEnd / release;
        b[i] *= g;
    }
}

void Shape(Buffer& b, const Curve& gain) {
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= gain(TimeOf(i));
}

void Gain(Buffer& b, float gain) {
    for (float& s : b)
        s *= gain;
}

void Drive(Buffer& b, float drive) {
    // Keeps an input of 1 at 1 while quieter samples rise: with drive 2, 0.5 becomes about 0.79.
    // Drive must not be 0, since its tanh is the divisor.
    const float norm = 1.0f / std::tanh(drive);
    for (float& s : b)
        s = std::tanh(s * drive) * norm;
}

void Echo(Buffer& b, float delay, float feedback, int count) {
    // The copy keeps each repeat an echo of the original alone; b itself already holds the earlier
    // repeats. Feedback 0.5 gives gains of 0.5, 0.25 and 0.125.
    const Buffer dry = b;
    float gain = 1.0f;
    for (int i = 1; i <= count; ++i) {
        gain *= feedback;
        Mix(b, dry, delay * static_cast<float>(i), gain);
    }
}

void Chop(Buffer& b, float rateHz, float duty, float depth) {
    for (size_t i = 0; i < b.size(); ++i) {
        const float phase = std::fmod(TimeOf(i) * rateHz, 1.0f);
        // Soft edges so the chopping itself does not click.
        const float edge = std::clamp(std::min(phase, duty - phase) * 40.0f, 0.0f, 1.0f);
        const float on = phase < duty ? edge : 0.0f;
        // Depth sets the floor: 0.85 leaves 0.15 of the signal between beats, and 1 leaves
        // silence.
        b[i] *= 1.0f - depth + depth * on;
    }
}

// The two arguments must be different buffers, because the resize and the writes would change b
// while it is being read.
void Mix(Buffer& into, const Buffer& b, float at, float gain) {
    const size_t start = FramesOf(at);
    if (into.size() < start + b.size()) {
        FadeTail(into); // what `into` held stopped at its end
        into.resize(start + b.size(), 0.0f);
    }
    // b is const, so its last 4 ms are faded as they are added, and its final sample adds nothing.
    const size_t fade = std::min(b.size(), FramesOf(0.004f));
    for (size_t i = 0; i < b.size(); ++i) {
        const size_t toEnd = b.size() - 1 - i;
        const float edge = toEnd < fade ? static_cast<float>(toEnd) / static_cast<float>(fade) : 1.0f;
        into[start + i] += gain * b[i] * edge;
    }
}

Buffer Silence(float seconds) {
    return Buffer(FramesOf(seconds), 0.0f);
}

Level Measure(const Buffer& b) {
    snd::Level l;
    double sum = 0.0;
    for (float s : b) {
        l.peak = std::max(l.peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    if (b.empty())
        return l;
    l.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
    // A clip under 50 ms is measured as one window, so its loudness equals its RMS.
    const size_t window = std::min(b.size(), FramesOf(0.05f));
    double run = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        run += static_cast<double>(b[i]) * b[i];
        // Dropping the sample that leaves the window keeps this to one pass. Rounding can push the
        // sum just below zero, hence the clamp before the root.
        if (i >= window)
            run -= static_cast<double>(b[i - window]) * b[i - window];
        if (i + 1 >= window)
            l.loudness = std::max(
                l.loudness, static_cast<float>(std::sqrt(std::max(run, 0.0) / static_cast<double>(window))));
    }
    return l;
}

Buffer Finish(Buffer b, float levelDb) {
    // An offset left in would hold the tail above the trim threshold and count towards the level.
    RemoveDc(b);
    // Trim the silent tail so clips end where they are heard.
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < 1e-4f)
        --end;
    // Leaves 10 ms after the last audible sample and pads very short clips to 50 ms.
    b.resize(std::max<size_t>(end + FramesOf(0.01f), FramesOf(0.05f)), 0.0f);
    // Levelled before the fades, which can only lower samples, so the peak ceiling still holds.
    BringToLevel(b, levelDb);
    const size_t fadeIn = std::min(b.size() / 2, FramesOf(0.003f));
    const size_t fadeOut = std::min(b.size() / 2, FramesOf(0.012f));
    for (size_t i = 0; i < fadeIn; ++i)
        b[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    return b;
}

Buffer FinishLoop(Buffer b, float crossfade, float levelDb) {
    RemoveDc(b);
    // Capped at half the buffer so that the tail being read never overlaps the head being written.
    const size_t fold = std::min(b.size() / 2, FramesOf(crossfade));
    const size_t length = b.size() - fold;
    // Equal-power crossfade of the tail over the head.
    for (size_t i = 0; i < fold; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(fold);
        const float in = std::sin(0.5f * kPi * x), out = std::cos(0.5f * kPi * x);
        b[i] = b[i] * in + b[length + i] * out;
    }
    // The tail now lives in the head. The first sample is almost purely the one that used to
    // follow the new end, so playback runs straight on: 0.9 s with a 0.3 s fold becomes 0.6 s.
    b.resize(length);
    BringToLevel(b, levelDb);
    return b;
}

} // namespace snd
